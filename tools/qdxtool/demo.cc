/*
 * Generates a complete sample installation from a seed and a date and puts it in a directory.
 * runDemo lets writeDemo work in a scratch directory and moves the result over once it is
 * complete. writeDemo first builds everything in one Demo in memory: weather, customers, then each
 * customer's deliveries, payments and charges day by day. Later passes derive carried balances,
 * truck loads, ticket numbers and the split into open items and archive, and depend on that order.
 * Only then are the records written. One Random runs through it all, so an added or dropped draw
 * changes the numbers drawn after it.
 */
#include "tools/qdxtool/demo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "common/datafiles/customer_master.h"
#include "common/datafiles/degree_days.h"
#include "common/datafiles/delivery_schedule.h"
#include "common/datafiles/open_items.h"
#include "common/datafiles/product_table.h"
#include "common/datafiles/service_history.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_file.h"
#include "tools/qdxtool/demo_texts.h"
#include "tools/qdxtool/reindex.h"

namespace qdx::tool {
namespace {

// ---- calendar -------------------------------------------------------------

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int daysFromCivil(int y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the end of a year. For 1970-01-01 this gives y 1969, era 4, yoe 369, doy 306 and doe
  // 135080; 4 * 146097 + 135080 - 719468 is 0.
  y -= m <= 2;
  // Integer division rounds toward zero, so a negative year is shifted by 399 first to land in the
  // right 400-year era.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  // (153 * month + 2) / 5 gives the days before a month counted from March as 0: April, month 1,
  // gives 31, and January, month 10, gives 306.
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Date {
  int y, m, d;
};

// Undoes daysFromCivil with the same March-based year. Day 0 becomes 719468, which is era 4 and
// doe 135080; from that follow yoe 369, doy 306 and mp 10, so the result is 1970, 1, 1.
Date civilFromDays(int z) {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  // Takes out the leap days passed so far before dividing by 365; without that the last days of a
  // long era would be counted into a later year.
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int d = doy - (153 * mp + 2) / 5 + 1;
  const int m = mp + (mp < 10 ? 3 : -9);
  // January and February were counted with the year before, so the calendar year is one higher for
  // them.
  return {yoe + era * 400 + (m <= 2), m, d};
}

// The month must be 1 to 12, as it indexes the table directly. Centuries are leap years only when
// divisible by 400: 2000 has a 29 February, 2100 has not.
int monthLength(int y, int m) {
  static const int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : len[m - 1];
}

// Two digits of any int, made non-negative before printing: 2024 gives "24", 5 gives "05" and -3
// gives "97". Dates and truck numbers both go through here.
std::string two(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", ((v % 100) + 100) % 100);
  return buf;
}

// Month, day and two-digit year, eight characters with the separators: 5 March 2024 is "03/05/24".
// The schedule asks for '-' instead of the slash.
std::string dateText(int day, char sep = '/') {
  Date c = civilFromDays(day);
  return two(c.m) + sep + two(c.d) + sep + two(c.y);
}

int weekday(int day) { return ((day % 7) + 11) % 7; }  // 0 Monday .. 6 Sunday

// ---- deterministic numbers ------------------------------------------------

// splitmix64: the same sequence for a seed on every platform, unlike the
// standard distributions.
struct Random {
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd, so the
  // result can be 0 but never reaches 1.
  double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
  // Both ends are included, so range(3, 9) has seven outcomes. hi must not be below lo.
  int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }
  double between(double lo, double hi) { return lo + (hi - lo) * unit(); }
  // Takes one draw whatever p is. Callers that put it behind && or ?: skip the draw when the first
  // condition decides, and that is part of the number sequence too.
  bool chance(double p) { return unit() < p; }
  template <typename T>
  const T& pick(const std::vector<T>& v) {
    // The list must not be empty: the index range would then end at -1. Repeating an entry in a
    // list raises its odds.
    return v[static_cast<std::size_t>(range(0, static_cast<int>(v.size()) - 1))];
  }
};

// Rounds to the nearest cent, halves away from zero: 7.128 becomes 7.13 and -7.128 becomes -7.13.
// Money passes through here before it is stored or summed, so that totals compare cent for cent.
double cents(double v) { return std::round(v * 100.0) / 100.0; }
double tenths(double v) { return std::round(v * 10.0) / 10.0; }

// ---- the model --------------------------------------------------------------

enum class Fuel { Oil2, Oil1, Kerosene, Diesel };

struct Town {
  std::string city, state, zip, area;
  int truck;
};

// One customer as the simulation sees it. kFactor is degree-days per gallon, and a budget of 0
// means that the customer pays delivery by delivery instead of a fixed monthly amount.
struct Customer {
  bool deleted = false;
  std::string name, street, extraLine, city, state, zip, phone, infoA, infoB, infoC, remark, fuelType;
  int tank = 275, reserve = 50, truck = 1;
  float kFactor = 5.0f, budget = 0.0f;
  Fuel fuel = Fuel::Oil2;
  bool promptPayer = false, latePayer = false, tuneUp = false, contract = false;
  // Day numbers; -1 stands for "not yet", which dateOrBlank turns into a blank date.
  int lastDelivery = -1, lastPayment = -1;
};

// One line of a customer's account or a truck load. The type decides the sign in a balance: a
// payment (P) is stored positive and subtracted, while other types add amount, tax and dieselTax,
// so a discount (A) carries a negative amount. Loads (L) count in no balance.
struct Item {
  bool archived = false;  // moved out of the open items
  int day = 0;
  int order = 1;  // within a day: loads first, then deliveries, then the rest
  // The record number in the customer master, not the customer number; 1 is the header record and
  // is used by truck loads, which belong to no customer.
  int customerRecord = 1;
  std::string ticket;
  char type = 'I';
  double amount = 0;
  int truck = 0;
  // dieselTax also holds the road tax of kerosene deliveries.
  float price = 0, gallons = 0, tax = 0, dieselTax = 0, unitCost = 0, tankLevel = 0;
};

struct HistoryLine {
  int day;
  int customerRecord;
  std::string text;
};

// The state shared by the generating passes and the writers. Days before openStart belong to the
// archive from the outset; later ones are open unless archiveOldestItems marks them.
struct Demo {
  int today = 0, simStart = 0, openStart = 0;
  // Filled for each day from simStart to the end of today's month, which both the simulation and
  // writeDegreeDays rely on.
  std::map<int, int> degreeDays;    // day -> value
  std::vector<Customer> customers;  // customers[0] is customer number 1
  std::vector<Item> items;
  std::vector<HistoryLine> history;
};

const std::vector<std::string> kLastNames = {
    "SMITH",  "SMITHERS", "SMILEY",   "JOHNSON",    "WILLIAMS",  "BROWN",   "JONES",    "MILLER",   "DAVIS",
    "WILSON", "ANDERSON", "TAYLOR",   "THOMAS",     "MOORE",     "MARTIN",  "JACKSON",  "THOMPSON", "WHITE",
    "HARRIS", "CLARK",    "LEWIS",    "ROBINSON",   "WALKER",    "YOUNG",   "ALLEN",    "KING",     "WRIGHT",
    "SCOTT",  "HILL",     "GREEN",    "ADAMS",      "BAKER",     "NELSON",  "CARTER",   "MITCHELL", "ROBERTS",
    "TURNER", "PHILLIPS", "CAMPBELL", "PARKER",     "EVANS",     "EDWARDS", "COLLINS",  "STEWART",  "MORRIS",
    "MURPHY", "COOK",     "ROGERS",   "MORGAN",     "PETERSON",  "COOPER",  "REED",     "BAILEY",   "BELL",
    "KELLY",  "HOWARD",   "WARD",     "RICHARDSON", "WOOD",      "WATSON",  "BROOKS",   "BENNETT",  "GRAY",
    "HUGHES", "PRICE",    "SANDERS",  "FOSTER",     "OUELLETTE", "LAFLEUR", "BOUCHARD", "DUBOIS",   "MACLEOD"};
const std::vector<std::string> kFirstNames = {
    "JOHN",   "MARY",    "ROBERT",  "PATRICIA", "JAMES",   "LINDA",  "WILLIAM", "BARBARA", "RICHARD", "SUSAN",
    "JOSEPH", "DOROTHY", "THOMAS",  "KAREN",    "CHARLES", "NANCY",  "DONALD",  "BETTY",   "GEORGE",  "HELEN",
    "EDWARD", "RUTH",    "FRANK",   "ALICE",    "HENRY",   "JEAN",   "WALTER",  "ANN",     "ARTHUR",  "MARGARET",
    "PAUL",   "CAROL",   "RAYMOND", "JOAN",     "ALBERT",  "ELAINE", "ROGER",   "JUDITH",  "GERALD",  "EILEEN"};
const std::vector<std::string> kStreets = {"MAIN ST",   "ELM ST",    "MAPLE AVE", "RIVER RD", "HILL RD",
                                           "SCHOOL ST", "CHURCH ST", "PARK AVE",  "MILL RD",  "POND RD",
                                           "NORTH RD",  "CENTER ST", "OAK ST",    "BIRCH LN", "LAKE SHORE DR",
                                           "COUNTY RD", "FARM RD",   "HIGH ST",   "BROOK RD", "SUGARHOUSE RD"};
// The last number is the truck serving the town. Two towns share a truck, so their deliveries of a
// day are covered by the same loads. It must be above 0, since makeTruckLoads passes over truck 0.
const std::vector<Town> kTowns = {{"RIVERTON", "VT", "05602", "802", 1},    {"EAST RIVERTON", "VT", "05603", "802", 1},
                                  {"ASHFORD", "VT", "05641", "802", 2},     {"CEDAR HILL", "VT", "05650", "802", 2},
                                  {"MAPLE GROVE", "VT", "05663", "802", 3}, {"STONY BROOK", "VT", "05667", "802", 3},
                                  {"WEST HAVEN", "NH", "03765", "603", 4},  {"PINE RIDGE", "NH", "03770", "603", 4}};
// Three of the nine entries are blank, so about one customer in three has no remark.
const std::vector<std::string> kRemarks = {"",
                                           "",
                                           "",
                                           "GATE CODE 4411",
                                           "DOG IN YARD - CALL FIRST",
                                           "FILL PIPE AT REAR OF HOUSE",
                                           "PLOWED DRIVE ONLY",
                                           "KEY UNDER MAT FOR BURNER",
                                           "SENIOR DISCOUNT"};
// The flag marks a business that takes diesel, which sets its fuel, tank size and taxes in
// makeCustomers.
const std::vector<std::pair<std::string, bool>> kBusinesses = {
    {"RIVERTON HARDWARE INC", false}, {"ST MARY'S PARISH HALL", false}, {"VALLEY VIEW DAIRY FARM", true},
    {"TOWN OF ASHFORD GARAGE", true}, {"CEDAR HILL SCHOOL", false},     {"PINE RIDGE MOTEL", false}};

// Monthly degree-day normals, January first: about 6,000 from September to May.
const int kNormals[12] = {1180, 1000, 850, 520, 230, 40, 5, 15, 120, 420, 720, 1040};

// A heating season runs from September to August and is named after the year it starts in: March
// 2024 and October 2023 both give 2023.
int seasonStartYear(int y, int m) { return m >= 9 ? y : y - 1; }

// ---- generation -----------------------------------------------------------

void makeDegreeDays(Demo& demo, Random& rnd) {
  double factor = 1.0;
  // No real season equals -1, so the first day draws a factor.
  int season = -1;
  for (int day = demo.simStart; day <= demo.today; ++day) {
    Date c = civilFromDays(day);
    int s = seasonStartYear(c.y, c.m);
    if (s != season) {
      season = s;
      // One factor for the whole season makes some winters colder than others; the draw below
      // varies the single days around it.
      factor = rnd.between(0.93, 1.06);
    }
    // Spreads the month's normal evenly over its days: January's 1180 over 31 days is about 38 a
    // day before the variation.
    double base = kNormals[c.m - 1] * factor / monthLength(c.y, c.m);
    double v = base * rnd.between(0.55, 1.45);
    demo.degreeDays[day] = std::clamp(static_cast<int>(std::lround(v)), 0, 150);
  }
  // The days of this month after today are not known yet.
  Date t = civilFromDays(demo.today);
  // The degree-day file is written by whole months, so these days need a value as well.
  for (int d = t.d + 1; d <= monthLength(t.y, t.m); ++d) demo.degreeDays[daysFromCivil(t.y, t.m, d)] = 0;
}

// Draws until the number is new. `used` holds full numbers with the area code, so the same last
// digits may occur in both areas. An area has 9,900 numbers, 0100 to 9999, and the loop needs one
// of them to be free.
std::string phoneNumber(Random& rnd, const std::string& area, std::set<std::string>& used) {
  for (;;) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s-555-%04d", area.c_str(), rnd.range(100, 9999));
    if (used.insert(buf).second) return buf;
  }
}

void makeCustomers(Demo& demo, Random& rnd, int count) {
  std::set<std::string> phones;
  for (int n = 1; n <= count; ++n) {
    Customer c;
    const Town& town = rnd.pick(kTowns);
    c.city = town.city;
    c.state = town.state;
    c.zip = town.zip;
    c.truck = town.truck;
    c.phone = phoneNumber(rnd, town.area, phones);
    c.street = std::to_string(rnd.range(2, 980)) + " " + rnd.pick(kStreets);
    // Customers 7, 32, 57 and so on are businesses. n / 25 then counts 0, 1, 2 and picks the names
    // in turn, so a name comes back after six businesses, at customer 157.
    bool business = n % 25 == 7;
    bool diesel = false;
    if (business) {
      const auto& b = kBusinesses[static_cast<std::size_t>((n / 25) % kBusinesses.size())];
      c.name = b.first;
      diesel = b.second;
    } else {
      c.name = rnd.pick(kLastNames) + ", " + rnd.pick(kFirstNames);
      if (rnd.chance(0.15)) c.name += " & " + rnd.pick(kFirstNames);
    }
    if (rnd.chance(0.08)) c.extraLine = "PO BOX " + std::to_string(rnd.range(1, 400));
    double f = rnd.unit();
    // A diesel business keeps its fuel; of the others 8% get kerosene, 6% #1 oil and the rest #2
    // oil.
    c.fuel = diesel ? Fuel::Diesel : f < 0.08 ? Fuel::Kerosene : f < 0.14 ? Fuel::Oil1 : Fuel::Oil2;
    // In the order of enum Fuel, whose value is the index. The extra[] prices in pricePerGallon
    // follow the same order.
    static const char* fuelNames[] = {"#2 OIL", "#1 OIL", "KEROSENE", "DIESEL"};
    c.fuelType = fuelNames[static_cast<int>(c.fuel)];
    if (business || c.fuel == Fuel::Diesel) {
      c.tank = rnd.chance(0.5) ? 1000 : 550;
    } else if (c.fuel == Fuel::Kerosene) {
      c.tank = 275;
    } else {
      double t = rnd.unit();
      // The limits are cumulative: 60% get 275 gallons, 15% 330, 12% 500, 10% 550 and 3% 1000.
      c.tank = t < 0.6 ? 275 : t < 0.75 ? 330 : t < 0.87 ? 500 : t < 0.97 ? 550 : 1000;
    }
    c.reserve = c.tank <= 275 ? 50 : c.tank <= 330 ? 60 : c.tank <= 550 ? 100 : 200;
    // A lower factor means more gallons for the same cold, so businesses, with at most 4.5, burn
    // more than most homes.
    c.kFactor = static_cast<float>(std::round(rnd.between(business ? 3.0 : 3.5, business ? 4.5 : 9.0) * 100) / 100);
    c.infoA = rnd.chance(0.88) ? "AUTO" : "WILL CALL";
    // Drops the area code: "802-555-0123" becomes "WK 555-0123".
    if (rnd.chance(0.2)) c.infoB = "WK " + c.phone.substr(4);
    static const std::vector<std::string> nozzles = {"NOZ .75 80", "NOZ .85 80", "NOZ 1.0 70", "NOZ .65 60"};
    c.infoC = c.fuel == Fuel::Diesel ? "" : rnd.pick(nozzles);
    c.remark = rnd.pick(kRemarks);
    c.promptPayer = rnd.chance(0.3);
    // Nobody is both a prompt and a late payer; simulateCustomer relies on this when it picks the
    // payment delay.
    c.latePayer = !c.promptPayer && rnd.chance(0.12);
    c.tuneUp = c.fuel != Fuel::Diesel && rnd.chance(0.45);
    c.contract = c.fuel != Fuel::Diesel && rnd.chance(0.3);
    if (!business && c.fuel == Fuel::Oil2 && rnd.chance(0.22)) {
      double seasonGallons = 6000.0 / c.kFactor;
      // A tenth of a season's expected cost, rounded to 5 dollars. With a kFactor of 5.5, 6000
      // degree-days take about 1091 gallons; at 3.50 that is about 3818, a tenth is 382, and the
      // payment becomes 380.
      c.budget = static_cast<float>(std::round(seasonGallons * 3.5 / 10 / 5) * 5);
    }
    demo.customers.push_back(c);
  }
  // A customer deleted by the maintenance program: its record is blank.
  if (count >= 17) {
    Customer deleted;
    deleted.deleted = true;
    // Replaced only after all customers are drawn, so the others stay the same. The number stays
    // in use: later customers keep their place, and simulateCustomer and the list writers skip
    // this one by its flag.
    demo.customers[16] = deleted;
  }
  // Two customers of the same name.
  if (count >= 40) demo.customers[39].name = demo.customers[11].name;
}

// The price rises 12 cents with each season after the first simulated one, by 20 cents from
// December to February and by 10 in November and March. The sum is cut to whole cents and 0.9 cent
// is added, so prices end in 9 mills.
float pricePerGallon(Demo& demo, int day, Fuel fuel) {
  Date c = civilFromDays(day);
  int seasonsIn = seasonStartYear(c.y, c.m) - seasonStartYear(civilFromDays(demo.simStart).y, 9);
  double winter = (c.m == 12 || c.m <= 2) ? 0.20 : (c.m == 11 || c.m == 3) ? 0.10 : 0.0;
  double base = 3.09 + 0.12 * seasonsIn + winter;
  static const double extra[] = {0.0, 0.40, 0.90, 0.30};
  double p = std::floor((base + extra[static_cast<int>(fuel)]) * 100) / 100 + 0.009;
  return static_cast<float>(p);
}

// The letters are the product codes that writeProducts stores, so a delivery can be looked up in
// the product table. #2 oil takes the default.
char itemTypeFor(Fuel fuel) {
  switch (fuel) {
    case Fuel::Oil1:
      return 'O';
    case Fuel::Kerosene:
      return 'K';
    case Fuel::Diesel:
      return 'D';
    default:
      return 'I';
  }
}

// The product table rates the items' taxes are computed with.
const char* kOilTax = ".02";
const char* kKeroseneRoadTax = ".10G";
const char* kDieselTax = ".244G";
const char* kServiceTax = ".06";

// Customer 1 as a fleet account: `vehicles` diesel tickets each working
// day, the month's fuel paid on the 10th of the next.
void simulateFleet(Demo& demo, Random& rnd, int vehicles) {
  // Overwrites the household made by makeCustomers but keeps its address, phone and truck.
  // Tune-up, contract and budget are cleared because this function simulates none of them.
  Customer& c = demo.customers[0];
  c.name = "RIVERTON TRANSIT CO";
  c.fuel = Fuel::Diesel;
  c.fuelType = "DIESEL";
  c.tank = 1000;
  c.reserve = 200;
  c.budget = 0.0f;
  c.infoA = "AUTO";
  c.infoC = "";
  c.tuneUp = c.contract = false;
  const int record = customerRecordNumber(1);
  double owed = 0;
  for (int day = demo.simStart; day < demo.today; ++day) {
    Date d = civilFromDays(day);
    // Tested before the day's tickets are added, so a payment on the 10th clears what was
    // delivered through the 9th. What comes after the last payment stays owed.
    if (d.d == 10 && owed > 0) {
      Item p;
      p.day = day;
      p.order = 2;
      p.customerRecord = record;
      p.type = 'P';
      p.amount = cents(owed);
      p.ticket = "EFT " + std::to_string(rnd.range(1000, 9999));
      demo.items.push_back(p);
      c.lastPayment = day;
      owed = 0;
    }
    if (weekday(day) >= 5) continue;
    for (int v = 0; v < vehicles; ++v) {
      Item it;
      it.day = day;
      it.customerRecord = record;
      it.type = 'D';
      it.gallons = static_cast<float>(tenths(rnd.between(15.0, 45.0)));
      it.price = pricePerGallon(demo, day, Fuel::Diesel);
      it.amount = cents(static_cast<double>(it.gallons) * it.price);
      it.truck = c.truck;
      it.dieselTax = static_cast<float>(cents(taxFor(kDieselTax, it.gallons, it.amount)));
      it.unitCost = static_cast<float>(std::round((it.price - rnd.between(0.75, 0.95)) * 1000) / 1000);
      demo.items.push_back(it);
      owed += it.amount + it.dieselTax;
      c.lastDelivery = day;
    }
  }
}

// Walks one customer through the days from simStart to today. `burned` is the fuel used since the
// last fill; when it reaches `trigger`, a delivery is made and, unless the customer is on a
// budget, a payment falls due later. Deliveries alone create dues; service, contract and finance
// charges stay in the balance.
void simulateCustomer(Demo& demo, Random& rnd, int number) {
  Customer& c = demo.customers[static_cast<std::size_t>(number - 1)];
  if (c.deleted) return;
  int record = customerRecordNumber(number);
  double usable = c.tank - c.reserve;
  double burned = rnd.between(0.0, 0.6) * usable;
  // A fill is due when 59.5% to 70% of the usable fuel is gone. A 275-gallon tank with a reserve
  // of 50 has 225 usable, so that is after 134 to 157.5 gallons. A new limit is drawn after each
  // fill.
  double trigger = 0.7 * usable * rnd.between(0.85, 1.0);
  double dieselPerDay = rnd.between(3.0, 8.0);
  struct Due {
    int day;
    double amount;
    int deliveredOn;
    float gallons;
  };
  std::vector<Due> dues;
  int tuneUpDay = rnd.range(0, 60);
  int contractDay = rnd.range(5, 25);
  for (int day = demo.simStart; day <= demo.today; ++day) {
    Date d = civilFromDays(day);
    // Diesel use does not depend on the weather. For heating fuel, 38 degree-days at a kFactor of
    // 5 are 7.6 gallons.
    burned += c.fuel == Fuel::Diesel ? dieselPerDay : demo.degreeDays[day] / c.kFactor;
    if (burned >= trigger && weekday(day) != 6 && day < demo.today) {
      Item it;
      it.day = day;
      it.customerRecord = record;
      it.type = itemTypeFor(c.fuel);
      // usable + reserve is the tank size, so a fill stops 5 gallons short of it: at most 270
      // gallons go into a 275-gallon tank.
      it.gallons = static_cast<float>(tenths(std::min(burned, usable + c.reserve - 5.0)));
      it.price = pricePerGallon(demo, day, c.fuel);
      it.amount = cents(static_cast<double>(it.gallons) * it.price);
      it.truck = c.truck;
      it.tax = static_cast<float>(cents(taxFor(c.fuel == Fuel::Diesel ? "" : kOilTax, it.gallons, it.amount)));
      if (c.fuel == Fuel::Diesel) it.dieselTax = static_cast<float>(cents(taxFor(kDieselTax, it.gallons, it.amount)));
      if (c.fuel == Fuel::Kerosene)
        it.dieselTax = static_cast<float>(cents(taxFor(kKeroseneRoadTax, it.gallons, it.amount)));
      // Some kerosene and diesel tickets carry no cost: the header's defaults apply.
      bool defaultCost = (c.fuel == Fuel::Kerosene || c.fuel == Fuel::Diesel) && rnd.chance(0.3);
      it.unitCost =
          defaultCost ? 0.0f : static_cast<float>(std::round((it.price - rnd.between(0.75, 0.95)) * 1000) / 1000);
      // The level found before the fill, lowered by a fifth of the reserve and never below 0: a
      // 275-gallon tank with 150 burned and a reserve of 50 shows 115.
      it.tankLevel = static_cast<float>(tenths(std::max(0.0, c.tank - burned - c.reserve * 0.2)));
      demo.items.push_back(it);
      c.lastDelivery = day;
      double due = it.amount + it.tax + it.dieselTax;
      if (c.budget <= 0) {
        // At least three days pass before a payment, so a due day still lies ahead and the
        // equality test below meets it once. Dues falling after today are never reached and remain
        // owed.
        int delay = c.promptPayer ? rnd.range(3, 9) : c.latePayer ? rnd.range(40, 95) : rnd.range(12, 40);
        dues.push_back({day + delay, due, day, it.gallons});
      }
      burned = 0;
      trigger = 0.7 * usable * rnd.between(0.85, 1.0);
    }
    // Budget customers pay the same amount in ten months, September to June.
    if (c.budget > 0 && d.d == 10 && d.m != 7 && d.m != 8) {
      Item p;
      p.day = day;
      p.order = 2;
      p.customerRecord = record;
      p.type = 'P';
      p.amount = c.budget;
      p.ticket = "CK " + std::to_string(rnd.range(1000, 9999));
      demo.items.push_back(p);
      c.lastPayment = day;
    }
    for (auto it = dues.begin(); it != dues.end();) {
      if (it->day != day) {
        ++it;
        continue;
      }
      Item p;
      p.day = day;
      p.order = 2;
      p.customerRecord = record;
      p.type = 'P';
      // A late payer sends only half in three cases of ten. The due is erased all the same, so the
      // other half stays in the balance but is neither paid later nor counted for finance charges.
      p.amount = cents(c.latePayer && rnd.chance(0.3) ? it->amount * 0.5 : it->amount);
      p.ticket = "CK " + std::to_string(rnd.range(1000, 9999));
      demo.items.push_back(p);
      c.lastPayment = day;
      // Prompt payers pay within nine days, so they get this discount of 5 cents a gallon: 150
      // gallons give -7.50. It is negative because balances add it like a charge.
      if (c.promptPayer && day - it->deliveredOn <= 10) {
        Item a = p;
        a.type = 'A';
        a.ticket = "DISCOUNT";
        a.amount = -cents(it->gallons * 0.05);
        demo.items.push_back(a);
      }
      it = dues.erase(it);
    }
    // Finance charge on what has been owed for more than 30 days.
    if (c.latePayer && d.d == 25) {
      double overdue = 0;
      for (const Due& due : dues)
        if (due.deliveredOn < day - 30) overdue += due.amount;
      if (overdue > 50) {
        Item f;
        f.day = day;
        f.order = 2;
        f.customerRecord = record;
        f.type = 'F';
        f.amount = cents(overdue * 0.015);
        demo.items.push_back(f);
      }
    }
    // Service: the yearly tune-up from mid August, the contract in September, no-heat calls in winter.
    bool tuneUpToday = c.tuneUp && day == daysFromCivil(d.y, 8, 15) + tuneUpDay;
    if (tuneUpToday || ((d.m >= 11 || d.m <= 3) && rnd.chance(1.0 / 500))) {
      Item s;
      s.day = day;
      s.order = 2;
      s.customerRecord = record;
      s.type = 'S';
      s.truck = 0;
      s.amount = tuneUpToday ? 165.0 : cents(rnd.between(85, 260));
      s.tax = static_cast<float>(cents(taxFor(kServiceTax, 0, s.amount)));
      demo.items.push_back(s);
      static const std::vector<std::string> calls = {
          "NO HEAT - REPLACED NOZZLE & FILTER", "NO HEAT - RESET BURNER, BLED LINE",
          "REPLACED IGNITION TRANSFORMER",      "REPLACED PUMP COUPLING",
          "NO HEAT - CLEARED FROZEN OIL LINE",  "REPLACED CAD CELL EYE"};
      demo.history.push_back({day, record, tuneUpToday ? "ANNUAL BURNER TUNE-UP & CLEANING" : rnd.pick(calls)});
    }
    if (c.contract && d.m == 9 && d.d == contractDay) {
      Item k;
      k.day = day;
      k.order = 2;
      k.customerRecord = record;
      k.type = 'C';
      k.amount = 189.0;
      demo.items.push_back(k);
      demo.history.push_back({day, record, "SERVICE CONTRACT RENEWED"});
    }
  }
}

// One load per truck and day that covers the day's deliveries, in loads of
// at most 2,800 gallons.
void makeTruckLoads(Demo& demo) {
  std::map<std::pair<int, int>, double> delivered;
  for (const Item& it : demo.items)
    if (it.truck > 0 && it.gallons > 0 && it.type != 'P' && it.type != 'S') delivered[{it.day, it.truck}] += it.gallons;
  for (const auto& [key, gallons] : delivered) {
    // Adds 150 gallons to spare and rounds up to full hundreds: 3,000 delivered gives 3,150, so
    // 3,200 are loaded as one load of 2,800 and one of 400.
    double need = std::ceil((gallons + 150) / 100) * 100;
    while (need > 0) {
      Item load;
      load.day = key.first;
      // Sorts the load ahead of the day's deliveries in numberTickets.
      load.order = 0;
      load.customerRecord = 1;
      load.type = 'L';
      load.truck = key.second;
      load.gallons = static_cast<float>(std::min(need, 2800.0));
      load.ticket = "LOAD";
      demo.items.push_back(load);
      need -= 2800;
    }
  }
}

// The archived season's unpaid remainder, carried into the open items as
// one balance entry (type B) on the first open day.
void carryArchivedBalances(Demo& demo) {
  std::map<int, double> owed;
  for (const Item& it : demo.items) {
    if (it.day >= demo.openStart || it.type == 'L') continue;
    // The same signs as in writeCustomers, so that the carried entry stands for exactly what the
    // archived items left owing.
    owed[it.customerRecord] += it.type == 'P' ? -it.amount : it.amount + it.tax + it.dieselTax;
  }
  for (const auto& [record, amount] : owed) {
    // Less than half a cent is only a rest of floating-point sums; a settled customer gets no
    // entry. A credit is carried as a negative amount.
    if (std::fabs(amount) < 0.005) continue;
    Item b;
    b.day = demo.openStart;
    b.order = 0;
    b.customerRecord = record;
    b.type = 'B';
    b.ticket = "BAL FWD";
    b.amount = cents(amount);
    b.tankLevel = static_cast<float>(cents(amount));
    demo.items.push_back(b);
  }
}

// Simulation appended the items customer by customer; sorting them by day lets invoice numbers
// rise with the date. Payments, discounts, loads and carried balances already have a ticket text
// and use up no number. archiveOldestItems and writeItems depend on this order.
void numberTickets(Demo& demo, Random& rnd) {
  std::stable_sort(demo.items.begin(), demo.items.end(),
                   [](const Item& a, const Item& b) { return a.day != b.day ? a.day < b.day : a.order < b.order; });
  int invoice = 104001 + rnd.range(0, 500);
  for (Item& it : demo.items)
    if (it.ticket.empty()) it.ticket = std::to_string(invoice++);
}

// Newest first, every item past `limit` open items, and every customer's
// item past the 256 its link record holds, moves to the archive. Truck
// loads are not linked and count only against the limit.
void archiveOldestItems(Demo& demo, int limit) {
  std::map<int, int> linked;
  int open = 0;
  // Walks from the newest end, so the items must already be sorted. A full customer does not stop
  // the walk: older items of other customers can still stay open.
  for (auto it = demo.items.rbegin(); it != demo.items.rend(); ++it) {
    if (it->day < demo.openStart) continue;
    bool full = open >= limit || (it->type != 'L' && linked[it->customerRecord] >= kLinkSlotCount);
    if (full) {
      it->archived = true;
      continue;
    }
    ++open;
    if (it->type != 'L') ++linked[it->customerRecord];
  }
}

bool isOpen(const Demo& demo, const Item& it) { return !it.archived && it.day >= demo.openStart; }

// ---- writing ----------------------------------------------------------------

constexpr int kChannel = 1;
constexpr int kSecond = 2;

void writeControl(Context& cx) {
  openRecordFile(cx, kChannel, "CONTROL.QDX", 64);
  // One field spans the whole 64-byte record, so each text is a record of its own.
  Field whole;
  defineLayout(cx, kChannel, {{64, &whole}});
  const char* records[] = {"  1401", "NORTHFIELD FUEL & HEATING CO.", "148 MILL STREET, RIVERTON VT 05602",
                           "TEL 802-555-0100", "DEALER NO. 4471"};
  for (int r = 0; r < 5; ++r) {
    whole.set(records[r]);
    writeRecord(cx, kChannel, r + 1);
  }
  closeFile(cx, kChannel);
}

std::string dateOrBlank(int day) { return day < 0 ? std::string(8, ' ') : dateText(day); }

void writeCustomers(Context& cx, Demo& demo) {
  openCustomerMaster(cx, kChannel, FilePlace::CurrentDirectory);
  openCustomerAnnex(cx, kSecond, FilePlace::CurrentDirectory);
  CustomerMasterHeader h = defineCustomerMasterHeader(cx, kChannel);
  Field tail;
  // Passes over the first 226 bytes and names the last 30 of the 256-byte header, so that they are
  // set as well.
  defineLayout(cx, kChannel, {{226, nullptr}, {30, &tail}});
  h.leading.set("");
  h.ticketMessage.set("THANK YOU - PLEASE PAY WITHIN 30 DAYS OF DELIVERY");
  tail.set("");
  writeRecord(cx, kChannel, 1);
  writeRecord(cx, kSecond, 1);

  std::map<int, double> balances;
  for (const Item& it : demo.items) {
    if (!isOpen(demo, it) || it.type == 'L') continue;
    // Rounding after each item keeps small binary errors from adding up. The total covers open
    // items only, as it must: the integrity check compares the annex text with the customer's open
    // items.
    balances[it.customerRecord] =
        cents(balances[it.customerRecord] + (it.type == 'P' ? -it.amount : it.amount + it.tax + it.dieselTax));
  }

  CustomerMasterRecord m = defineCustomerMasterRecord(cx, kChannel);
  CustomerAnnexRecord a = defineCustomerAnnexRecord(cx, kSecond);
  for (std::size_t i = 0; i < demo.customers.size(); ++i) {
    const Customer& c = demo.customers[i];
    int record = customerRecordNumber(static_cast<int>(i) + 1);
    m.infoA.set(c.infoA);
    m.infoB.set(c.infoB);
    // The blank Customer still has the default tank, reserve and kFactor, so a deleted record
    // needs zeros put in explicitly.
    m.tankSize.setInt16(static_cast<std::int16_t>(c.deleted ? 0 : c.tank));
    m.reserve.setInt16(static_cast<std::int16_t>(c.deleted ? 0 : c.reserve));
    m.name.set(c.name);
    m.street.set(c.street);
    m.extraLine.set(c.extraLine);
    m.city.set(c.city);
    m.state.set(c.state);
    m.zip.set(c.zip);
    m.phone.set(c.phone);
    m.infoC.set(c.infoC);
    m.remark.set(c.remark);
    m.kFactor.setSingle(cx, c.deleted ? 0.0f : c.kFactor);
    m.lastDelivery.set(dateOrBlank(c.lastDelivery));
    m.lastPayment.set(dateOrBlank(c.lastPayment));
    m.extraInt1.setInt16(0);
    m.extraInt2.setInt16(0);
    m.extraInt3.setInt16(0);
    m.fuelType.set(c.fuelType);
    m.budget.setSingle(cx, c.budget);
    writeRecord(cx, kChannel, record);

    a.balanceText.set(c.deleted ? "" : formatBalanceText(balances[record]));
    a.annexText1.set("");
    a.annexText2.set("");
    a.annexText3.set("");
    a.annexText4.set("");
    a.annexText5.set("");
    writeRecord(cx, kSecond, record);
  }
  closeFile(cx, kChannel);
  closeFile(cx, kSecond);
}

// Sets every field of the record, the blank ones included, so nothing of the item written before
// can remain. It serves open items and archive alike, which share one record layout.
void setItem(Context& cx, const OpenItemRecord& r, const Item& it) {
  r.customerRecord.setInt16(static_cast<std::int16_t>(it.customerRecord));
  r.extra1.set("");
  r.ticket.set(it.ticket);
  r.date.set(dateText(it.day));
  r.type.set(std::string(1, it.type));
  r.amount.setDouble(cx, it.amount);
  r.truck.set(two(it.truck));
  r.price.setSingle(cx, it.price);
  r.gallons.setSingle(cx, it.gallons);
  r.tax.setSingle(cx, it.tax);
  r.dieselTax.setSingle(cx, it.dieselTax);
  r.unitCost.setSingle(cx, it.unitCost);
  r.tankLevel.setSingle(cx, it.tankLevel);
  r.extra2.set("");
}

// Item record 8224 is stored in a link slot as two blanks, which read as
// an empty slot: the record can never be linked. A truck load (never
// linked) takes that record, the next load of the file moved forward.
constexpr int kUnlinkableRecord = 0x2020;

void keepUnlinkableRecordForALoad(Demo& demo) {
  // Counts as writeItems does: the header is record 1 and the first open item is record 2. A
  // change to one numbering must be made in the other.
  int record = 2;
  for (std::size_t i = 0; i < demo.items.size(); ++i) {
    if (!isOpen(demo, demo.items[i])) continue;
    if (record++ != kUnlinkableRecord) continue;
    for (std::size_t j = i; j < demo.items.size(); ++j)
      if (isOpen(demo, demo.items[j]) && demo.items[j].type == 'L') {
        // Puts item j in place i and moves the items between one place down, their order kept. If
        // the item at i is itself a load, j equals i and nothing moves.
        std::rotate(demo.items.begin() + static_cast<std::ptrdiff_t>(i),
                    demo.items.begin() + static_cast<std::ptrdiff_t>(j),
                    demo.items.begin() + static_cast<std::ptrdiff_t>(j) + 1);
        break;
      }
    return;
  }
}

void writeItems(Context& cx, Demo& demo) {
  keepUnlinkableRecordForALoad(demo);
  openOpenItems(cx, kChannel, FilePlace::CurrentDirectory);
  openArchive(cx, kSecond, FilePlace::CurrentDirectory);
  OpenItemHeader h = defineOpenItemHeader(cx, kChannel);
  setItemLimit(h, 30000);
  h.defaultCostK.setDouble(cx, 2.95);
  h.defaultCostOther.setSingle(cx, 2.45f);
  h.defaultCostD.setSingle(cx, 2.65f);
  writeRecord(cx, kChannel, 1);
  Field reserved;
  defineLayout(cx, kSecond, {{64, &reserved}});
  reserved.set("");
  writeRecord(cx, kSecond, 1);

  OpenItemRecord open = defineOpenItemRecord(cx, kChannel);
  OpenItemRecord archived = defineOpenItemRecord(cx, kSecond);
  std::map<int, std::vector<int>> links;
  // Both files begin with a header record and are numbered separately. Only open numbers go into
  // `links`, and only for types other than L.
  int nextOpen = 2, nextArchived = 2;
  for (const Item& it : demo.items) {
    if (!isOpen(demo, it)) {
      setItem(cx, archived, it);
      writeRecord(cx, kSecond, nextArchived++);
    } else {
      setItem(cx, open, it);
      writeRecord(cx, kChannel, nextOpen);
      if (it.type != 'L') links[it.customerRecord].push_back(nextOpen);
      ++nextOpen;
    }
  }
  closeFile(cx, kChannel);
  closeFile(cx, kSecond);

  openItemLinks(cx, kChannel, FilePlace::CurrentDirectory);
  int last = customerRecordNumber(static_cast<int>(demo.customers.size()));
  // Writes a link record for each record number up to the last customer, the header's number and
  // customers without items included; those get empty slots.
  for (int r = 1; r <= last; ++r) {
    LinkSlots slots;
    const std::vector<int>& own = links[r];
    // A customer's 256 slots: the posting programs move the oldest items
    // to the archive before they fill up, so only the newest are kept here.
    std::size_t from = own.size() > kLinkSlotCount ? own.size() - kLinkSlotCount : 0;
    for (std::size_t i = from; i < own.size(); ++i) slots.slot[static_cast<int>(i - from) + 1] = own[i];
    writeLinks(cx, kChannel, r, slots);
  }
  closeFile(cx, kChannel);
}

void writeSchedule(Context& cx, Demo& demo, Random& rnd) {
  openSchedule(cx, kChannel, FilePlace::CurrentDirectory);
  std::vector<int> candidates;
  for (std::size_t i = 0; i < demo.customers.size(); ++i)
    if (!demo.customers[i].deleted && demo.customers[i].infoA == "WILL CALL")
      candidates.push_back(static_cast<int>(i) + 1);
  // With fewer than six will-call customers, every seventh customer starting with number 1 is
  // taken until there are six or the list ends. At most seven orders are written.
  for (std::size_t i = 0; candidates.size() < 6 && i < demo.customers.size(); i += 7)
    if (!demo.customers[i].deleted) candidates.push_back(static_cast<int>(i) + 1);
  int orders = std::min<int>(static_cast<int>(candidates.size()), 7);
  for (int i = 0; i < orders; ++i) {
    int number = candidates[static_cast<std::size_t>(i)];
    const Customer& c = demo.customers[static_cast<std::size_t>(number - 1)];
    ScheduledOrder o;
    o.customerRecord = customerRecordNumber(number);
    o.scheduleDate = dateText(demo.today - rnd.range(0, 3), '-');
    // Either a fill or 100, 150 or 200 gallons.
    o.orderedAmount = rnd.chance(0.6) ? "FILL" : std::to_string(rnd.range(1, 3) * 50 + 50);
    o.quotedPrice = rnd.chance(0.5) ? pricePerGallon(demo, demo.today, c.fuel) : 0.0f;
    appendOrder(cx, kChannel, o);
  }
  closeFile(cx, kChannel);
}

void writeProducts(Context& cx) {
  struct Product {
    const char* code;
    const char* taxable;
    const char* name;
    const char* rate1;
    int ledger;
    // The rates are the constants used for the items' taxes, so changing one changes table and
    // items together. rate2 is the one that goes into an item's dieselTax. Loads, payments and
    // discounts have no product entry.
    const char* rate2;
  } products[] = {
      {"I", "Y", "#2 HEATING OIL", kOilTax, 601, ""},
      {"O", "Y", "#1 FUEL OIL", kOilTax, 602, ""},
      {"K", "Y", "KEROSENE", kOilTax, 603, kKeroseneRoadTax},
      {"D", "N", "DIESEL FUEL", "", 604, kDieselTax},
      {"S", "Y", "SERVICE & REPAIRS", kServiceTax, 610, ""},
      {"C", "N", "SERVICE CONTRACT", "", 611, ""},
      {"F", "N", "FINANCE CHARGE", "", 620, ""},
      {"B", "N", "BALANCE FORWARD", "", 690, ""},
  };
  openProductTable(cx, kChannel);
  ProductRecord p = defineProductRecord(cx, kChannel);
  Field unused;
  // The first 56 bytes are the product fields; the remaining 8 are named here so that they can be
  // blanked.
  defineLayout(cx, kChannel, {{56, nullptr}, {8, &unused}});
  int r = 1;
  for (const Product& x : products) {
    p.productCode.set(x.code);
    p.stateTaxable.set(x.taxable);
    p.productName.set(x.name);
    p.taxRate1.set(x.rate1);
    p.ledgerCode.setInt16(static_cast<std::int16_t>(x.ledger));
    p.taxRate2.set(x.rate2);
    p.taxRate3.set("");
    p.taxRate4.set("");
    unused.set("");
    writeRecord(cx, kChannel, r++);
  }
  closeFile(cx, kChannel);
}

void writeDegreeDays(Context& cx, Demo& demo) {
  openDegreeDays(cx, kChannel);
  Date first = civilFromDays(demo.simStart), last = civilFromDays(demo.today);
  // Steps by calendar month and turns December into January of the next year. The month of today
  // is included in full, its later days holding the zeros from makeDegreeDays.
  for (int y = first.y, m = first.m; y < last.y || (y == last.y && m <= last.m);) {
    std::vector<int> values;
    for (int d = 1; d <= monthLength(y, m); ++d) values.push_back(demo.degreeDays[daysFromCivil(y, m, d)]);
    writeMonthDegreeDays(cx, kChannel, recordForMonth(y % 100, m), values);
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
  closeFile(cx, kChannel);
}

void writeHistory(Context& cx, Demo& demo) {
  // Lines were collected customer by customer; the file runs by date, and the stable sort keeps
  // customers in number order within a day.
  std::stable_sort(demo.history.begin(), demo.history.end(),
                   [](const HistoryLine& a, const HistoryLine& b) { return a.day < b.day; });
  openServiceHistory(cx, kChannel);
  SalesHistoryHeader h = defineSalesHistoryHeader(cx, kChannel);
  Field headerRest, entryTail;
  defineLayout(cx, kChannel, {{2, nullptr}, {62, &headerRest}});
  defineLayout(cx, kChannel, {{50, nullptr}, {14, &entryTail}});
  // Entries start at record 2, so the last one is the count plus 1: ten lines end at record 11,
  // and an empty history leaves 1, the header itself.
  h.lastHistoryRecord.setInt16(static_cast<std::int16_t>(demo.history.size() + 1));
  headerRest.set("");
  writeRecord(cx, kChannel, 1);
  SalesHistoryEntry e = defineSalesHistoryEntry(cx, kChannel);
  int r = 2;
  for (const HistoryLine& line : demo.history) {
    e.customerRecord.setInt16(static_cast<std::int16_t>(line.customerRecord));
    e.serviceDate.set(dateText(line.day));
    e.serviceText.set(line.text);
    entryTail.set("");
    writeRecord(cx, kChannel, r++);
  }
  closeFile(cx, kChannel);
}

// Writes one fixed-length record per line, starting at record 1 without a header.
void writeTextRecords(Context& cx, const std::string& name, int length, const std::vector<std::string>& lines) {
  openRecordFile(cx, kChannel, name, length);
  Field whole;
  defineLayout(cx, kChannel, {{length, &whole}});
  int r = 1;
  for (const std::string& line : lines) {
    whole.set(line);
    writeRecord(cx, kChannel, r++);
  }
  closeFile(cx, kChannel);
}

void writeTextFiles(Context& cx, Demo& demo) {
  for (const auto& [name, lines] : helpTexts()) {
    openTextOutput(cx, kChannel, name);
    for (const std::string& line : lines) writeLine(cx, kChannel, line);
    closeFile(cx, kChannel);
  }
  // The daily report's default customer list: every tenth customer.
  openTextOutput(cx, kChannel, "CUSTOMER.SRT");
  for (std::size_t i = 0; i < demo.customers.size(); i += 10) {
    if (demo.customers[i].deleted) continue;
    // Record number and quoted name, as in 2,"SMITH, JOHN" for a record number of 2; the quotes
    // are needed because household names contain a comma.
    writeLine(cx, kChannel,
              std::to_string(customerRecordNumber(static_cast<int>(i) + 1)) + ",\"" + demo.customers[i].name + "\"");
  }
  closeFile(cx, kChannel);
}

}  // namespace

// Accepts MM/DD/YYYY only. The length is tested first, so the indexes below stay inside the text,
// and `options` is changed only when the whole date holds.
bool parseToday(const std::string& text, DemoOptions& options) {
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return false;
  for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
    if (text[i] < '0' || text[i] > '9') return false;
  int m = std::atoi(text.substr(0, 2).c_str()), d = std::atoi(text.substr(3, 2).c_str()),
      y = std::atoi(text.substr(6, 4).c_str());
  // The 98 years allowed have different last two digits, so a two-digit year in the files is not
  // ambiguous among them. The month is tested before monthLength uses it as an index: 02/29/2024
  // passes, 02/29/2023 does not.
  if (y < 1982 || y > 2079 || m < 1 || m > 12 || d < 1 || d > monthLength(y, m)) return false;
  options.year = y;
  options.month = m;
  options.day = d;
  return true;
}

void writeDemo(ToolSession& session, const DemoOptions& options) {
  Context& cx = session.cx;
  Random rnd{options.seed};
  Demo demo;
  demo.today = daysFromCivil(options.year, options.month, options.day);
  int season = seasonStartYear(options.year, options.month);
  // For 03/15/2024 the season is 2023: open items start on 09/01/2022 and the simulation on
  // 09/01/2021, so one full season goes to the archive.
  demo.openStart = daysFromCivil(season - 1, 9, 1);
  demo.simStart = daysFromCivil(season - 2, 9, 1);
  makeDegreeDays(demo, rnd);
  makeCustomers(demo, rnd, options.customers);
  for (int n = 1; n <= options.customers; ++n) {
    if (n == 1 && options.fleetVehicles > 0)
      simulateFleet(demo, rnd, options.fleetVehicles);
    else
      simulateCustomer(demo, rnd, n);
  }
  // The order matters from here on. Balances and loads must exist before the items are sorted and
  // numbered, and the items must be sorted before the oldest can be archived.
  carryArchivedBalances(demo);
  makeTruckLoads(demo);
  numberTickets(demo, rnd);
  // Without a requested limit, one item more than the file can hold may stay open. That extra item
  // makes the test below fail with an error instead of quietly archiving the surplus.
  archiveOldestItems(demo, options.items > 0 ? options.items : kMaxOpenItems + 1);
  std::size_t open = 0;
  for (const Item& it : demo.items) open += isOpen(demo, it);
  if (open > static_cast<std::size_t>(kMaxOpenItems))
    throw ToolError("too many items for the open-item file; ask for fewer customers or use --items");

  session.currentFile = "CONTROL.QDX";
  writeControl(cx);
  session.currentFile = kCustomerMasterFile;
  writeCustomers(cx, demo);
  session.currentFile = kOpenItemFile;
  writeItems(cx, demo);
  session.currentFile = kScheduleFile;
  writeSchedule(cx, demo, rnd);
  session.currentFile = kProductTableFile;
  writeProducts(cx);
  session.currentFile = kDegreeDayFile;
  writeDegreeDays(cx, demo);
  session.currentFile = kServiceHistoryFile;
  writeHistory(cx, demo);
  session.currentFile = "POPAPP.exe";
  writeTextRecords(cx, "POPAPP.exe", 32, popAppRecords());
  session.currentFile = "CALENDAR.PAD";
  writeTextRecords(cx, "CALENDAR.PAD", 28, calendarNotes());
  writeTextFiles(cx, demo);
  // Comes last because it needs the finished data files; the writers above store no index.
  rebuildIndexes(session);
}

// Builds the installation beside the target and moves it in when done, so a failure while
// generating leaves the target as it was. The parent directory must exist; the target itself may
// be new.
void runDemo(const std::string& dir, const DemoOptions& options) {
  namespace fs = std::filesystem;
  fs::path target = fs::absolute(dir).lexically_normal();
  // A path ending in a slash has an empty last part after normalizing; the scratch name below
  // needs the real one.
  if (target.filename().empty()) target = target.parent_path();
  fs::path parent = target.parent_path();
  std::error_code ec;
  if (!fs::is_directory(parent, ec)) throw ToolError(parent.string() + ": no such directory");
  if (fs::exists(target, ec) && !fs::is_directory(target, ec)) throw ToolError(target.string() + ": not a directory");
  // Lies in the target's parent so that the files can normally be renamed into place; a rename
  // does not work across file systems.
  std::string scratch = (parent / ("." + target.filename().string() + ".qdxtool-XXXXXX")).string();
  // mkdtemp replaces the X's in the string itself, so `scratch` holds the real name afterwards.
  if (!mkdtemp(scratch.data())) throw ToolError(parent.string() + ": cannot create a scratch directory there");
  try {
    {
      ToolSession session;
      // The writers open their files in the current directory. This inner block ends the session
      // and the stay in the scratch directory before the files are moved.
      InDirectory in(scratch);
      writeDemo(session, options);
    }
    fs::create_directories(target);
    for (const auto& entry : fs::directory_iterator(scratch))
      fs::rename(entry.path(), target / entry.path().filename());
    fs::remove_all(scratch);
  } catch (const fs::filesystem_error& e) {
    // The form with an error code does not throw, so a failed cleanup cannot take the place of the
    // error being reported.
    fs::remove_all(scratch, ec);
    throw ToolError(e.what());
  } catch (...) {
    fs::remove_all(scratch, ec);
    throw;
  }
}

}  // namespace qdx::tool
