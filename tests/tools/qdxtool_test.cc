/*
 * Exercises the demo writer, the index rebuild and the dump on real files in scratch directories.
 * One group shares a demo installation written once with a fixed date and seed, then reads it back
 * through the same datafiles code the programs use and cross-checks the files: indexes against the
 * master, links against items, items against balance texts. The other groups test the option
 * parser and the errors, where a refused command must throw or fail and leave no output file
 * behind. Files are named relative to the current directory, so a test depends on which directory
 * is current.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "common/datafiles/customer_index.h"
#include "common/datafiles/customer_master.h"
#include "common/datafiles/degree_days.h"
#include "common/datafiles/delivery_schedule.h"
#include "common/datafiles/open_items.h"
#include "common/datafiles/service_history.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"
#include "tests/support/installation.h"
#include "tools/qdxtool/demo.h"
#include "tools/qdxtool/dump.h"
#include "tools/qdxtool/reindex.h"

namespace qdx::testing {
namespace {

using tool::ToolError;
using tool::ToolSession;

// The demo is written once for the suite, while each test gets its own session and so its own
// channels. The tests share the files, so a test that writes must leave them as it found them; the
// reindex test does, because it expects identical bytes.
class DemoInstallation : public ::testing::Test {
 protected:
  // The session here is local, so it ends before the first test opens the files. Date and seed are
  // fixed because the tests below rely on amounts of data such as 40 customer records and two full
  // heating seasons.
  static void SetUpTestSuite() {
    dir_ = new ScratchDir;
    tool::DemoOptions options;
    ASSERT_TRUE(tool::parseToday("01/15/2025", options));
    options.seed = 11;
    ToolSession session;
    tool::writeDemo(session, options);
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override { std::filesystem::current_path(dir_->path()); }
  ToolSession s;
  static ScratchDir* dir_;
};
ScratchDir* DemoInstallation::dir_ = nullptr;

// The header's customerRecord holds the 1-based number of the first end marker. With three entries
// in records 2 to 4 it is 5, and from there to the end of the file there must be nothing but
// markers with customer record 0.
TEST_F(DemoInstallation, IndexFilesAreSortedWithConsistentHeaders) {
  Context& cx = s.cx;
  openCustomerMaster(cx, 2, FilePlace::CurrentDirectory);
  CustomerMasterRecord m = defineCustomerMasterRecord(cx, 2);
  for (IndexKind kind : {IndexKind::Id, IndexKind::Name}) {
    openCustomerIndex(cx, 5, kind, FilePlace::CurrentDirectory);
    std::vector<IndexEntry> all = readIndexRecords(cx, 5, kind);
    closeFile(cx, 5);
    ASSERT_GE(all.size(), 3u);
    int firstUnused = all[0].customerRecord;
    ASSERT_GE(firstUnused, 2);
    ASSERT_LT(firstUnused, static_cast<int>(all.size()) + 1);  // at least one end marker
    EXPECT_EQ(all[0].key, std::string(static_cast<std::size_t>(indexKeyWidth(kind)), ' '));
    for (std::size_t i = 1; i < all.size(); ++i) {
      // all[i] is record i + 1. With a header value of 5, i = 3 is record 4 and still an entry,
      // and i = 4 is record 5, the first marker.
      bool entry = static_cast<int>(i) + 1 < firstUnused;
      if (!entry) {
        EXPECT_EQ(all[i].key, endMarkerKey(kind));
        EXPECT_EQ(all[i].customerRecord, 0);
        continue;
      }
      // At i = 1 the neighbour is the header, whose blank key sorts no later than a key of
      // printable characters, so the first entry needs no special case.
      EXPECT_LE(all[i - 1].key, all[i].key) << i;
      // Equal keys must follow the order of their master records, which makes the sorted file
      // unique and lets a rebuild be compared byte by byte.
      if (all[i - 1].key == all[i].key) {
        EXPECT_LT(all[i - 1].customerRecord, all[i].customerRecord);
      }
      // Each entry names a customer whose field is the key.
      readRecord(cx, 2, all[i].customerRecord);
      // m is bound to channel 2, so the readRecord above is what gives it this entry's customer.
      EXPECT_EQ(kind == IndexKind::Id ? m.phone.text() : m.name.text(), all[i].key);
    }
  }
}

// Link record r belongs to master record r. The test follows links to items and checks that each
// item points back, then counts the other way to show that no item was left out.
TEST_F(DemoInstallation, EveryLinkSlotNamesAnItemOfItsOwnCustomer) {
  Context& cx = s.cx;
  openItemLinks(cx, 1, FilePlace::CurrentDirectory);
  openOpenItems(cx, 3, FilePlace::CurrentDirectory);
  openCustomerMaster(cx, 2, FilePlace::CurrentDirectory);
  OpenItemRecord item = defineOpenItemRecord(cx, 3);
  int customers = recordCount(cx, 2);
  int linked = 0;
  for (int r = 2; r <= customers; ++r) {
    LinkSlots slots = readLinks(cx, 1, r);
    for (int i = 1; i <= slots.highestUsed; ++i) {
      // Record 1 of the item file is its header, so 2 is the lowest item number. A zero here would
      // be a gap below highestUsed and also fails.
      ASSERT_GE(slots.slot[i], 2);
      readRecord(cx, 3, slots.slot[i]);
      EXPECT_EQ(item.customerRecord.int16(), r);
      ++linked;
    }
    EXPECT_EQ(customerOpenItems(cx, 1, 3, r).size(), static_cast<std::size_t>(slots.highestUsed));
  }
  // Every item but the truck loads is linked.
  int loads = 0;
  for (int r : allItemRecords(cx, 3)) {
    readRecord(cx, 3, r);
    loads += itemTypeOf(item.type.text()) == 'L';
  }
  // Loads are in no link record, so linked items and loads together must make up the whole file.
  EXPECT_EQ(linked + loads, itemCount(cx, 3));
}

TEST_F(DemoInstallation, BalancesMatchTheOpenItems) {
  Context& cx = s.cx;
  openItemLinks(cx, 1, FilePlace::CurrentDirectory);
  openOpenItems(cx, 3, FilePlace::CurrentDirectory);
  openCustomerAnnex(cx, 4, FilePlace::CurrentDirectory);
  OpenItemRecord item = defineOpenItemRecord(cx, 3);
  CustomerAnnexRecord annex = defineCustomerAnnexRecord(cx, 4);
  for (int r = 2; r <= 40; ++r) {
    double balance = 0;
    for (int i : customerOpenItems(cx, 1, 3, r)) {
      readRecord(cx, 3, i);
      char type = itemTypeOf(item.type.text());
      double v = type == 'P' ? -item.amount.dbl() : item.amount.dbl() + item.tax.single() + item.dieselTax.single();
      // Rounding after each item keeps binary fractions from piling up over a long list.
      balance = std::round((balance + v) * 100) / 100;
    }
    readRecord(cx, 4, r);
    EXPECT_NEAR(balanceOfText(annex.balanceText.text()), balance, 0.005) << r;
  }
}

// A season runs from September of one year to August of the next, so season 22 adds September to
// December 1922 or 2022 style year 22 and January to August of year 23.
TEST_F(DemoInstallation, DegreeDaysCoverTheSeasonsRealistically) {
  Context& cx = s.cx;
  openDegreeDays(cx, 1);
  int n = degreeDayRecordCount(cx, 1);
  // The demo's today is in January 2025, so the file must reach at least that month.
  ASSERT_GE(n, recordForMonth(25, 1));
  auto month = [&](int yy, int m) {
    int sum = 0;
    for (int v : readMonthDegreeDays(cx, 1, recordForMonth(yy, m), 31)) sum += v;
    return sum;
  };
  for (int season : {22, 23}) {
    int total = 0;
    for (int m = 9; m <= 12; ++m) total += month(season, m);
    for (int m = 1; m <= 8; ++m) total += month(season + 1, m);
    EXPECT_GE(total, 5500) << season;
    EXPECT_LE(total, 6600) << season;
    // Beyond the yearly total, the shape must be right: September stays under a quarter of
    // January, and May under a third.
    EXPECT_LT(month(season, 9), month(season + 1, 1) / 4);
    EXPECT_LT(month(season + 1, 5), month(season + 1, 1) / 3);
  }
}

// Channel 1 serves the schedule and then the history, so it is closed in between.
TEST_F(DemoInstallation, ScheduleHistoryAndTextFilesAreThere) {
  Context& cx = s.cx;
  openSchedule(cx, 1, FilePlace::CurrentDirectory);
  std::vector<ScheduledOrder> orders = loadSchedule(cx, 1);
  EXPECT_GE(orders.size(), 3u);
  closeFile(cx, 1);
  openServiceHistory(cx, 1);
  int last = readLastHistoryRecord(cx, 1);
  EXPECT_GT(last, 10);
  // The last record number kept by the history file must agree with the file's real length.
  EXPECT_EQ(last, recordCount(cx, 1));
  closeFile(cx, 1);
  for (const char* help : {"ACCTVIEW.HLP", "DAYSUMM.HLP", "DELVPLAN.HLP", "ITEMFIX.HLP", "GOODSTAB.HLP"})
    EXPECT_TRUE(fileThere(help)) << help;
  EXPECT_EQ(readFile("POPAPP.EXE").size(), 53u * 32);
  EXPECT_EQ(readFile("CALENDAR.PAD").size() % 28, 0u);
}

// The demo writer and the rebuild must produce the same bytes, and the rebuild may leave no
// CUSTID.NEW behind.
TEST_F(DemoInstallation, ReindexRebuildsTheSameIndexFiles) {
  std::string id = readFile("CUSTID.QDX"), name = readFile("CUSNAME.QDX");
  tool::rebuildIndexes(s);
  EXPECT_EQ(readFile("CUSTID.QDX"), id);
  EXPECT_EQ(readFile("CUSNAME.QDX"), name);
  EXPECT_FALSE(fileThere("CUSTID.NEW"));
}

// The lower-case name must still lead to the open item layout. Row 0 is the header and row 1 the
// first item; std::get throws when a field holds another type, so the types are tested too.
TEST_F(DemoInstallation, DumpShowsFieldsByName) {
  std::vector<tool::DumpRow> rows = tool::decodeFile(s, "aropen.qdx");
  ASSERT_GT(rows.size(), 100u);
  EXPECT_EQ(rows[0].kind, "header");
  EXPECT_EQ(rows[0].fields[0].first, "itemLimit");
  EXPECT_EQ(std::get<double>(rows[0].fields[0].second), 30000);
  EXPECT_EQ(rows[1].fields[2].first, "date");
  EXPECT_EQ(std::get<std::string>(rows[1].fields[2].second).size(), 8u);
}

// 2024 is a leap year, so February 29 passes and February 30 does not. 01/15/1970 is a real date
// but still refused, so the year has a lower limit as well.
TEST(DemoOptions, TodayMustBeACalendarDate) {
  tool::DemoOptions o;
  EXPECT_TRUE(tool::parseToday("02/29/2024", o));
  EXPECT_EQ(o.month, 2);
  for (const char* bad : {"02/30/2024", "13/01/2024", "1/5/2024", "01/15/1970", "01-15-2025", ""})
    EXPECT_FALSE(tool::parseToday(bad, o)) << bad;
}

// Both runs take relative names, so runDemo must come back to the starting directory. The last run
// writes over b with another seed, to show that the seed does change the customers.
TEST(DemoOptions, TheSameSeedGivesTheSameFiles) {
  ScratchDir dir;
  tool::DemoOptions o;
  o.customers = 30;
  o.seed = 5;
  std::filesystem::create_directory("a");
  std::filesystem::create_directory("b");
  tool::runDemo("a", o);
  tool::runDemo("b", o);
  for (const char* f : {"AROPEN.QDX", "CUSTOMER.QDX", "DEGDAYS.QDX", "CUSNAME.QDX", "SALEHIST"})
    EXPECT_EQ(readFile(std::string("a/") + f), readFile(std::string("b/") + f)) << f;
  o.seed = 6;
  tool::runDemo("b", o);
  EXPECT_NE(readFile("a/CUSTOMER.QDX"), readFile("b/CUSTOMER.QDX"));
}

class ToolErrors : public ::testing::Test {
 protected:
  ScratchDir dir;
};

// 700 bytes are one 512-byte record and 188 bytes over. All three refusals must come before
// anything is written to out.
TEST_F(ToolErrors, DumpRefusesDamagedMissingAndUnknownFiles) {
  writeFile("AROLINK.QDX", std::string(700, '\0'));
  std::ostringstream out;
  try {
    tool::runDump("AROLINK.QDX", tool::DumpFormat::Text, out);
    FAIL();
  } catch (const ToolError& e) {
    EXPECT_STREQ(e.what(), "AROLINK.QDX: 700 bytes is not a whole number of 512-byte records");
  }
  EXPECT_THROW(tool::runDump("CUSTOMER.QDX", tool::DumpFormat::Csv, out), ToolError);
  EXPECT_FALSE(fileThere("CUSTOMER.QDX"));  // looking did not create it
  EXPECT_THROW(tool::runDump("NOTES.TXT", tool::DumpFormat::Json, out), ToolError);
  EXPECT_TRUE(out.str().empty());
}

// First there is no master at all, then one of 300 bytes, which is one 256-byte record and 44
// over. Neither may leave an index file.
TEST_F(ToolErrors, ReindexWithoutAMasterWritesNothing) {
  EXPECT_THROW(tool::runReindex("."), ToolError);
  writeFile("CUSTOMER.QDX", std::string(300, ' '));
  EXPECT_THROW(tool::runReindex("."), ToolError);
  EXPECT_FALSE(fileThere("CUSTID.QDX"));
  EXPECT_FALSE(fileThere("CUSNAME.QDX"));
}

// The master holds a blank header, WARD in records 2 and 5, a blank name in 3 and COX without a
// telephone in 4. By name the order is 4, 2, 5.
TEST_F(ToolErrors, ReindexSkipsBlankNamesAndKeepsEqualKeysInRecordOrder) {
  auto customer = [](const std::string& name, const std::string& phone) {
    std::string r(256, ' ');
    r.replace(26, name.size(), name);
    r.replace(158, phone.size(), phone);
    return r;
  };
  writeFile("CUSTOMER.QDX", std::string(256, ' ') + customer("WARD, ANN", "555-0003") + customer("", "555-0009") +
                                customer("COX, AL", "") + customer("WARD, ANN", "555-0001"));
  tool::runReindex(".");
  std::string names = readFile("CUSNAME.QDX");
  ASSERT_EQ(names.size(), (1u + 3u + tool::kSpareEndMarkers) * 32);
  // A little-endian 16-bit 5: the three names fill records 2 to 4, so the first end marker is
  // record 5.
  EXPECT_EQ(names.substr(30, 2), std::string("\x05\x00", 2));
  EXPECT_EQ(names.substr(32, 7) + names.substr(62, 1), "COX, AL\x04");
  EXPECT_EQ(names.substr(64, 9) + names.substr(94, 1), "WARD, ANN\x02");
  EXPECT_EQ(names.substr(96, 9) + names.substr(126, 1), "WARD, ANN\x05");
  std::string ids = readFile("CUSTID.QDX");
  // Record 3 has a telephone but a blank name, so it is left out here as well. Two entries remain,
  // in records 2 and 3, and the first marker is record 4.
  EXPECT_EQ(ids.substr(12, 2), std::string("\x04\x00", 2));  // COX has no telephone
  EXPECT_EQ(ids.substr(16, 8), "555-0001");
}

// Runs the built program through the shell to test what the functions alone can't show: a nonzero
// exit status and a single line on standard error.
TEST_F(ToolErrors, TheCommandReportsOneLineAndFails) {
  std::string tool = std::string(QDX_BIN_DIR) + "/qdxtool";
  if (!std::filesystem::exists(tool)) GTEST_SKIP() << "qdxtool not built";
  std::string cmd = tool + " dump " + dir.path() + "/SCHEDULE.QDX 2>err.txt >out.txt";
  int status = std::system(cmd.c_str());
  EXPECT_NE(status, 0);
  std::string err = readFile("err.txt");
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  EXPECT_NE(err.find("SCHEDULE.QDX: file not found"), std::string::npos);
  EXPECT_NE(std::system((tool + " demo " + dir.path() + "/x --today 02/31/2025 2>/dev/null").c_str()), 0);
  // The date must be refused before the target directory is created.
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/x"));
}

}  // namespace
}  // namespace qdx::testing
