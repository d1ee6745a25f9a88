/*
 * Adds up the figures of the chosen items and prints the closing totals block. addToTotals sorts
 * each item by its type into payments, service sales or fuel sales; discountTotal is only printed
 * here, never added to. Both writers share the lines from receivables to sales tax and then
 * differ. writePrinterTotals may raise costTotal, so whatever reads the totals after it sees the
 * changed cost.
 */
#include "programs/DAYSUMM/report_totals.h"

#include "common/foundation/number_text.h"

namespace qdx {

namespace {

constexpr int kTotalsColumn = 30;
constexpr int kRuleColumn = 36;

void totalsLine(Context& cx, Out out, std::string_view mask, std::initializer_list<MaskValue> values) {
  printTab(cx, out, kTotalsColumn);
  printMasked(cx, out, mask, values);
}

double receivablesOf(const ReportTotals& t) {
  return static_cast<double>(t.salesTaxTotal + t.dieselTaxTotal) + t.fuelSales + t.serviceSales;
}

void writeCommonLines(Context& cx, Out out, const ReportTotals& t) {
  totalsLine(cx, out, "RECEIVABLES   $$##,###.##", {receivablesOf(t)});
  totalsLine(cx, out, "PAYMENTS      $$##,###.## ", {t.payments});
  totalsLine(cx, out, " DISCOUNTS    $$##,###.##  $$##,###.##", {t.discountTotal, t.payments - t.discountTotal});
  totalsLine(cx, out, "FUEL SALES    $$##,###.##", {t.fuelSales});
  totalsLine(cx, out, "SERVICE SALES $$##,###.##", {t.serviceSales});
  totalsLine(cx, out, "SALES TAX     $$##,###.##", {t.salesTaxTotal});
}

}  // namespace

void addToTotals(ReportTotals& totals, const ItemFigures& f, char type) {
  if (type == 'P') {
    // computeItemFigures has negated a payment's amount, so subtracting it raises the sum: a
    // payment of 100.00 arrives as -100.00 and adds 100.00.
    totals.payments -= f.lineAmount;
    return;
  }
  if (type == 'S')
    totals.serviceSales += f.lineAmount;
  else
    totals.fuelSales += f.lineAmount;
  totals.reportGallons += f.lineGallons;
  totals.salesTaxTotal += f.lineTax;
  totals.dieselTaxTotal += f.lineDieselTax;

  // Unlike the detail line, whose estimate includes the taxes, the cost
  // total estimates from the amount alone.
  float cost = f.lineGallons * f.costPerGallon;
  // With an amount of 100.00 and taxes of 8.00 this adds 70.00, while the detail line shows 75.60.
  if (cost > -0.01f && cost < 0.01f) cost = static_cast<float>(f.lineAmount * singleConstant(0.7f));
  totals.costTotal += cost;
}

void writeScreenTotals(Context& cx, const ReportTotals& t) {
  writeCommonLines(cx, kToScreen, t);
  float federal = t.dieselTaxTotal * kFederalDieselShare;
  totalsLine(cx, kToScreen, "DIESEL TAX    $$##,###.##", {t.dieselTaxTotal});
  totalsLine(cx, kToScreen, "  FED  TAX    $$##,###.##", {federal});
  // Taken as the remainder, so both shares add up to the tax: 35.10 splits into 15.10 and 20.00.
  totalsLine(cx, kToScreen, "  STATE TAX   $$##,###.##", {t.dieselTaxTotal - federal});
  totalsLine(cx, kToScreen, "GROSS PROFIT  $$##,###.##", {t.fuelSales - t.costTotal});
}

void writePrinterTotals(Context& cx, ReportTotals& t) {
  printTab(cx, kToPrinter, kRuleColumn);
  printItems(cx, kToPrinter, {"========== "});
  totalsLine(cx, kToPrinter, "GALLONS ######.#", {t.reportGallons});
  writeCommonLines(cx, kToPrinter, t);
  // Fuel sales of 1000 with a cost of 400 give a cost of 700 and a profit of 300.
  if (t.fuelSales * 0.5 > t.costTotal) t.costTotal = t.fuelSales * singleConstant(0.7f);
  totalsLine(cx, kToPrinter, "GROSS PROFIT  $$##,###.##", {t.fuelSales - t.costTotal});
}

}  // namespace qdx
