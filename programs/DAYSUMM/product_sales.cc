/*
 * Sums the quantity and amount sold per product and prints them as a table with four taxes. The
 * entry at index i of the sums stands for product record i + 1: loadProductCodes builds the vector
 * in that order, and writeProductSales relies on it to reread the right record for each line. In
 * between, addToProductSums finds its entry by code, not by position. The loader and the writer
 * each open the table on the channel they are given and close it again.
 */
#include "programs/DAYSUMM/product_sales.h"

#include <string>

#include "common/datafiles/product_table.h"
#include "common/foundation/record_file.h"
#include "common/screens/money.h"

namespace qdx {

namespace {

constexpr char kScreenColumnHeading[] =
    "PRODUCT SOLD          QUANTITY     TOTAL SALES   TAX 1   TAX 2   TAX 3   TAX 4";
constexpr char kPrinterColumnHeading[] =
    "PRODUCT SOLD            QUANTITY      TOTAL SALES  TAX 1  TAX 2  TAX 3  TAX 4";
constexpr char kProductLine[] = "\\                  \\ #######.# $$##,###,###.## ####.## ####.## ####.## ####.##";

}  // namespace

ProductSums loadProductCodes(Context& cx, int channel) {
  openProductTable(cx, channel);
  ProductRecord product = defineProductRecord(cx, channel);
  ProductSums sums;
  int count = productCount(cx, channel);
  for (int r = 1; r <= count; ++r) {
    readRecord(cx, channel, r);
    std::string code = product.productCode.text();
    // An entry with a blank code never receives a sale, because productCodeOf turns a blank into
    // 'I'; it is kept so that later entries stay in step with their record numbers.
    sums.push_back(ProductSum{code.empty() ? ' ' : code[0]});
  }
  closeFile(cx, channel);
  return sums;
}

void clearProductSums(ProductSums& sums) {
  for (ProductSum& s : sums) s.productQuantity = s.productAmount = 0.0f;
}

// Compared as unsigned, since a character above 127 can be negative as a plain char and would then
// count as 'I'.
char productCodeOf(char type) { return static_cast<unsigned char>(type) <= 'A' ? 'I' : type; }

void addToProductSums(ProductSums& sums, char type, float gallons, double amount) {
  char code = productCodeOf(type);
  for (ProductSum& s : sums) {
    if (s.productCode != code) continue;
    s.productQuantity += gallons;
    s.productAmount = static_cast<float>(static_cast<double>(s.productAmount) + amount);
    return;
  }
}

void writeProductSales(Context& cx, Out out, ProductSums& sums, int channel) {
  const bool onScreen = out.kind == Out::Kind::Screen;
  printTab(cx, out, 30);
  printItems(cx, out, {" PRODUCT SALES"});
  printItems(cx, out, {std::string(70, '-')});
  printItems(cx, out, {onScreen ? kScreenColumnHeading : kPrinterColumnHeading});
  printEnd(cx, out);

  openProductTable(cx, channel);
  ProductRecord product = defineProductRecord(cx, channel);
  for (std::size_t i = 0; i < sums.size(); ++i) {
    ProductSum& s = sums[i];
    // Written as a negation so that a quantity that is not a number is skipped too.
    if (!(s.productQuantity > 0.0f)) continue;
    readRecord(cx, channel, static_cast<double>(i + 1));
    if (onScreen) {
      s.productQuantity = static_cast<float>(roundToCents(s.productQuantity));
      s.productAmount = static_cast<float>(roundToCents(s.productAmount));
    }
    const Field* rates[] = {&product.taxRate1, &product.taxRate2, &product.taxRate3, &product.taxRate4};
    float taxes[4];
    // On the printer the taxes are worked out from the unrounded sums.
    for (int k = 0; k < 4; ++k) taxes[k] = taxFor(rates[k]->text(), s.productQuantity, s.productAmount);
    printMasked(
        cx, out, kProductLine,
        {product.productName.text(), s.productQuantity, s.productAmount, taxes[0], taxes[1], taxes[2], taxes[3]});
  }
  closeFile(cx, channel);
}

}  // namespace qdx
