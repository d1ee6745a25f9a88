/*
 * Shows a menu or a one-line notice on the main frame and then hands control to another program.
 * Both entry points install the error handler and load the settings before they draw. In a menu
 * the chosen entry's program name decides what follows: an empty name ends the run, an installed
 * program is started, and one that is not installed is reported and the question asked again.
 */
#include "programs/standins/menu.h"

#include "common/foundation/console.h"
#include "common/foundation/keyboard.h"
#include "common/foundation/program_control.h"
#include "common/foundation/text_ops.h"
#include "common/screens/field_editor.h"
#include "common/screens/frame.h"
#include "common/screens/leave.h"
#include "common/screens/runtime_error.h"
#include "common/screens/settings.h"

namespace qdx {

namespace {

// An entry without a program counts as installed, so the End line is not marked as missing.
bool installed(const MenuEntry& e) { return e.program.empty() || !programPath(e.program).empty(); }

void drawMenu(Context& cx, const std::string& title, const std::vector<MenuEntry>& entries) {
  drawMainFrame(cx);
  writeAt(cx, 4, static_cast<int>((80 - title.size()) / 2), title);
  int row = 7;
  for (const MenuEntry& e : entries) {
    // Names are padded or cut to ten characters so that the descriptions line up: SVCHIST gets
    // three blanks.
    std::string line = e.key + "  " + (e.program + "          ").substr(0, 10) + e.description;
    if (!installed(e)) line += "  (not installed)";
    writeAt(cx, row++, 20, line);
  }
  openMessageBox(cx);
}

}  // namespace

void runMenu(Context& cx, const std::string& title, const std::vector<MenuEntry>& entries) {
  installRuntimeErrorHandler(cx);
  loadSettings(cx);
  drawMenu(cx, title, entries);
  for (;;) {
    writeAt(cx, 23, 3, "Your choice:   ");
    editFieldAt(cx, 23, 16, " ", 1);
    std::string choice = upperText(trim(cx.fieldText));
    // ESC acts as Q, so it has an effect only in a menu with a Q entry. Choices are upper-cased
    // before the comparison, so the entries' keys must be capitals.
    if (cx.exitKey == exitcode::kEscape) choice = "Q";
    for (const MenuEntry& e : entries) {
      if (choice != e.key) continue;
      if (e.program.empty()) {
        clearScreen(cx);
        endProgram(cx);
      }
      if (installed(e)) leaveProgram(cx, e.program);
      writeAt(cx, 23, 20, e.program + " is not part of this installation      ");
    }
  }
}

void runNotice(Context& cx, const std::string& notice, const std::string& next) {
  installRuntimeErrorHandler(cx);
  loadSettings(cx);
  drawMainFrame(cx);
  openMessageBox(cx);
  putChars(cx, notice);
  writeAt(cx, 24, 3, " Press any key ");
  (void)waitKey(cx);
  // endProgram is reached only if leaveProgram returns; runNotice is declared [[noreturn]] and
  // must not come back to its caller.
  leaveProgram(cx, next);
  endProgram(cx);
}

}  // namespace qdx
