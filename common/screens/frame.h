// The screen frame shared by the programs: the main frame with its title
// band, double-line boxes, the message box on rows 22 to 24, and saving and
// restoring the region under a pop-up window.
#pragma once

#include "common/foundation/context.h"

namespace qdx {

namespace box {
inline constexpr char kTopLeft = static_cast<char>(201);
inline constexpr char kHorizontal = static_cast<char>(205);
inline constexpr char kTopRight = static_cast<char>(187);
inline constexpr char kVertical = static_cast<char>(186);
inline constexpr char kBottomLeft = static_cast<char>(200);
inline constexpr char kBottomRight = static_cast<char>(188);
inline constexpr char kSingleVertical = static_cast<char>(179);
inline constexpr char kSingleHorizontal = static_cast<char>(196);
inline constexpr char kBranchRight = static_cast<char>(199);
inline constexpr char kCross = static_cast<char>(197);
inline constexpr char kBranchLeft = static_cast<char>(182);
inline constexpr char kShade = static_cast<char>(177);
}  // namespace box

// Clears the screen and draws the double frame of rows 1 to 23 with the
// title band (rows 2 and 3, columns 2 to 78; colour 4 on 7 unless the
// normal text colour is 7) holding the first title line at titleColumn.
void drawMainFrame(Context& cx);

// A double-line box at (boxTop, boxLeft), boxWidth + 2 columns wide and
// boxHeight + 2 rows high, its inside blanked. Does not change colours.
void drawBox(Context& cx);

// drawBox with its four values set first: the window of a pop-up.
void drawBoxAt(Context& cx, int top, int left, int width, int height);

// The message box of rows 22 to 24, columns 1 to 79; leaves the cursor at
// row 23, column 3.
void openMessageBox(Context& cx);

// Saves the characters of the region (regionTop..regionBottom,
// regionLeft..regionRight; out-of-range bounds give 2, 21, 2, 76) into
// savedLines and shows the blinking " WAIT.. " at row 25, column 72.
void saveScreenRegion(Context& cx);

// Writes savedLines back over the region in the current colours and removes
// the " WAIT.. " indicator.
void restoreScreenRegion(Context& cx);

}  // namespace qdx
