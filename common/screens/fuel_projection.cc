#include "common/screens/fuel_projection.h"

#include <cmath>

#include "common/datafiles/degree_days.h"
#include "common/foundation/clock.h"
#include "common/foundation/dates.h"
#include "common/foundation/number_text.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"
#include "common/screens/check_date.h"

namespace qdx {

namespace {

// The numeric value of the two characters of `text` at position `p`
// (1-based), as the programs read a part of a date.
int datePart(std::string_view text, int p) { return static_cast<int>(std::lround(valueOfText(midText(text, p, 2)))); }

int monthLength(const SeasonCalendar& calendar, int month) {
  return month >= 1 && month <= 12 ? calendar.daysInMonth[static_cast<std::size_t>(month)] : 0;
}

// Adds the days of one month record to the running sum and count.
struct SeasonSum {
  float sum = 0.0f;
  float days = 0.0f;
};

void addMonth(Context& cx, FuelProjection& p, SeasonSum& s, int record, int month, const Where& where) {
  std::vector<int> values = readMonthDegreeDays(cx, kDegreeDayChannel, record, monthLength(p.calendar, month), where);
  for (std::size_t i = 0; i < values.size(); ++i) {
    int day = static_cast<int>(i) + 1;
    s.days += 1.0f;
    s.sum += static_cast<float>(values[i]);
    p.table.daily[static_cast<std::size_t>(month)][static_cast<std::size_t>(day)] = values[i];
    p.table.cumulative[static_cast<std::size_t>(month)][static_cast<std::size_t>(day)] =
        static_cast<int>(std::lround(s.sum));
  }
}

// Walks `days` days forward from (m, d, y) through the calendar's month
// lengths. A year of steps from a day inside its month comes back to the
// same month and day, so whole years are skipped at once; the day-by-day
// rule (the day carried over a month end) is kept for the rest.
void walkDays(const SeasonCalendar& calendar, long long days, int& m, int& d, int& y) {
  long long yearLength = 0;
  for (int i = 1; i <= 12; ++i) yearLength += monthLength(calendar, i);
  auto step = [&] {
    d = d + 1;
    int length = monthLength(calendar, m);
    if (d > length) {
      d = d - length;
      m = m + 1;
      if (m > 12) {
        y = y + 1;
        m = m - 12;
      }
    }
  };
  while (days > 0 && (d > monthLength(calendar, m) || d < 1)) {
    step();
    --days;
  }
  if (yearLength > 0 && days > yearLength) {
    y = static_cast<int>((y + days / yearLength) % 100);
    days %= yearLength;
  }
  for (; days > 0; --days) step();
}

// " 1/20/89": the month right-aligned in two places, the day with a 0 for
// its blank tens, the year in two digits (a year that walked past 99 shows
// from 00 again).
std::string projectedText(int m, int d, int y) {
  std::string text = rightText("  " + numberText(Num(m)), 2) + "/" + rightText(numberText(Num(d)), 2) + "/";
  if (text[3] == ' ') text[3] = '0';
  int yy = ((y % 100) + 100) % 100;
  text += static_cast<char>('0' + yy / 10);
  text += static_cast<char>('0' + yy % 10);
  return text;
}

}  // namespace

void setNormalMonthLengths(SeasonCalendar& calendar) {
  calendar.daysInMonth = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}

int cumulativeAt(const DegreeDayTable& table, int month, int day) {
  if (month < 0 || month > 12 || day < 0 || day > 32) return 0;
  return table.cumulative[static_cast<std::size_t>(month)][static_cast<std::size_t>(day)];
}

void loadDegreeDays(Context& cx, FuelProjection& p, const Where& where) {
  const int y = p.calendar.seasonYear;
  const int m = p.calendar.seasonMonth;
  SeasonSum s;
  closeFile(cx, kDegreeDayChannel);
  openDegreeDays(cx, kDegreeDayChannel, where);
  const int n = degreeDayRecordCount(cx, kDegreeDayChannel, where);
  p.table.daily = {};
  p.table.cumulative = {};

  // September up to December of the season year, or up to the month
  // before the reference month when the season has not yet turned.
  const int seasonYear = m < 9 ? previousSeasonYear(y) : y;
  const int lastAutumnMonth = m < 9 ? 12 : m - 1;
  for (int i = 9; i <= lastAutumnMonth; ++i) {
    int r = recordForMonth(seasonYear, i);
    if (r >= 1 && r <= n) addMonth(cx, p, s, r, i, where);
  }
  // January up to the month before the reference month; these and the
  // reference month never read the file's last record.
  if (m >= 2 && m <= 8) {
    for (int i = 1; i <= m - 1; ++i) {
      int r = recordForMonth(y, i);
      if (r > 0 && r < n) addMonth(cx, p, s, r, i, where);
    }
  }
  int r = recordForMonth(y, m);
  if (r > 0 && r < n) addMonth(cx, p, s, r, m, where);

  p.table.avgDegreeDays = s.days > 0.0f ? s.sum / s.days : 0.0f;
  closeFile(cx, kDegreeDayChannel);
}

float kForDelivery(float before, float now, float gallons) {
  if (gallons <= 0.0f) return 0.0f;
  if (now < before) return 0.0f;
  return (now - before) / gallons;
}

ProjectedDelivery projectDate(Context& cx, FuelProjection& p, std::string date, float k, int usableGallons) {
  checkDate(cx, date);
  int m = datePart(date, 1);
  int d = datePart(date, 4);
  int y = datePart(date, 7);

  const int level = cumulativeAt(p.table, m, d);
  const float target = static_cast<float>(level) + static_cast<float>(usableGallons) * k * 0.7f;
  p.lastTarget = target;

  const double limit = std::floor(static_cast<double>(target)) - 2.0;
  double step = std::round(static_cast<double>(p.table.avgDegreeDays) + 6.0);
  if (step < 6.0) step = 6.0;
  long long days = 0;
  if (limit >= level + 1.0) days = static_cast<long long>(std::floor((limit - level - 1.0) / step)) + 1;
  // The walk needs the month's length; a date without a real month stays
  // where it is.
  if (m >= 1 && m <= 12) walkDays(p.calendar, days, m, d, y);

  ProjectedDelivery result;
  result.text = projectedText(m, d, y);
  result.target = target;
  result.made = true;
  return result;
}

ProjectedDelivery projectItem(Context& cx, FuelProjection& p, std::string_view date, float gallons, int tankSize,
                              int reserve) {
  const int dm = datePart(date, 1);
  const int dd = datePart(date, 4);
  const int dy = datePart(date, 7);
  ProjectedDelivery none;
  none.target = p.lastTarget;

  // The customer's first delivery: only choose the season that holds it.
  if (p.lastDeliveryDate.empty()) {
    p.lastDeliveryDate = std::string(date);
    SeasonCalendar& c = p.calendar;
    if (c.seasonMonth > dm && fullYear(c.seasonYear) > fullYear(dy)) {
      c.seasonYear = nextSeasonYear(dy);
      c.seasonMonth = 6;
      loadDegreeDays(cx, p);
    }
    if (c.seasonMonth > 8 && dm < c.seasonMonth) {
      c.seasonYear = dy;
      c.seasonMonth = 6;
      loadDegreeDays(cx, p);
    }
    return none;
  }

  const int pm = datePart(p.lastDeliveryDate, 1);
  const int pd = datePart(p.lastDeliveryDate, 4);
  const int before = cumulativeAt(p.table, pm, pd);

  // A delivery from October on after one before September starts a new
  // season: the season of the system date is loaded again.
  if (dm > 9 && pm < 9) {
    std::string today = currentDate(cx);
    p.calendar.seasonMonth = datePart(today, 1);
    p.calendar.seasonYear = static_cast<int>(std::lround(valueOfText(rightText(today, 2))));
    loadDegreeDays(cx, p);
    p.lastDeliveryDate = std::string(date);
    return none;
  }

  const int now = cumulativeAt(p.table, dm, dd);
  const float k = kForDelivery(static_cast<float>(before), static_cast<float>(now), gallons);
  if (k > 0.0f) p.kFactor = k;
  ProjectedDelivery result = projectDate(cx, p, std::string(date), k, tankSize - reserve);
  p.lastDeliveryDate = std::string(date);
  return result;
}

}  // namespace qdx
