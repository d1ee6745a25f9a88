/*
 * Checks how products are taxed and coded, and how PRODTABL.QDX is read. Tax text and ledger
 * numbers go through plain functions; the file tests lay out 64-byte records by hand and read them
 * through field definitions. Unlike a file with a header, this one has a product in record 1.
 */
#include "common/datafiles/product_table.h"

#include <cfloat>

#include "common/foundation/record_file.h"
#include "tests/datafiles/datafile_fixture.h"

namespace qdx::testing {
namespace {

TEST(TaxRate, LeadingNumberAndTheLetterG) {
  struct Case {
    const char* text;
    double quantity, amount, tax;
  } cases[] = {
      {".35G    ", 100, 400, 35.0f},  // per gallon
      {"G.35    ", 100, 400, 0},      // no leading number: no tax
      {"5       ", 100, 400, 2000},   // 500 % of the amount
      {".02     ", 100, 400, 8.0f},  {"0.065   ", 10, 100, static_cast<float>(0.065 * 100)},
      {"-.05    ", 100, 400, 0},  // not above 0
      {"        ", 100, 400, 0},     {".244 G  ", 50, 999, static_cast<float>(0.244 * 50)},
  };
  // A rate with G multiplies the quantity, others the amount. A space before the G makes no
  // difference: ".244 G" on 50 gallons gives 12.2.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(taxFor(c.text, c.quantity, c.amount), c.tax) << c.text;
  EXPECT_TRUE(taxRateOf(".35G").perGallon);
  EXPECT_FALSE(taxRateOf(".02").perGallon);
  EXPECT_FALSE(taxRateOf("G.35").applies);
}

// The product is about 1e46, beyond the float range of about 3.4e38, so the result is held at
// FLT_MAX.
TEST(TaxRate, AHugeTaxStaysFinite) { EXPECT_EQ(taxFor("9999999999999999", 1e30, 1e30), FLT_MAX); }

TEST(LedgerCode, OneToEightTwoTwoThree) {
  EXPECT_EQ(ledgerCodeOf(602), 602);
  EXPECT_EQ(ledgerCodeOf(1), 1);
  EXPECT_EQ(ledgerCodeOf(8223), 8223);
  EXPECT_EQ(ledgerCodeOf(8224), 0);  // two blanks
  EXPECT_EQ(ledgerCodeOf(0), 0);
  EXPECT_EQ(ledgerCodeOf(-5), 0);
}

class ProductTable : public DataFileTest {};

TEST_F(ProductTable, RecordOneIsTheFirstProduct) {
  // The ledger code is stored low byte first: 0x02 * 256 + 0x5A = 602.
  std::string r = "IY#2 HEATING OIL      .02     " + bytes({0x5A, 0x02}) + ".10G    " + std::string(8, ' ') +
                  std::string(8, ' ') + std::string(8, '\0');
  ASSERT_EQ(r.size(), 64u);
  std::string blankLedger = r;
  // Two spaces at offset 30 read as 8224, just above the highest valid code, and so mean no code.
  blankLedger.replace(30, 2, "  ");
  writeFile("PRODTABL.QDX", r + blankLedger);
  openProductTable(cx, 1, ShareMode::Shared);
  EXPECT_EQ(productCount(cx, 1), 2);
  ProductRecord p = defineProductRecord(cx, 1);
  readRecord(cx, 1, 1);
  EXPECT_EQ(p.productCode.text(), "I");
  EXPECT_EQ(p.stateTaxable.text(), "Y");
  EXPECT_EQ(p.productName.text(), "#2 HEATING OIL      ");
  EXPECT_EQ(ledgerCodeOf(p.ledgerCode.int16()), 602);
  EXPECT_EQ(p.taxRate2.text(), ".10G    ");
  readRecord(cx, 1, 2);
  EXPECT_EQ(ledgerCodeOf(p.ledgerCode.int16()), 0);
}

TEST_F(ProductTable, AnEmptyFileHoldsNoProducts) {
  openProductTable(cx, 1);
  EXPECT_EQ(productCount(cx, 1), 0);
}

}  // namespace
}  // namespace qdx::testing
