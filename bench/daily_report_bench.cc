// The daily report on a full open-item file of 32,767 items: a summary on
// the screen, a detail report to the printer and a truck report, each a
// whole headless run; and the truck order, the O(n log n) method against
// the selection sort whose order it keeps.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "programs/DAYSUMM/daily_report.h"
#include "programs/DAYSUMM/truck_sort.h"
#include "tests/daysumm/report_fixture.h"
#include "tests/support/installation.h"

namespace qdx {
namespace {

constexpr int kFullFile = 32767;

// A month of a dealer's business: deliveries of oil and kerosene, truck
// loads, payments and service calls by 500 customers from 12 trucks.
std::vector<testing::TestItem> generatedMonth(int count) {
  std::mt19937 random(1991);
  const char types[] = {'D', 'D', 'D', 'D', 'K', 'K', 'P', 'P', 'S', 'L', 'I', 'A'};
  std::vector<testing::TestItem> items;
  items.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    testing::TestItem t;
    t.customerRecord = 2 + static_cast<int>(random() % 500);
    char date[9];
    std::snprintf(date, sizeof date, "12/%02d/91", 1 + static_cast<int>(random() % 31));
    t.date = date;
    t.type = types[random() % sizeof types];
    t.gallons = t.type == 'L' ? 2500.0f : static_cast<float>(random() % 300);
    t.price = 1.099f;
    t.amount = t.gallons * 1.05;
    t.unitCost = (random() % 4 == 0) ? 0.0f : 0.72f;
    t.tax = static_cast<float>(t.amount * 0.05);
    char truck[3];
    std::snprintf(truck, sizeof truck, "%02d", 1 + static_cast<int>(random() % 12));
    t.truck = truck;
    t.ticket = "T" + std::to_string(i);
    items.push_back(t);
  }
  return items;
}

// The installation, written once for all benchmarks.
class FullInstallation {
 public:
  FullInstallation() {
    testing::writeControlFile(" C0701", {"FUEL OFFICE INC"});
    testing::InstallationWriter w;
    w.products({{'D', "FUEL OIL #2", ".05"}, {'K', "KEROSENE", "0.02G"}, {'S', "SERVICE", ".06"}, {'I', "OTHER", ""}});
    std::vector<std::string> names;
    for (int i = 1; i <= 500; ++i) names.push_back("CUSTOMER " + std::to_string(i));
    w.customers(names);
    w.items(generatedMonth(kFullFile), {0.70f, 0.80, 0.75f});
  }

 private:
  testing::ScratchDir dir_;
};

FullInstallation& installation() {
  static FullInstallation full;
  return full;
}

void runReport(benchmark::State& state, const std::string& keys) {
  installation();
  for (auto _ : state) {
    testing::Session session;
    session.run(dailyReport, keys);
    if (session.last.next != "MENUHUB") state.SkipWithError("the report did not end at the menu");
    benchmark::DoNotOptimize(session.host.printed.size());
  }
}

// The start and end dates and no customer list; the ending and END follow.
const std::string kRange = "12/01/91{Enter}12/31/91{Enter}{Enter}";
const std::string kLeave = "{Enter}{End}";

void BM_SummaryReportOnScreen(benchmark::State& state) {
  runReport(state, "{Enter}" + kRange + "S{Enter}" + "{Enter}{Enter}" + kLeave);
}
BENCHMARK(BM_SummaryReportOnScreen)->Unit(benchmark::kMillisecond);

void BM_DetailReportToPrinter(benchmark::State& state) { runReport(state, "P{Enter}" + kRange + "D{Enter}" + kLeave); }
BENCHMARK(BM_DetailReportToPrinter)->Unit(benchmark::kMillisecond);

void BM_DetailReportOnScreen(benchmark::State& state) {
  runReport(state, "{Enter}" + kRange + "D{Enter}" + "{Enter}{Enter}" + kLeave);
}
BENCHMARK(BM_DetailReportOnScreen)->Unit(benchmark::kMillisecond);

void BM_TruckReportAllTrucks(benchmark::State& state) {
  // "s" lists every truck without the pauses between them.
  runReport(state, "s{Enter}" + kRange + "T{Enter}ALL{Enter}" + "{Enter}{Enter}" + kLeave);
}
BENCHMARK(BM_TruckReportAllTrucks)->Unit(benchmark::kMillisecond);

// Entries as the truck report collects them from a month: 31 dates, so
// about a thousand equal keys each.
std::vector<TruckEntry> monthOfEntries() {
  std::mt19937 random(7);
  std::vector<TruckEntry> entries;
  for (int i = 0; i < kFullFile; ++i)
    entries.push_back(
        {1 + static_cast<int>(random() % 12), truckDateKey("12/" + std::to_string(10 + random() % 20) + "/91"), i + 2});
  return entries;
}

void BM_TruckSort(benchmark::State& state) {
  const std::vector<TruckEntry> entries = monthOfEntries();
  for (auto _ : state) {
    std::vector<TruckEntry> e = entries;
    sortTruckEntries(e);
    benchmark::DoNotOptimize(e.data());
  }
}
BENCHMARK(BM_TruckSort)->Unit(benchmark::kMillisecond);

void BM_TruckSelectionSort(benchmark::State& state) {
  const std::vector<TruckEntry> entries = monthOfEntries();
  for (auto _ : state) {
    std::vector<TruckEntry> e = entries;
    selectionSortTruckEntries(e);
    benchmark::DoNotOptimize(e.data());
  }
}
BENCHMARK(BM_TruckSelectionSort)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace qdx
