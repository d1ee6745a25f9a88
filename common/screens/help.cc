/*
 * Pages a text file through a fixed window, reading a line and writing it straight to the screen,
 * so there is no way back to an earlier page. A full page waits for a key; the end of the file
 * waits at a prompt instead. Once the screen region is saved, both ways out run through the same
 * close and restore.
 */
#include "common/screens/help.h"

#include <string>

#include "common/foundation/console.h"
#include "common/foundation/keyboard.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_file.h"
#include "common/screens/frame.h"

namespace qdx {

namespace {

constexpr int kHelpChannel = 5;
constexpr int kWindowColumn = 10;
constexpr int kTextWidth = 60;
constexpr int kFirstRow = 3;
constexpr int kBottomRow = 18;

std::string border(char left, char right) {
  return std::string(" ") + left + std::string(kTextWidth, box::kHorizontal) + right + " ";
}

void windowRow(Context& cx, int row, const std::string& text) {
  // Cut and then padded to exactly 60, so each row wipes what the previous page left there.
  std::string line = text.substr(0, kTextWidth);
  line.resize(kTextWidth, ' ');
  writeAt(cx, row, kWindowColumn, std::string(" ") + box::kVertical + line + box::kVertical + " ");
}

}  // namespace

void showHelp(Context& cx) {
  closeFile(cx, kHelpChannel);
  cx.openingHelp = true;
  openTextInput(cx, kHelpChannel, cx.helpTopic + ".HLP");
  cx.openingHelp = false;
  Channel* ch = channelFor(cx, kHelpChannel);
  // Checked before the region is saved, so a failed open has nothing to restore.
  if (!ch || ch->kind != ChannelKind::TextInput) return;

  cx.regionTop = cx.regionBottom = cx.regionLeft = cx.regionRight = 0;
  saveScreenRegion(cx);
  writeAt(cx, 2, kWindowColumn, std::string(64, ' '));
  writeAt(cx, 2, kWindowColumn, border(box::kTopLeft, box::kTopRight));

  int row = kFirstRow;
  bool escaped = false;
  while (!atEndOfFile(cx, kHelpChannel)) {
    windowRow(cx, row, readLine(cx, kHelpChannel));
    ++row;
    if (row == kBottomRow) {
      writeAt(cx, kBottomRow, kWindowColumn, border(box::kBottomLeft, box::kBottomRight));
      writeAt(cx, kBottomRow + 1, kWindowColumn, "Press any key, or ESC to exit");
      if (waitKey(cx) == std::string(1, 27)) {
        escaped = true;
        break;
      }
      row = kFirstRow;
    }
  }
  if (!escaped) {
    // With 20 lines, the last five fill rows 3 to 7, and rows 8 to 17 are blanked of page one.
    for (; row < kBottomRow; ++row) windowRow(cx, row, "");
    writeAt(cx, kBottomRow, kWindowColumn, border(box::kBottomLeft, box::kBottomRight));
    placeCursor(cx, kBottomRow + 1, kWindowColumn);
    (void)promptLine(cx, "Press a return to EXIT          ", false);
  }
  closeFile(cx, kHelpChannel);
  restoreScreenRegion(cx);
}

}  // namespace qdx
