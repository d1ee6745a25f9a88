// The product table "PRODTABL.QDX": one 64-byte record per product, record 1
// the first product (no header), in the programs' current directory.
//
// A product's one-character code is the item type of its sales in the
// open-item file; the table names the product and gives its four tax rates.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/foundation/context.h"
#include "common/foundation/failure.h"
#include "common/foundation/field_layout.h"

namespace qdx {

inline constexpr char kProductTableFile[] = "PRODTABL.QDX";
inline constexpr int kProductRecordLength = 64;

// Opens the table in the current directory (the table program shares it).
void openProductTable(Context& cx, int channel, ShareMode share = ShareMode::Exclusive,
                      const Where& where = Where::current());

// The number of products: whole 64-byte records.
int productCount(Context& cx, int channel, const Where& where = Where::current());

struct ProductRecord {
  Field productCode, stateTaxable, productName, taxRate1, ledgerCode, taxRate2, taxRate3, taxRate4;
};
ProductRecord defineProductRecord(Context& cx, int channel);

// A tax rate text as every reader takes it: the numeric value of its
// leading number; the tax applies only when that is above 0; a "G"
// anywhere in the text makes it an amount per gallon, otherwise a fraction
// of the sales amount.
struct TaxRate {
  double rate = 0.0;
  bool applies = false;
  bool perGallon = false;
};
TaxRate taxRateOf(std::string_view text);

// The tax of a sale under `rateText`: rate x quantity per gallon, or rate x
// amount, computed in double precision and kept as a single value; 0 when
// the tax does not apply. A product too large for a single is held at the
// largest single, so that storing it reports an overflow rather than
// producing an unrepresentable value.
float taxFor(std::string_view rateText, double quantity, double amount);

// A stored ledger code: 1 to 8223 as stored, anything else (the two blanks
// of a never-written field read as 8224) is no code, 0.
int ledgerCodeOf(std::int16_t stored);

}  // namespace qdx
