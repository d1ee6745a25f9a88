/*
 * Prints the heading and item lines of the daily report and turns the printer's pages. For report
 * type D, reportItems calls writeDetailLine and then countDetailLine for each chosen item. The
 * line count belongs to the caller and is passed by reference.
 */
#include "programs/DAYSUMM/detail_lines.h"

#include "common/foundation/console.h"

namespace qdx {

namespace {

// Both masks take the same nine values, in the order writeDetailLine passes them.
constexpr char kScreenLine[] = "#### \\                    \\ \\      \\ & ####.# ######.## ####.## ###.## ###.##";
// The printer's tax column is one wider, under its wider heading.
constexpr char kPrinterLine[] = "#### \\                    \\ \\      \\ & ####.# ######.## ####.##  ###.## ###.##";

}  // namespace

// Writes three lines in either layout; kHeadingLines must match, since page counts start from it.
void writeReportHeading(Context& cx, Out out, const ReportSettings& s) {
  const bool onScreen = out.kind == Out::Kind::Screen;
  if (onScreen) clearScreen(cx);
  printItems(cx, out, {Item::tab(onScreen ? 30 : 24), "DAYS TRANSACTION REPORT"});
  printItems(cx, out, {Item::tab(onScreen ? 35 : 30), s.startDate, " - ", s.endDate});
  printItems(cx, out,
             {onScreen ? "CUSTOMER                  INVOICE     GALLONS    AMOUNT   TAX   D-TAX  PROFIT"
                       : "CUSTOMER                  INVOICE TY  GALLONS    AMOUNT     TAX   D-TAX PROFIT"});
}

void writeDetailLine(Context& cx, Out out, const ItemFigures& f) {
  printMasked(cx, out, out.kind == Out::Kind::Screen ? kScreenLine : kPrinterLine,
              {f.displayNumber, f.customerName.substr(0, 22), f.ticket, std::string(1, f.displayType), f.lineGallons,
               f.lineAmount, f.lineTax, f.lineDieselTax, f.profit});
}

void startPrinterPage(Context& cx, const ReportSettings& settings, int& printedLines) {
  printPageEject(cx, kToPrinter);
  writeReportHeading(cx, kToPrinter, settings);
  printedLines = kHeadingLines;
}

// Runs after the line is printed, so that line stays on the old page. Counting from 3, the 55th
// line finds 57, above 56, and ejects.
void countDetailLine(Context& cx, Out out, const ReportSettings& settings, int& printedLines) {
  if (out.kind == Out::Kind::Printer && printedLines > kPrinterPageLines) startPrinterPage(cx, settings, printedLines);
  ++printedLines;
}

}  // namespace qdx
