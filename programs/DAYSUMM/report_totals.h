// ReportTotals: the day's sums over the chosen items, and the totals block
// that ends every report on the screen and on the printer.
#pragma once

#include "common/foundation/context.h"
#include "common/foundation/output.h"
#include "programs/DAYSUMM/item_figures.h"

namespace qdx {

struct ReportTotals {
  double fuelSales = 0.0;     // every sale but services
  double serviceSales = 0.0;  // type S
  double payments = 0.0;      // type P, positive
  float salesTaxTotal = 0.0f;
  float dieselTaxTotal = 0.0f;
  float reportGallons = 0.0f;
  double costTotal = 0.0;
  float discountTotal = 0.0f;  // price discounts and type A amounts
};

// The federal share of diesel tax (151 of 351 cents).
inline constexpr float kFederalDieselShare = 0.43019944f;

// Adds one chosen item, whose lineAmount is already rounded to cents. A
// payment only adds to `payments`; every other item adds its amount, its
// gallons, its taxes and its cost: gallons x unit cost, or 70 % of the
// amount when that is below a cent.
void addToTotals(ReportTotals& totals, const ItemFigures& figures, char type);

// The totals block at column 30, screen lines: receivables, payments,
// discounts, fuel and service sales, sales tax, diesel tax with its federal
// and state shares, gross profit.
void writeScreenTotals(Context& cx, const ReportTotals& totals);

// The printer lines: the rule, gallons, receivables, payments, discounts,
// fuel and service sales, sales tax and gross profit. When the cost is
// below half the fuel sales it cannot be right and is floored at 70 % of
// them first; `totals.costTotal` keeps the floored cost.
void writePrinterTotals(Context& cx, ReportTotals& totals);

}  // namespace qdx
