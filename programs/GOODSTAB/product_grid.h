// The product grid of rows 4 to 22: headings, ruling, record rows and the
// page of 15 records.
#pragma once

#include "common/foundation/context.h"
#include "programs/GOODSTAB/product_table_edit.h"

namespace qdx {

// The title, the two heading rows, the ruling of row 6 and empty grid rows
// on rows 7 to 22.
void drawProductGrid(Context& cx);

// The separators with blanks between them on `row`.
void writeEmptyGridRow(Context& cx, int row);

// The product in the buffer as a record row on `row` (ledger codes outside
// 1 to 8223 shown as 0).
void writeProductRow(Context& cx, const ProductRecord& product, int row);

// Records pageBase + 1 to pageBase + 15 on rows 7 to 21; the rows after
// lastShown are empty grid rows. Leaves the buffer holding the last record
// read.
void showPage(Context& cx, ProductTableEdit& table);

}  // namespace qdx
