/*
 * Describes products and works out the tax on a sale from a rate kept as text. The text is first
 * split into a number and a basis, and taxFor then multiplies by gallons or by money and fits the
 * result into a float.
 */
#include "common/datafiles/product_table.h"

#include <cfloat>
#include <cmath>

#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"

namespace qdx {

void openProductTable(Context& cx, int channel, ShareMode share, const Where& where) {
  openRecordFile(cx, channel, kProductTableFile, kProductRecordLength, share, where);
}

int productCount(Context& cx, int channel, const Where& where) { return recordCount(cx, channel, where); }

ProductRecord defineProductRecord(Context& cx, int channel) {
  ProductRecord p;
  defineLayout(cx, channel,
               {{1, &p.productCode},
                {1, &p.stateTaxable},
                {20, &p.productName},
                {8, &p.taxRate1},
                {2, &p.ledgerCode},
                {8, &p.taxRate2},
                {8, &p.taxRate3},
                {8, &p.taxRate4}});
  return p;
}

TaxRate taxRateOf(std::string_view text) {
  TaxRate t;
  t.rate = valueOfText(text);
  t.applies = t.rate > 0.0;
  t.perGallon = text.find('G') != std::string_view::npos;
  return t;
}

float taxFor(std::string_view rateText, double quantity, double amount) {
  TaxRate t = taxRateOf(rateText);
  if (!t.applies) return 0.0f;
  // With quantity 200 and amount 300, a rate of 0.05 gives 15, and the same rate marked G gives
  // 10.
  double tax = t.rate * (t.perGallon ? quantity : amount);
  // Tested first because every comparison with NaN is false, so it would pass both limits below
  // and be returned as the tax.
  if (std::isnan(tax)) return 0.0f;
  if (tax > FLT_MAX) return FLT_MAX;
  if (tax < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(tax);
}

int ledgerCodeOf(std::int16_t stored) { return stored >= 1 && stored <= 8223 ? stored : 0; }

}  // namespace qdx
