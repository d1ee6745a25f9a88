/*
 * Turns typed text into a date with fixed positions, then checks month and day by reading them
 * there. Padding comes first, separators next and the range tests last, and each step relies on
 * the one before. A failed test does not stop the routine; it reports through the shared context.
 */
#include "common/screens/check_date.h"

#include "common/foundation/console.h"
#include "common/foundation/number_text.h"
#include "common/foundation/text_ops.h"

namespace qdx {

namespace {

bool isSeparator(char c) { return c == '/' || c == '-'; }

void showDateMessage(Context& cx) {
  beep(cx);
  writeAt(cx, 23, 2, cx.messageText);
}

}  // namespace

void checkDate(Context& cx, std::string& date) {
  std::string& t = date;
  for (;;) {
    cx.dateError = 0;
    if (t.empty() || valueOfText(t.substr(0, 1)) < 1) {
      if (t.empty())
        t = "0";
      else
        t[0] = '0';
    }
    if (t.size() >= 6) break;
    t = "0" + t;
  }
  if (t.find('/') == std::string::npos && t.find('-') == std::string::npos)
    t = midText(t, 1, 2) + "/" + midText(t, 3, 2) + "/" + midText(t, 5, 2);
  // A one-digit month shifts everything after it, so it is widened before the day is looked at:
  // 1/5/89 becomes 01/5/89 here and 01/05/89 on the next line.
  if (t.size() >= 2 && isSeparator(t[1])) t = leftText("0" + t, 8);
  if (t.size() >= 5 && isSeparator(t[4])) t = midText(t, 1, 3) + "0" + midText(t, 4, 4);

  if (valueOfText(t) >= 1) {
    double month = valueOfText(midText(t, 1, 2));
    if (month < 1 || month > 12) {
      cx.messageText = "---INVALID MONTH " + t + " at " + numberText(Num(cx.currentRecord));
      showDateMessage(cx);
      cx.dateError = 1;
    }
    double day = valueOfText(midText(t, 4, 2));
    if (day < 1 || day > 31) {
      cx.messageText = "--- INVALID DAY " + t;
      showDateMessage(cx);
      cx.dateError = 1;
    }
  }
  if (t.size() >= 3 && t[2] == '-') t[2] = '/';
  if (t.size() >= 6 && t[5] == '-') t[5] = '/';
}

}  // namespace qdx
