// ProductSums: the quantity and amount sold of each product of the product
// table in a report, and the product sales table with its four taxes.
#pragma once

#include <vector>

#include "common/foundation/context.h"
#include "common/foundation/output.h"

namespace qdx {

struct ProductSum {
  char productCode = ' ';
  float productQuantity = 0.0f;
  float productAmount = 0.0f;
};

// One entry per product table record, in record order.
using ProductSums = std::vector<ProductSum>;

// Opens the product table on `channel`, takes the code of every record from
// the first to the last (all sums zero) and closes the channel again.
ProductSums loadProductCodes(Context& cx, int channel);

void clearProductSums(ProductSums& sums);

// The product an item's sale counts under: its type, with A and every code
// ordered before A counted as I.
char productCodeOf(char type);

// Adds a sale to the first product with its code; a code the table does not
// know counts in no product.
void addToProductSums(ProductSums& sums, char type, float gallons, double amount);

// The product sales table after the totals: its heading (the screen's and
// the printer's differ), then one line per product with a quantity above 0,
// each product record read again from the table for its name and tax rates.
// On the screen the quantity and amount are first rounded to cents, and
// stay rounded, so that the taxes shown follow from the figures shown. The
// table is opened on `channel` for the listing and closed afterwards.
void writeProductSales(Context& cx, Out out, ProductSums& sums, int channel);

}  // namespace qdx
