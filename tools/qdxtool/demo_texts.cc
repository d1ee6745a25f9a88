/*
 * Builds the fixed wording of a demonstration installation as vectors of strings: the numbered
 * screen records of the pop-up utilities, a few calendar notes, and the help files paired with
 * their names. The functions take no input, and nothing is written to disk here. Only the screen
 * records are assembled from parts, with small helpers that repeat box characters and pad texts so
 * that the pieces of a frame line up. The texts are single-byte code page 437, so a string's
 * length in bytes is also its width on the screen.
 */
#include "tools/qdxtool/demo_texts.h"

namespace qdx::tool {
namespace {

// Box characters of code page 437.
const std::string kTL(1, '\xC9'), kTR(1, '\xBB'), kBL(1, '\xC8'), kBR(1, '\xBC'), kH(1, '\xCD'), kV(1, '\xBA'),
    kTeeL(1, '\xCC'), kTeeR(1, '\xB9'), kThinV(1, '\xB3'), kTeeUp(1, '\xCF'), kThinTeeL(1, '\xC7'),
    kThinTeeR(1, '\xB6'), kThinH(1, '\xC4');

// A zero or negative count gives an empty string. With a one-character string the result is `n`
// columns wide, which is how the horizontal rules get their length.
std::string rep(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Works in both directions: a short text is filled with blanks on the right, a longer one is cut
// to `width` without notice. A text that outgrows its place loses its end, but the frame keeps its
// shape.
std::string pad(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}

// A frame side line: the double bar, `inner` padded to `width`, the bar.
std::string sideLine(const std::string& inner, std::size_t width) { return kV + pad(inner, width) + kV; }

}  // namespace

// Fills the records by number and drops slot 0 at the end, so the caller gets 53 strings with
// record n at index n - 1. The numbers are positions: a line inserted in the middle moves the
// later ones, and the ranges filled by the loops (5 to 13, 20 to 30, 42 to 53) must meet their
// neighbours without gap or overlap. The widest strings have 30 characters.
std::vector<std::string> popAppRecords() {
  std::vector<std::string> r(54);  // r[n] is record n
  r[1] = "1501";
  r[2] = kTL + rep(kH, 20) + kTR;
  r[3] = sideLine("", 20);
  r[4] = kBL + rep(kH, 20) + kBR;
  const char* menu[9] = {
      "  DESK UTILITIES",  "",           " 1  ADDING MACHINE", " 2  CALENDAR", " 3  NOTE PAD", " 4  TYPEWRITER",
      " 5  COMMAND SHELL", " 6  COLORS", " 0  RETURN"};
  // Records 5 to 13. These lines carry no bars of their own and are 18 wide, two less than the
  // inside of the frame. The adding machine line already fills all 18, so longer wording would be
  // cut.
  for (int i = 0; i < 9; ++i) r[5 + i] = pad(menu[i], 18);
  r[14] = pad(" YOUR CHOICE", 16);
  // Adding machine: the tape rows, then the entry line on row 10 and the key chart.
  r[15] = sideLine("", 20);
  r[16] = kTeeL + rep(kH, 20) + kTeeR;
  r[17] = sideLine(" ENTRY / TOTAL", 20);
  r[18] = sideLine("", 20);
  r[19] = kTeeL + rep(kH, 20) + kTeeR;
  const char* keys[11] = {"  +  ADD",           "  -  SUBTRACT", "  *  MULTIPLY", "  /  DIVIDE",
                          "  =  EQUALS",        "  T  TOTAL",    "  S  SUBTOTAL", "  C  CLEAR",
                          "  M  MEMORY RECALL", " ENTER  ADD",   " ESC  MENU"};
  // Records 20 to 30, bars included. One more key needs a larger array and loop and moves the
  // closing line, now record 31, with all that follow it.
  for (int i = 0; i < 11; ++i) r[20 + i] = sideLine(keys[i], 20);
  r[31] = kBL + rep(kH, 20) + kBR;
  // Calendar frame, 30 characters from column 50; the command field sits
  // at column 69 of the notes heading.
  r[32] = kTL + rep(kH, 28) + kTR;
  r[33] = sideLine("", 28);
  // A bar, seven weekdays of 3 characters (21), the thin bar, 6 for MOVE and a bar make 30. The
  // rule below repeats the 21 and the 6, so its junction falls right under the thin bar.
  r[34] = kV + " MO TU WE TH FR SA SU" + kThinV + " MOVE " + kV;
  r[35] = kTeeL + rep(kH, 21) + kTeeUp + rep(kH, 6) + kTeeR;
  // With the left bar in column 50, the 18 characters of the heading cover columns 51 to 68 and
  // the single blank is column 69, the command field. The parts 18, 1 and 9 must add up to the
  // inner 28.
  r[36] = kV + pad(" NOTES  N=EDIT", 18) + " " + pad(" ESC=EXIT", 9) + kV;
  r[37] = kThinTeeL + rep(kThinH, 28) + kThinTeeR;
  r[38] = sideLine("", 28);
  r[39] = kBL + rep(kH, 28) + kBR;
  r[40] = "TYPE EXIT TO RETURN TO PROGRAM";
  r[41] = "";
  // Colour chart at column 59; the two colour fields at columns 64 and 76 of row 4.
  const char* chart[12] = {"   UTILITY COLORS",   "",
                           "FORE:   BACKGND:",    "",
                           " 0 BLACK   8 GRAY",   " 1 BLUE    9 LT BLUE",
                           " 2 GREEN  10 LT GRN", " 3 CYAN   11 LT CYAN",
                           " 4 RED    12 LT RED", " 5 MAGENTA13 PINK",
                           " 6 BROWN  14 YELLOW", " 7 WHITE  15 BRIGHT"};
  for (int i = 0; i < 12; ++i) r[42 + i] = pad(chart[i], 20);
  // Replaces the heading row the loop put in record 44 with one measured for the two fields. From
  // column 59, FORE: ends in column 63 and the padding to 7 leaves 64 and 65 blank; the next 10
  // characters cover 66 to 75, so the second field starts in column 76.
  r[44] = pad(pad("FORE:", 7) + " BACKGND: ", 20);
  // Must come last, because the assignments above use the index as the record number.
  r.erase(r.begin());
  return r;
}

// The notes are returned without padding. The table in dump.cc reads CALENDAR.PAD in records of 28
// bytes, so a longer note would not fit one record.
std::vector<std::string> calendarNotes() {
  return {"CALL OIL SUPPLIER - PRICES", "TRUCK 3 INSPECTION DUE",     "BUDGET LETTERS IN AUGUST",
          "TANK TESTS: COUNTY RD 12",   "OFFICE CLOSED THANKSGIVING", "ORDER NOZZLES .85 80",
          "QUARTERLY TAX RETURN"};
}

// An empty string is a blank line of the help screen. Nothing here checks the 60-character limit,
// and the K-FACT line uses all 60. Keep the comma between two strings: without it the compiler
// joins them into one line and reports no error.
std::vector<std::pair<std::string, std::vector<std::string>>> helpTexts() {
  return {
      {"ACCTVIEW.HLP",
       {"CUSTOMER STATUS INQUIRY",
        "",
        "Shows a customer's open items, balance forward and totals",
        "and projects the next delivery by degree days.",
        "",
        "OUTPUT   S = screen, P = printer.",
        "CUSTOMER Type the customer number, the telephone number as",
        "         it was entered, or the first letters of the name",
        "         (last name first). A name shows a list: move the",
        "         bar with Up, Down, PgUp, PgDn and press ENTER.",
        "         0 leaves the program.",
        "DATES    First and last date of the items to list, MM/DD/YY.",
        "",
        "K-FACT   degree days per gallon from the last two deliveries",
        "PROJ DELV the date the next delivery is due, then the",
        "         degree-day level at which it is due (DD).",
        "",
        "KEYS     ENTER next field   ESC or ^ back   ? this help",
        "         Ctrl-O take a fuel order into the schedule",
        "         Ctrl-P desk utilities (calculator, calendar, notes)",
        "         END leaves the program"}},
      {"DAYSUMM.HLP",
       {"DAILY TRANSACTION REPORT", "", "Lists the transactions of a range of dates.", "",
        "OUTPUT   P = printer, any other letter = screen.", "START    first date of the range, MM/DD/YY.",
        "END      last date of the range.", "LIST     Y = only the customers of a customer list file",
        "         (NAME.SRT: record number, name on each line).", "TYPE     D = every item in detail,",
        "         T = truck loads and deliveries by truck,", "         any other letter = totals only.", "",
        "The totals show receivables, payments, discounts, fuel",
        "and service sales, taxes and gross profit, then the sales", "of every product with its four taxes.", "",
        "KEYS     ENTER next field   ESC back   ? this help"}},
      {"DELVPLAN.HLP",
       {"DELIVERY SCHEDULE", "", "Lists the fuel orders waiting for delivery.", "",
        "CUSTOMER number, telephone or name adds an order for",
        "         that customer; 0 deletes the order on the line;",
        "         ZAP clears the whole schedule; END saves and", "         goes on to the ticket message.",
        "AMOUNT   FILL or the gallons ordered.", "DATE     the delivery date, as you want it printed.",
        "PRICE    the price per gallon quoted, or 0.", "", "PgUp PgDn turn the pages of the list.",
        "TICKET MESSAGE  60 characters printed on every ticket.", "", "Nothing is saved before END."}},
      {"ITEMFIX.HLP",
       {"OPEN ITEM DETAIL EDITOR", "", "Shows open-item records by record number so that single",
        "fields can be corrected.", "", "RECORD   number of the first record to show.",
        "FIELDS   customer, ticket, date, type, amount, truck,",
        "         price, gallons, taxes and cost: type over them;", "         ENTER stores the record.",
        "LIMIT    the item limit of the open-item file.", "LIST     writes the records shown to a text file.", "",
        "KEYS     Up Down move between records, PgUp PgDn page,", "         ESC back, ? this help."}},
      {"GOODSTAB.HLP",
       {"PRODUCT TABLE", "", "One line per product; the code is the item type of its", "sales in the open items.", "",
        "CODE     one character, e.g. I heating oil, K kerosene.", "TAX      Y when state tax applies.",
        "NAME     up to 20 characters, printed in the reports.",
        "RATE 1-4 a fraction of the amount, e.g. .06 for 6 %, or",
        "         an amount per gallon with a G, e.g. .244G.", "LEDGER   general ledger sales account, 1 to 8223.", "",
        "The free line after the last product adds a product.", "KEYS     ENTER next field, ESC back, ? this help,",
        "         END back to the utilities menu."}},
  };
}

}  // namespace qdx::tool
