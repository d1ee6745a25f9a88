// The report heading, the detail lines and the printer's paging.
#pragma once

#include "common/foundation/context.h"
#include "common/foundation/output.h"
#include "programs/DAYSUMM/item_figures.h"
#include "programs/DAYSUMM/selection_screen.h"

namespace qdx {

// Lines on a printer page before the next detail line starts a new one.
inline constexpr int kPrinterPageLines = 56;
// The count a fresh page starts at: the heading's three lines.
inline constexpr int kHeadingLines = 3;

// The heading of a detail or summary report. On the screen, which it
// clears first, and on the printer each with its own column layout.
void writeReportHeading(Context& cx, Out out, const ReportSettings& settings);

// One detail line of `figures`, ended by a line end.
void writeDetailLine(Context& cx, Out out, const ItemFigures& figures);

// Counts a detail line just printed: past kPrinterPageLines the page is
// ejected and the heading printed again. `printedLines` is the report's
// printed line count. On the screen, whose lines scroll, it only counts.
void countDetailLine(Context& cx, Out out, const ReportSettings& settings, int& printedLines);

// A form feed on a line of its own and the printer heading on the new page.
void startPrinterPage(Context& cx, const ReportSettings& settings, int& printedLines);

}  // namespace qdx
