#include "common/screens/popup_utilities.h"

#include <string>

#include "common/foundation/console.h"
#include "common/foundation/keyboard.h"
#include "common/foundation/output.h"
#include "common/foundation/program_control.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"
#include "common/screens/field_editor.h"
#include "common/screens/frame.h"
#include "common/screens/popup_calculator.h"
#include "common/screens/popup_calendar.h"
#include "common/screens/popup_notepad.h"
#include "common/screens/popup_texts.h"
#include "common/screens/settings.h"

namespace qdx {

namespace {

constexpr int kMenuColumn = 58;
constexpr int kPromptRow = 14;

// What the menu works on while it is open.
struct PopUpMenu {
  PopColors colors;
};

void drawMenuFrame(Context& cx) {
  writeAt(cx, 1, kMenuColumn, popAppText(cx, 2, 22));
  for (int row = 2; row <= 14; ++row) writeAt(cx, row, kMenuColumn, popAppText(cx, 3, 22));
  writeAt(cx, 15, kMenuColumn, popAppText(cx, 4, 22));
}

// Step 3, the prompt: one reversed blank as the answer's cell, the answer
// read from the column before it.
int askChoice(Context& cx, const PopColors& colors) {
  usePopColors(cx, colors);
  writeAt(cx, kPromptRow, 60, popAppText(cx, 14, 16));
  usePopReverse(cx, colors);
  writeAt(cx, kPromptRow, 78, " ");
  usePopColors(cx, colors);
  placeCursor(cx, kPromptRow, 77);
  const double answer = valueOfText(promptLine(cx, "", false));
  if (answer < 1) return 0;
  if (answer > 6) return -1;
  return *roundToInteger(answer);
}

// Typewriter (4): every line typed goes to the printer as it is left.
void runTypewriter(Context& cx, const PopColors& colors) {
  usePopColors(cx, colors);
  drawBoxAt(cx, 1, 1, 78, 3);
  writeAt(cx, 2, 30, "TYPEWRITER MODE");
  for (;;) {
    editFieldAt(cx, 4, 2, "", 78);
    if (cx.exitKey == exitcode::kEscape) return;
    printItems(cx, kToPrinter, {trimRight(cx.fieldText)});
    usePopColors(cx, colors);
    writeAt(cx, 3, 2, cx.fieldText);
  }
}

// Command shell (5): the terminal belongs to the shell until it is left.
void runCommandShell(Context& cx, const PopColors& colors) {
  usePopColors(cx, colors);
  clearScreen(cx);
  writeAt(cx, 1, 20, popAppText(cx, 40, kPopAppRecordLength));
  (void)runShell(cx, "");
}

std::string colourText(int n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? " " + s : s;
}

// The typed colour, or `old` when the screen has no such colour.
int colourOf(const std::string& typed, int old, int highest) {
  const double v = valueOfText(typed);
  return v >= 0 && v <= highest ? static_cast<int>(v) : old;
}

// Colour choice (6): foreground and background typed over the chart; ESC
// in either field keeps the colours.
void runColourChoice(Context& cx, PopColors& colors) {
  usePopColors(cx, colors);
  drawMenuFrame(cx);
  showPopAppTexts(cx, 42, 53, 2, 59, 20);
  editFieldAt(cx, 4, 64, colourText(colors.fore), 2);
  if (cx.exitKey == exitcode::kEscape) return;
  const std::string fore = cx.fieldText;
  editFieldAt(cx, 4, 76, colourText(colors.back), 2);
  if (cx.exitKey == exitcode::kEscape) return;
  PopColors chosen{colourOf(fore, colors.fore, 31), colourOf(cx.fieldText, colors.back, 7)};
  writePopColors(cx, chosen);
  // Equal colours would hide the windows' texts; they are read back as 7
  // on 0 the next time the menu opens, and used so at once.
  if (chosen.fore == chosen.back) chosen = PopColors{};
  colors = chosen;
}

void runUtility(Context& cx, PopUpMenu& menu, SeasonCalendar& calendar, int choice) {
  switch (choice) {
    case 1:
      runAddingMachine(cx, menu.colors);
      break;
    case 2:
      runCalendar(cx, menu.colors, calendar);
      break;
    case 3:
      runNotePad(cx, menu.colors);
      break;
    case 4:
      runTypewriter(cx, menu.colors);
      break;
    case 5:
      runCommandShell(cx, menu.colors);
      break;
    case 6:
      runColourChoice(cx, menu.colors);
      break;
    default:
      break;
  }
}

}  // namespace

void showPopUpMenu(Context& cx, SeasonCalendar& calendar) {
  // 1. The interrupted field, and the caller's own screen save, which the
  // menu's whole-screen save would otherwise overwrite.
  const int fieldRow = cx.fieldRow;
  const int fieldColumn = cx.fieldColumn;
  const std::string fieldText = cx.fieldText;
  const int regionTop = cx.regionTop, regionBottom = cx.regionBottom;
  const int regionLeft = cx.regionLeft, regionRight = cx.regionRight;
  const auto savedLines = cx.savedLines;

  setNormalMonthLengths(calendar);
  openPopAppFile(cx);
  PopUpMenu menu{readPopColors(cx)};

  // 2. The whole screen but the status row.
  cx.regionTop = 1;
  cx.regionBottom = 24;
  cx.regionLeft = 1;
  cx.regionRight = 80;
  saveScreenRegion(cx);

  // 3 and 4. The menu until a choice below 1; a choice above 6 asks again.
  bool drawn = false;
  for (;;) {
    if (!drawn) {
      usePopColors(cx, menu.colors);
      drawMenuFrame(cx);
      showPopAppTexts(cx, 5, 13, 3, 60, 18);
      drawn = true;
    }
    const int choice = askChoice(cx, menu.colors);
    if (choice == 0) break;
    if (choice < 0) continue;
    runUtility(cx, menu, calendar, choice);
    useNormalColors(cx);
    restoreScreenRegion(cx);
    drawn = false;
  }

  // 5. Leaving.
  useNormalColors(cx);
  closeFile(cx, kPopAppChannel);
  restoreScreenRegion(cx);
  cx.regionTop = regionTop;
  cx.regionBottom = regionBottom;
  cx.regionLeft = regionLeft;
  cx.regionRight = regionRight;
  cx.savedLines = savedLines;
  cx.fieldRow = fieldRow;
  cx.fieldColumn = fieldColumn;
  cx.fieldText = fieldText;
}

}  // namespace qdx
