// loadSettings: the installation's settings from the control record.
//
// "CONTROL.QDX" (64-byte records, current directory, never the data drive)
// holds in record 1 the data drive letter (character 2) and the normal
// colours (characters 3-4 and 5-6), and in records 2 to 5 the four title
// lines, each ending before its first two consecutive blanks.
#pragma once

#include "common/foundation/context.h"

namespace qdx {

inline constexpr int kControlRecordLength = 64;

// Fills cx.settings from the control file (a missing one is created empty
// and gives the defaults: no data drive, colours 7 on 0, empty titles), sets
// the normal colours and clears the screen. Uses and closes channel 1.
void loadSettings(Context& cx);

// The normal colours of the settings.
void useNormalColors(Context& cx);

// The start-up of the programs that do without the frame: only the normal
// colours are taken from record 1 of the control file (opened on channel 1
// with `share`, closed again), by the same rule as loadSettings, and set
// with the border equal to the background. Nothing else of cx.settings
// changes and the screen is not cleared.
void loadNormalColors(Context& cx, ShareMode share);

}  // namespace qdx
