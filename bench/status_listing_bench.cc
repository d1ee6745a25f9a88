// The customer status listing of a customer with the most items a link
// record holds (256), on the screen and on the printer, each a whole
// headless run of ACCTVIEW from start-up to the archive question; and a
// change from one such customer to the next.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "programs/ACCTVIEW/status_inquiry.h"
#include "tests/acctview/status_fixture.h"
#include "tests/support/installation.h"

namespace qdx {
namespace {

constexpr int kItems = 256;

// A customer's two seasons: deliveries every few days with a payment after
// every fourth, each item with its projection.
std::vector<testing::status::Item> fullCustomer(int number) {
  std::vector<testing::status::Item> items;
  for (int i = 0; i < kItems; ++i) {
    testing::status::Item t;
    t.customer = number;
    const int month = 1 + (i / 11) % 12;
    const int day = 1 + (i % 11) * 2;
    char date[9];
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", month, day, i < 128 ? 87 : 88);
    t.date = date;
    t.ticket = "T" + std::to_string(i);
    t.type = i % 4 == 3 ? 'P' : 'D';
    t.gallons = t.type == 'P' ? 0.0f : 100.0f + static_cast<float>(i % 7) * 10.0f;
    t.price = 1.099f;
    t.amount = t.type == 'P' ? 300.0 : t.gallons * 1.099;
    t.tax = t.type == 'P' ? 0.0f : 2.5f;
    t.unitCost = i % 5 == 0 ? 0.0f : 0.72f;
    items.push_back(t);
  }
  return items;
}

class FullCustomers {
 public:
  FullCustomers() {
    testing::status::Installation in;
    in.control();
    in.degreeDays({86, 87, 88, 89}, [](int m) { return m >= 11 || m <= 3 ? 30 : 8; });
    in.customers({testing::status::Customer{.number = 1, .kFactor = 4.0f},
                  testing::status::Customer{.number = 2, .name = "JONES, ANN", .phone = "802-555-0202"}});
    std::vector<testing::status::Item> items = fullCustomer(1);
    std::vector<testing::status::Item> second = fullCustomer(2);
    items.insert(items.end(), second.begin(), second.end());
    in.items(items);
  }

 private:
  testing::ScratchDir dir_;
};

FullCustomers& installation() {
  static FullCustomers full;
  return full;
}

// The keys of one listing of customer `number` from the first date left
// blank (every item listed) to the archive question; the screen pages
// after 14 and then every 15 lines.
std::string listingKeys(const std::string& output, int number, bool screen) {
  std::string keys = output + "{Enter}" + std::to_string(number) + "{Enter}        {Enter}{Enter}";
  if (screen)
    for (int page = 0; page < 1 + (kItems - 14) / 15; ++page) keys += "{Enter}";
  return keys;
}

// Runs the program on `keys` once per iteration; a run that does not end
// at the archive question with every item listed is reported as an error.
void runInquiry(benchmark::State& state, const std::string& keys, std::size_t printedLines = 0) {
  installation();
  for (auto _ : state) {
    testing::Session s;
    s.host.setClock(1988, 12, 28);
    s.run(customerStatusInquiry, keys);
    benchmark::DoNotOptimize(s.last.screen);
    if (s.row(23).find("DO YOU WISH TO SEE THE ARCHIVED ITEMS") == std::string::npos ||
        testing::status::printedLines(s.host.printed).size() < printedLines) {
      state.SkipWithError("the listing did not reach the archive question");
      break;
    }
  }
}

void BM_ScreenListing256(benchmark::State& state) { runInquiry(state, listingKeys("", 1, true)); }
BENCHMARK(BM_ScreenListing256)->Unit(benchmark::kMillisecond);

void BM_PrinterListing256(benchmark::State& state) { runInquiry(state, listingKeys("P", 1, false), kItems); }
BENCHMARK(BM_PrinterListing256)->Unit(benchmark::kMillisecond);

// Two customers one after the other on the screen: the answer N to the
// archive question leads to the next customer.
void BM_CustomerChange(benchmark::State& state) {
  runInquiry(state, listingKeys("", 1, true) + "{Enter}" + listingKeys("", 2, true));
}
BENCHMARK(BM_CustomerChange)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qdx
