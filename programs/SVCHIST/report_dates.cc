/*
 * Turns the date texts of the selection screen into the integer day codes that the report
 * compares. A typed text goes through normalizeReportDate first, because firstDayCodeOf,
 * lastDayCodeOf and dayCodeOfEntry hand it on to dayCodeOfDate without putting it in shape. A
 * blank passes the normalisation unchanged and becomes an open bound only when its code is asked
 * for.
 */
#include "programs/SVCHIST/report_dates.h"

#include <cstdio>

#include "common/foundation/dates.h"
#include "common/foundation/text_ops.h"

namespace qdx::svchist {

namespace {

bool isSeparator(char c) { return c == '/' || c == '-'; }

// Character `p` (1-based) of the text, or NUL past its end.
char charAt(std::string_view s, int p) {
  return p >= 1 && p <= static_cast<int>(s.size()) ? s[static_cast<std::size_t>(p - 1)] : '\0';
}

}  // namespace

std::string defaultFirstDate(std::string_view currentDate) {
  int yy = static_cast<int>(valueOfText(rightText(currentDate, 2)));
  char year[8];
  std::snprintf(year, sizeof year, "%02d", previousSeasonYear(yy));
  return "09/01/" + std::string(year);
}

std::string defaultLastDate(std::string_view currentDate) { return "12/31/" + rightText(currentDate, 2); }

std::string normalizeReportDate(std::string_view typed) {
  std::string text(typed);
  if (isBlankDate(text)) return text;
  if (findText(text, "/") == 0 && findText(text, "-") == 0)
    text = midText(text, 1, 2) + "/" + midText(text, 3, 2) + "/" + midText(text, 5);
  // The month is padded before the day because that moves the day's separator: 9/1/89 becomes
  // 09/1/89, and only then is the fifth character the slash that the next test looks for.
  if (isSeparator(charAt(text, 2))) text = "0" + text;
  if (isSeparator(charAt(text, 5))) text = leftText(text, 3) + "0" + midText(text, 4);
  return text;
}

bool isBlankDate(std::string_view text) { return trim(text).empty(); }

int firstDayCodeOf(std::string_view normalized) {
  return isBlankDate(normalized) ? kNoLowerBound : dayCodeOfDate(normalized);
}

int lastDayCodeOf(std::string_view normalized) {
  return isBlankDate(normalized) ? kNoUpperBound : dayCodeOfDate(normalized);
}

int dayCodeOfEntry(std::string_view normalized) { return dayCodeOfDate(normalized); }

}  // namespace qdx::svchist
