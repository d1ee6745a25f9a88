/*
 * Decides how the program proceeds after a failure: go on, repeat the step or stop. The message
 * box is prepared first, then the error number is tested against the classes from top to bottom,
 * and the first match returns. The classes that stop leave their text in cx.messageText and share
 * one report, which takes it from there.
 */
#include "common/screens/runtime_error.h"

#include <string>

#include "common/foundation/console.h"
#include "common/foundation/keyboard.h"
#include "common/foundation/number_text.h"
#include "common/foundation/output.h"
#include "common/foundation/program_control.h"
#include "common/screens/frame.h"
#include "common/screens/settings.h"

namespace qdx {

namespace {

// Writes the report over the message box, waits for Enter and stops.
Decision reportAndStop(Context& cx, int errorNumber, int errorLocation) {
  writeAt(cx, 22, 3, cx.messageText);
  placeCursor(cx, 23, 1);
  printItems(cx, kToScreen,
             {std::string(1, static_cast<char>(186)) + "*** ", Num(errorNumber), " AT LINE ", Num(errorLocation),
              Item::zone(), Item::stay()});
  printText(cx, kToScreen, " PLEASE RECORD & CALL SUPPORT,Press ENTER");
  int column = cursorColumn(cx);
  // Blanks fill the row up to column 78 so that the border drawn at 79 closes it: from column 70
  // that is 9 blanks. When the report has run past column 78 or onto another row, nothing is
  // padded.
  if (cursorRow(cx) == 23 && column <= 78) putChars(cx, std::string(static_cast<std::size_t>(79 - column), ' '));
  writeAt(cx, 23, 79, std::string(1, static_cast<char>(186)));
  placeCursor(cx, 23, 76, 1);
  // Input that ends here (a key script used up, a hangup) still ends the
  // program through its error report, so that a batch run says it failed.
  try {
    (void)promptLine(cx, " ", true);
  } catch (const InputEnded&) {
  }
  return Decision::Stop;
}

}  // namespace

Decision handleRuntimeError(Context& cx, int errorNumber, int errorLocation) {
  placeCursor(cx, 21, 1);
  useNormalColors(cx);
  openMessageBox(cx);

  // This test must stay ahead of the one for 50 and above, which would otherwise end the program
  // over a help text that cannot be opened.
  if (errorNumber == 53 && cx.openingHelp) {
    writeAt(cx, 25, 2, "NO HELP");
    return Decision::ContinueNext;
  }
  if (errorNumber >= 1 && errorNumber <= 6) return Decision::ContinueNext;
  if (errorNumber == 7 || errorNumber == 14) {
    cx.messageText = "** PROGRAM / DATA TO BIG:  LINE=" + numberText(Num(errorLocation));
    return reportAndStop(cx, errorNumber, errorLocation);
  }
  if (errorNumber >= 24 && errorNumber <= 28) {
    placeCursor(cx, 23, 2);
    beep(cx);
    putChars(cx, "*** THERE IS A PROBLEM WITH YOUR PRINTER,PLEASE FIX AND PRESS ENTER");
    placeCursor(cx, 23, 78, 1);
    (void)promptLine(cx, " ", true);
    return Decision::Retry;
  }
  if (errorNumber >= 50) {
    cx.messageText = "**** FILE ACCESS ERROR";
    return reportAndStop(cx, errorNumber, errorLocation);
  }
  // Left for this case are 8 to 23, 29 to 49 and numbers below 1.
  cx.messageText = "** PROGRAM ERROR";
  return reportAndStop(cx, errorNumber, errorLocation);
}

void installRuntimeErrorHandler(Context& cx) { installFailureHandler(cx, handleRuntimeError); }

}  // namespace qdx
