/*
 * Feeds hand-built items to computeItemFigures and compares the amounts, cost, profit and display
 * fields with figures worked out beforehand, then checks which dates inDateRange accepts. The
 * costing cases sit in a table run by one loop, where the label streamed after a check names the
 * case that failed. computeItemFigures returns its figures by value but adds discounts to a
 * variable of the caller, so that total is checked separately.
 */
#include "programs/DAYSUMM/item_figures.h"

#include <gtest/gtest.h>

#include "programs/DAYSUMM/report_range.h"

namespace qdx {
namespace {

ItemValues item(char type, double amount, float gallons = 0.0f, float price = 0.0f, float unitCost = 0.0f,
                float tax = 0.0f, float dieselTax = 0.0f) {
  ItemValues v;
  v.customerRecord = 8;
  v.type = type;
  v.amount = amount;
  v.gallons = gallons;
  v.price = price;
  v.unitCost = unitCost;
  v.tax = tax;
  v.dieselTax = dieselTax;
  return v;
}

// The gross value expected here includes the tax: 100.00 plus 5.00 gives 105.00, and 70 % of that,
// 73.50, is the cost when there are no gallons.
struct FiguresCase {
  const char* what;
  ItemValues item;
  // Filled by position: the D cost, the K cost, then the cost for other types.
  DefaultCosts costs;
  float discount;  // added to the discount total
  double lineAmount;
  float lineGallons, lineCost, grossValue;
  double profit;
};

// The profit limit works on the gross value: 200.00 less 100 gallons at 0.50 leaves 150.00, which
// is 75 % and so above 60 %, and 50.00 is expected instead. The service sale meets the same rule,
// 40.00 of 50.00 becoming 12.50, while its cost stays 10.00.
TEST(ItemFigures, CostingRules) {
  const FiguresCase cases[] = {
      {"price 1.10 x 100 gallons - 100.00 is a discount of 10.00",
       item('D', 100.0, 100, 1.10f, 0.75f),
       {},
       10.0f,
       100.0,
       100,
       75.0f,
       100.0f,
       25.0},
      {"a sale without gallons costs 70 % of its gross value whatever its unit cost",
       item('D', 100.0, 0, 0, 0.9f, 5.0f),
       {},
       0,
       100.0,
       0,
       73.5f,
       105.0f,
       105.0 - 73.5},
      {"a profit above 60 % is shown as 25 % of the gross value",
       item('D', 200.0, 100, 0, 0.5f),
       {},
       0,
       200.0,
       100,
       50.0f,
       200.0f,
       50.0},
      {"a payment is negated and has no gallons, taxes, cost or profit",
       item('P', 50.0, 10, 1.0f, 1.0f, 3.0f),
       {},
       0,
       -50.0,
       0,
       0,
       0,
       0},
      {"a missing D cost comes from the header",
       item('D', 100.0, 100, 0, 0.0f),
       {0.8f, 0.9f, 0.95f},
       0,
       100.0,
       100,
       80.0f,
       100.0f,
       20.0},
      {"a K cost above 100 is replaced by the header's K cost",
       item('K', 100.0, 100, 0, 150.0f),
       {0.8f, 0.9f, 0.95f},
       0,
       100.0,
       100,
       90.0f,
       100.0f,
       10.0},
      {"other types take the header's other cost",
       item('X', 100.0, 100, 0, -1.0f),
       {0.8f, 0.9f, 0.95f},
       0,
       100.0,
       100,
       95.0f,
       100.0f,
       5.0},
      {"an unusable default cost leaves no cost, so the 70 % estimate",
       item('D', 100.0, 100, 0, 0),
       {101.0f, 0, 0},
       0,
       100.0,
       100,
       70.0f,
       100.0f,
       30.0},
      {"type A adds its amount to the discounts and has no price discount",
       item('A', 12.0, 10, 2.0f, 1.0f),
       {},
       12.0f,
       12.0,
       10,
       10.0f,
       12.0f,
       2.0},
      {"a service sale has no price discount", item('S', 50.0, 10, 9.0f, 1.0f), {}, 0, 50.0, 10, 10.0f, 50.0f, 12.5},
  };
  for (const FiguresCase& c : cases) {
    // Starts at zero for each case because the call adds to it; a shared total would carry the
    // first case's 10.00 into the next.
    float discount = 0.0f;
    ItemFigures f = computeItemFigures(c.item, "NAME", c.costs, discount);
    EXPECT_FLOAT_EQ(discount, c.discount) << c.what;
    EXPECT_DOUBLE_EQ(f.lineAmount, c.lineAmount) << c.what;
    EXPECT_FLOAT_EQ(f.lineGallons, c.lineGallons) << c.what;
    EXPECT_FLOAT_EQ(f.lineCost, c.lineCost) << c.what;
    EXPECT_FLOAT_EQ(f.grossValue, c.grossValue) << c.what;
    // Profit comes from single-precision costs, so it is compared with a tolerance and not as an
    // exact double.
    EXPECT_NEAR(f.profit, c.profit, 1e-4) << c.what;
  }
}

TEST(ItemFigures, DisplayFields) {
  float discount = 0.0f;
  ItemValues v = item('A', 1.0);
  v.customerRecord = 9001;
  v.ticket = "INV00042";
  // The explicit length of 11 keeps the zero byte inside the name; without it the string would end
  // after SMITH. Both control bytes are expected back as blanks.
  ItemFigures f = computeItemFigures(v, std::string("SMITH\0\x01JOHN", 11), {}, discount);
  // The number shown is the record number less one, as record 1 of the customer file is its
  // header.
  EXPECT_EQ(f.displayNumber, 9000);
  EXPECT_EQ(f.displayType, 'I');
  EXPECT_EQ(f.customerName, "SMITH  JOHN");
  EXPECT_EQ(f.ticket, "INV00042");
}

TEST(ReportRange, ComparesYearMonthDayWithTheCenturyRule) {
  struct Case {
    const char *date, *first, *last;
    bool in;
  } cases[] = {
      {"12/15/91", "12/01/91", "11/30/91", false},  // an empty range
      {"11/30/91", "11/30/91", "11/30/91", true},   // equal ends: that day only
      {"12/01/91", "11/30/91", "11/30/91", false},
      {"11/29/91", "11/30/91", "11/30/91", false},
      {"12/01/99", "12/01/99", "01/31/00", true},  // across the century
      {"01/31/00", "12/01/99", "01/31/00", true},
      {"02/01/00", "12/01/99", "01/31/00", false},
      {"11/30/99", "12/01/99", "01/31/00", false},
      {"01/15/90", "12/01/89", "01/31/90", true},  // no change for the 1980s and 1990s
      {"12/31/91", "01/01/91", "12/31/91", true},
      {"13/45/91", "01/01/91", "12/31/91", false},  // a damaged date compares with its numbers
      {"00/00/00", "01/01/91", "12/31/91", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(inDateRange(datePartsOf(c.date), datePartsOf(c.first), datePartsOf(c.last)), c.in)
        << c.date << " in " << c.first << " - " << c.last;
}

}  // namespace
}  // namespace qdx
