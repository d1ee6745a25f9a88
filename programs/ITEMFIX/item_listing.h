// The listing of open-item lines and the editing of single lines.
#pragma once

#include <string>

#include "common/foundation/context.h"
#include "programs/ITEMFIX/item_detail_edit.h"

namespace qdx {

// One listing line: record number, customer number, date, ticket, type,
// truck, gallons, price, amount, tax, diesel tax and unit cost; exactly 80
// characters with one-character types and two-character trucks.
inline constexpr char kItemLineMask[] =
    "#### ##### \\      \\ \\      \\ & & ####.## ##.### #####.## ####.## ####.## ##.###";

// Clears the screen and lists lines firstLine to lastLine (lastLine held at
// workingLimit + 1) under their heading, on the screen or, for outputTarget
// F, into the listing file. With a dateWanted, only records of its month
// and day are listed.
void listItems(Context& cx, ItemDetailEdit& edit);

// After a screen listing: asks for a line, shows it as stored, reads the
// ten answers at row 6 and writes the whole record back; again until the
// line asked for is below 1.
void changeLines(Context& cx, ItemDetailEdit& edit);

}  // namespace qdx
