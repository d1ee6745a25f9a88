#include "common/screens/popup_calendar.h"

#include <array>
#include <string>

#include "common/foundation/clock.h"
#include "common/foundation/console.h"
#include "common/foundation/dates.h"
#include "common/foundation/field_layout.h"
#include "common/foundation/keyboard.h"
#include "common/foundation/print_mask.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"
#include "common/screens/field_editor.h"

namespace qdx {

namespace {

constexpr int kLeft = 50;  // the frame's first column
constexpr int kFrameWidth = 30;
constexpr int kNoteColumn = 51;
constexpr int kNoteWidth = 28;
constexpr int kNotesBottom = 21;  // last row of the notes area
constexpr int kListBottom = 20;   // last row a listed note is written on
constexpr const char* kNotesFile = "CALENDAR.PAD";

constexpr std::array<const char*, 13> kMonthNames{"",        "JANUARY",  "FEBRUARY", "MARCH",  "APRIL",
                                                  "MAY",     "JUNE",     "JULY",     "AUGUST", "SEPTEMBER",
                                                  "OCTOBER", "NOVEMBER", "DECEMBER"};

struct Today {
  int month = 1;
  int day = 1;
  int year = 2000;
};

Today today(Context& cx) {
  const std::string d = currentDate(cx);  // MM-DD-YYYY
  return Today{static_cast<int>(valueOfText(d.substr(0, 2))), static_cast<int>(valueOfText(d.substr(3, 2))),
               static_cast<int>(valueOfText(d.substr(6, 4)))};
}

// The notes file's record p as a 28-character line; zero bytes of a
// record never written read as blanks.
std::string noteLine(Context& cx, const Field& note, int p) {
  readRecord(cx, kPopUpFileChannel, p);
  std::string line = note.text();
  for (char& c : line)
    if (c == '\0') c = ' ';
  return line;
}

// Steps 2 and 3: title and weeks. Returns the row after the last week.
int drawMonth(Context& cx, const PopColors& colors, int month, int yy, const Today& now) {
  const int year = fullYear(yy);
  usePopColors(cx, colors);
  writeAt(cx, 1, kLeft, popAppText(cx, 32, kFrameWidth));
  writeAt(cx, 2, kLeft, popAppText(cx, 33, kFrameWidth));
  // The year is written with its century so that the title is right after
  // 1999 as well.
  const std::string title = std::string(kMonthNames[static_cast<std::size_t>(month)]) + " " + std::to_string(year);
  writeAt(cx, 2, kLeft + (20 - static_cast<int>(title.size())) / 2, title);
  writeAt(cx, 3, kLeft, popAppText(cx, 34, kFrameWidth));

  const int first = weekdayOfFirst(year, month);
  const int days = monthLength(year, month);
  const bool currentMonth = month == now.month && year == now.year;
  const int weeks = (first + days + 6) / 7;
  for (int w = 0; w < weeks; ++w) {
    const int row = 4 + w;
    writeAt(cx, row, kLeft, std::string(1, static_cast<char>(186)));
    for (int cell = 0; cell < 7; ++cell) {
      const int day = w * 7 + cell - first + 1;
      if (day < 1 || day > days) {
        putChars(cx, "   ");
        continue;
      }
      if (currentMonth && day == now.day) setColors(cx, 15, 0);
      putChars(cx, formatMask("###", {day}));
      usePopColors(cx, colors);
    }
    std::string end(1, static_cast<char>(179));
    end += w == 0 ? std::string(" YR  ") + static_cast<char>(18) : std::string(6, ' ');
    putChars(cx, end + static_cast<char>(186));
  }
  return 4 + weeks;
}

// Step 4: the frame under the weeks; returns the command row (the row of
// the notes heading).
int drawNotesFrame(Context& cx, int row) {
  writeAt(cx, row, kLeft, popAppText(cx, 35, kFrameWidth));
  writeAt(cx, row + 1, kLeft, popAppText(cx, 36, kFrameWidth));
  writeAt(cx, row + 2, kLeft, popAppText(cx, 37, kFrameWidth));
  for (int r = row + 3; r <= kNotesBottom; ++r) writeAt(cx, r, kLeft, popAppText(cx, 38, kFrameWidth));
  writeAt(cx, 22, kLeft, popAppText(cx, 39, kFrameWidth));
  return row + 1;
}

// Step 5: the notes, one per row from two rows below the command row; a
// full area waits for a key, and the next notes go on from the row below
// the heading over emptied lines.
void listNotes(Context& cx, const Field& note, int count, int commandRow) {
  int row = commandRow + 2;
  for (int p = 1; p <= count; ++p) {
    if (row > kListBottom) {
      writeAt(cx, 21, 68, "ENTER or ESC");
      if (waitKey(cx) == std::string(1, key::kEsc)) return;
      row = commandRow + 1;
      for (int r = row; r <= kNotesBottom; ++r) writeAt(cx, r, kLeft, popAppText(cx, 38, kFrameWidth));
    }
    writeAt(cx, row++, kNoteColumn, noteLine(cx, note, p));
  }
}

// Step 7: the note lines edited in place from two rows below the command
// row; each line left forward is stored as its record.
void editNotes(Context& cx, const Field& note, int& count, int commandRow) {
  const int top = commandRow + 2;
  int p = 1;
  int row = top;
  for (;;) {
    editFieldAt(cx, row, kNoteColumn, p <= count ? noteLine(cx, note, p) : std::string(kNoteWidth, ' '), kNoteWidth);
    if (cx.exitKey == exitcode::kEscape) return;
    if (cx.exitKey < exitcode::kStepBackBelow && p > 1) {
      --p;
      if (--row < top) row = kNotesBottom;
      continue;
    }
    note.set(cx.fieldText);
    writeRecord(cx, kPopUpFileChannel, p);
    if (p > count) count = p;
    ++p;
    if (++row > kNotesBottom) row = top;
  }
}

}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int monthLength(int year, int month) {
  static constexpr std::array<int, 13> kNormal{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : kNormal[static_cast<std::size_t>(month)];
}

int weekdayOfFirst(int year, int month) {
  // Sakamoto's rule gives 0 for Sunday; the calendar's weeks start on Monday.
  static constexpr std::array<int, 12> kOffset{0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  const int y = month < 3 ? year - 1 : year;
  const int sunday0 = (y + y / 4 - y / 100 + y / 400 + kOffset[static_cast<std::size_t>(month - 1)] + 1) % 7;
  return (sunday0 + 6) % 7;
}

void runCalendar(Context& cx, const PopColors& colors, SeasonCalendar& calendar) {
  const Today now = today(cx);
  int month = now.month >= 1 && now.month <= 12 ? now.month : 1;
  int yy = now.year % 100;

  closeFile(cx, kPopUpFileChannel);
  openRecordFile(cx, kPopUpFileChannel, kNotesFile, kNoteWidth);
  Field note;
  defineLayout(cx, kPopUpFileChannel, {{kNoteWidth, &note}});
  int count = recordCount(cx, kPopUpFileChannel);

  for (;;) {
    calendar.daysInMonth[2] = monthLength(fullYear(yy), 2);
    const int commandRow = drawNotesFrame(cx, drawMonth(cx, colors, month, yy, now));
    listNotes(cx, note, count, commandRow);

    bool moved = false;
    while (!moved) {
      editFieldAt(cx, commandRow, 69, " ", 1);
      switch (cx.exitKey) {
        case exitcode::kRightOut:
          if (++month > 12) {
            month = 1;
            yy = nextSeasonYear(yy);
          }
          moved = true;
          break;
        case exitcode::kLeftOut:
          if (--month < 1) {
            month = 12;
            yy = previousSeasonYear(yy);
          }
          moved = true;
          break;
        case exitcode::kDown:
          yy = nextSeasonYear(yy);
          moved = true;
          break;
        case exitcode::kUp:
          yy = previousSeasonYear(yy);
          moved = true;
          break;
        default:
          if (cx.exitKey != exitcode::kEscape && cx.fieldText == "N") {
            editNotes(cx, note, count, commandRow);
            break;
          }
          closeFile(cx, kPopUpFileChannel);
          return;
      }
    }
    calendar.seasonMonth = month;
    calendar.seasonYear = yy;
  }
}

}  // namespace qdx
