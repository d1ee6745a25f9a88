// GOODSTAB, product table maintenance: the products as a grid, one per
// screen row, each editable field by field; new products are added on the
// free line after the last one. There is no deleting and no searching. It
// has no error handler: an unexpected failure stops it with the run-time
// report. END at a product code returns to HOUSKEEP.
#pragma once

#include "common/datafiles/product_table.h"
#include "common/foundation/context.h"

namespace qdx {

inline constexpr int kProductTableChannel = 1;
// The grid rows on which records are edited: a record that would come on
// kPageTurnRow is edited as the first row of the next page instead.
inline constexpr int kFirstGridRow = 7;
inline constexpr int kPageTurnRow = 21;

struct ProductTableEdit {
  // The highest record offered: the products + 1, that last one being the
  // free line for a new product.
  int lastShown = 1;
  // The record shown on the row above the first grid row.
  int pageBase = 0;
  int editRecord = 1;
  int editRow = kFirstGridRow;
  // The record being edited lives in the table channel's buffer and is
  // written back only when its name is confirmed.
  ProductRecord product;
};

void maintainProductTable(Context& cx);

}  // namespace qdx
