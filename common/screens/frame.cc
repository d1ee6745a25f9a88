/*
 * Draws frames from line characters and keeps the text under a pop-up window. Box geometry and
 * region bounds travel in the shared context: drawBoxAt stores its values there for drawBox, and a
 * restore needs the same bounds as the save before it. There is one set of saved lines, indexed by
 * screen row, so a second save over the same rows replaces the first.
 */
#include "common/screens/frame.h"

#include <string>

#include "common/foundation/console.h"
#include "common/screens/settings.h"

namespace qdx {

namespace {

// A negative count would turn into a huge size, so it gives an empty string instead.
std::string run(char c, int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), c); }

void clampRegion(Context& cx) {
  // Bounds are checked one by one, not against each other; rows stop at 24, which keeps the
  // indicator on row 25 out of the saved text.
  if (cx.regionTop < 1 || cx.regionTop > 24) cx.regionTop = 2;
  if (cx.regionBottom < 1 || cx.regionBottom > 24) cx.regionBottom = 21;
  if (cx.regionLeft < 1 || cx.regionLeft > 80) cx.regionLeft = 2;
  if (cx.regionRight < 1 || cx.regionRight > 80) cx.regionRight = 76;
}

}  // namespace

void drawMainFrame(Context& cx) {
  const ProgramSettings& s = cx.settings;
  useNormalColors(cx);
  clearScreen(cx);
  writeAt(cx, 1, 1, box::kTopLeft + run(box::kHorizontal, 78) + box::kTopRight);
  for (int r = 2; r <= 22; ++r) {
    writeAt(cx, r, 1, std::string(1, box::kVertical));
    writeAt(cx, r, 80, std::string(1, box::kVertical));
  }
  writeAt(cx, 23, 1, box::kBottomLeft + run(box::kHorizontal, 78) + box::kBottomRight);

  if (s.textColor != 7) setColors(cx, 4, 7);
  // The band starts in column 2, so a titleColumn of 30 takes 28 blanks first.
  std::string band = run(' ', s.titleColumn - 2) + s.titleLines[0];
  band = (band + run(' ', 77)).substr(0, 77);
  writeAt(cx, 2, 2, band);
  writeAt(cx, 3, 2, run(' ', 77));
  useNormalColors(cx);
}

void drawBox(Context& cx) {
  writeAt(cx, cx.boxTop, cx.boxLeft, box::kTopLeft + run(box::kHorizontal, cx.boxWidth) + box::kTopRight);
  for (int i = 1; i <= cx.boxHeight; ++i)
    writeAt(cx, cx.boxTop + i, cx.boxLeft, box::kVertical + run(' ', cx.boxWidth) + box::kVertical);
  writeAt(cx, cx.boxTop + cx.boxHeight + 1, cx.boxLeft,
          box::kBottomLeft + run(box::kHorizontal, cx.boxWidth) + box::kBottomRight);
}

void drawBoxAt(Context& cx, int top, int left, int width, int height) {
  cx.boxTop = top;
  cx.boxLeft = left;
  cx.boxWidth = width;
  cx.boxHeight = height;
  drawBox(cx);
}

void openMessageBox(Context& cx) {
  drawBoxAt(cx, 22, 1, 77, 1);
  placeCursor(cx, 23, 3);
}

void saveScreenRegion(Context& cx) {
  setColors(cx, 17, 15);
  writeAt(cx, 25, 72, " WAIT.. ");
  useNormalColors(cx);
  clampRegion(cx);
  for (int r = cx.regionTop; r <= cx.regionBottom; ++r) {
    std::string line;
    for (int c = cx.regionLeft; c <= cx.regionRight; ++c) line += static_cast<char>(screenCharAt(cx, r, c));
    cx.savedLines[static_cast<std::size_t>(r)] = line;
  }
}

void restoreScreenRegion(Context& cx) {
  clampRegion(cx);
  for (int r = cx.regionTop; r <= cx.regionBottom; ++r)
    writeAt(cx, r, cx.regionLeft, cx.savedLines[static_cast<std::size_t>(r)]);
  writeAt(cx, 25, 72, run(' ', 8));
}

}  // namespace qdx
