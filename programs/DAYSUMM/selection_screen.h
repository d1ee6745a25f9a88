// The selection screen: what the office wants reported, asked in five
// fields, and the edit wrapper through which every field of the program is
// edited.
#pragma once

#include <string>

#include "common/foundation/context.h"
#include "common/foundation/output.h"
#include "programs/DAYSUMM/report_range.h"

namespace qdx {

// ReportSettings: the answers of one report.
struct ReportSettings {
  std::string outputTarget = "S";  // "P" prints; any other character shows
  std::string startDate;           // as normalised by checkDate
  std::string endDate;             // as typed
  std::string useCustomerList = "N";
  std::string reportType = "D";  // "D" detail, "T" truck quantities, else summary
  std::string customerListName;  // the list file, when useCustomerList is "Y"
  DateParts first;
  DateParts last;
};

// Where the report goes.
inline Out outputOf(const ReportSettings& s) { return s.outputTarget == "P" ? kToPrinter : kToScreen; }

// Edits `text` (its length is the field's width) at (row, column). The help
// key shows the program's help and edits the field again with the text it
// had; every other exit ends the field. Returns the edited text.
std::string editReportField(Context& cx, int row, int column, const std::string& text);

// Draws the frame, the title, the item count (`itemCount`, the open-item
// records minus the header) and the five prompts, then takes the answers
// in turn. "END" or "end" at the start date leaves the program for MENUHUB.
// A start date checkDate rejects is asked again. A "Y" (exactly) to the
// customer list question asks for the list file's name at once.
ReportSettings takeReportSettings(Context& cx, int itemCount);

}  // namespace qdx
