// qdxtool check: nothing on a clean demo installation (also a large one with
// a full link record), each kind of damage found in its own file on a
// damaged copy, the exit status, and no file changed by the check.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "tests/support/damaged_files.h"
#include "tests/support/installation.h"
#include "tools/qdxtool/check.h"
#include "tools/qdxtool/demo.h"

namespace qdx::testing {
namespace {

namespace fs = std::filesystem;

// The report's lines for `file`, joined by newlines ("" when it has none).
std::string problemsOf(const tool::CheckReport& report, const std::string& file) {
  std::string all;
  for (const tool::FileProblems& f : report.files)
    if (f.file == file)
      for (const std::string& p : f.problems) all += p + "\n";
  return all;
}

tool::CheckReport checkHere() {
  tool::ToolSession session;
  return tool::checkInstallation(session);
}

std::map<std::string, std::string> contentsOf(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir)) files[e.path().filename().string()] = readFile(e.path().string());
  return files;
}

class CheckTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    demo_ = new ScratchDir;
    makeDemoInstallation(demo_->path() + "/clean");
  }
  static void TearDownTestSuite() {
    delete demo_;
    demo_ = nullptr;
  }
  static std::string clean() { return demo_->path() + "/clean"; }
  static ScratchDir* demo_;
};
ScratchDir* CheckTest::demo_ = nullptr;

TEST_F(CheckTest, CleanDemoHasNoProblemsAndExitsZero) {
  std::ostringstream out;
  const auto before = contentsOf(clean());
  EXPECT_EQ(tool::runCheck(clean(), out), 0);
  EXPECT_EQ(out.str(), "no problems found\n");
  EXPECT_EQ(contentsOf(clean()), before);
}

TEST_F(CheckTest, LargeDemoWithAFullLinkRecordIsClean) {
  ScratchDir dir;
  tool::DemoOptions options;
  ASSERT_TRUE(tool::parseToday("01/15/2025", options));
  options.customers = 1200;
  options.items = 9000;  // past record 8224, which no link slot can name
  options.fleetVehicles = 6;
  tool::runDemo("big", options);
  fs::current_path("big");
  EXPECT_EQ(fs::file_size("AROPEN.QDX"), 9001u * 64);
  EXPECT_EQ(checkHere().problemCount(), 0);
  // The fleet account fills its 256 slots, the last one in the second half.
  EXPECT_NE(int16At("AROLINK.QDX", 512 + 256 + 254), 0);
}

// One kind of damage on a fresh copy of the demo: what is done to it, the
// file whose group must report it, and a piece of the expected line.
struct Damage {
  const char* what;
  std::function<void()> apply;
  const char* file;
  const char* expected;
};

// Record r of a file of `length`-byte records starts here.
std::size_t at(int r, int length) { return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(length); }

// The first item named by customer 1's link record, and its customer.
int firstLinkedItem() { return int16At("AROLINK.QDX", at(2, 512)); }

TEST_F(CheckTest, FindsEachKindOfDamageInItsFile) {
  const Damage damages[] = {
      {"open items cut mid-record", [] { cutFile("AROPEN.QDX", fs::file_size("AROPEN.QDX") - 20); }, "AROPEN.QDX",
       "is not a whole number of 64-byte records (44 bytes over)"},
      {"customer master one byte long", [] { patchFile("CUSTOMER.QDX", fs::file_size("CUSTOMER.QDX"), "x"); },
       "CUSTOMER.QDX", "(1 bytes over)"},
      {"name index records swapped",
       [] {
         std::string a = readFile("CUSNAME.QDX").substr(at(2, 32), 32);
         std::string b = readFile("CUSNAME.QDX").substr(at(10, 32), 32);
         patchFile("CUSNAME.QDX", at(2, 32), b);
         patchFile("CUSNAME.QDX", at(10, 32), a);
       },
       "CUSNAME.QDX", "is out of order"},
      {"telephone index header count too high",
       [] { patchFile("CUSTID.QDX", 12, int16Bytes(int16At("CUSTID.QDX", 12) + 2)); }, "CUSTID.QDX",
       "disagrees with the entries"},
      {"telephone index header count far past the end", [] { patchFile("CUSTID.QDX", 12, int16Bytes(30000)); },
       "CUSTID.QDX", "header count 30000 is outside the file"},
      {"name index without end markers", [] { cutFile("CUSNAME.QDX", at(int16At("CUSNAME.QDX", 30), 32)); },
       "CUSNAME.QDX", "no end marker after the entries"},
      {"index entry past the master", [] { patchFile("CUSTID.QDX", at(3, 16) + 12, int16Bytes(9999)); }, "CUSTID.QDX",
       "names customer record 9999"},
      {"link slot naming another customer's item",
       [] { patchFile("AROLINK.QDX", at(2, 512), int16Bytes(int16At("AROLINK.QDX", at(3, 512)))); }, "AROLINK.QDX",
       "record 2 (customer 1), slot 1: item"},
      {"link slot past the end", [] { patchFile("AROLINK.QDX", at(2, 512), int16Bytes(32000)); }, "AROLINK.QDX",
       "item 32000 is past the end of AROPEN.QDX"},
      {"negative link slot", [] { patchFile("AROLINK.QDX", at(2, 512) + 2, int16Bytes(-7)); }, "AROLINK.QDX",
       "slot 2: -7 is not an item record"},
      {"items named by no link record", [] { patchFile("AROLINK.QDX", at(2, 512), std::string(512, '\0')); },
       "AROPEN.QDX", "of customer record 2 is named by no link record"},
      {"schedule header past its entries", [] { patchFile("SCHEDULE.QDX", 0, int16Bytes(40)); }, "SCHEDULE.QDX",
       "next free record 40 disagrees"},
      {"blank schedule entry inside the count", [] { patchFile("SCHEDULE.QDX", at(2, 32), int16Bytes(0)); },
       "SCHEDULE.QDX", "entry 2 before the header's next free record names customer record 0"},
      {"item date 99/99/99", [] { patchFile("AROPEN.QDX", at(firstLinkedItem(), 64) + 12, "99/99/99"); }, "AROPEN.QDX",
       ": date \"99/99/99\" is not a date"},
      {"archive date with a zero byte",
       [] {
         patchFile("ARCHIVE.QDX", at(3, 64) + 12,
                   std::string("12/\0"
                               "0/24",
                               8));
       },
       "ARCHive.QDX", "record 3: date \"12/\\x000/24\" is not a date"},
      {"annex balance changed", [] { patchFile("CUSTANEX.QDX", at(2, 128), " 9999.99"); }, "CUSTANEX.QDX",
       "record 2 (customer 1): balance text \" 9999.99\" but the open items make"},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    ScratchDir dir;
    copyInstallation(clean(), ".");
    d.apply();
    const auto before = contentsOf(".");
    tool::CheckReport report = checkHere();
    EXPECT_NE(problemsOf(report, d.file).find(d.expected), std::string::npos) << [&] {
      std::ostringstream out;
      tool::writeCheckReport(report, out);
      return out.str();
    }();
    EXPECT_EQ(contentsOf("."), before);
    std::ostringstream out;
    EXPECT_EQ(tool::runCheck(".", out), 1);
  }
}

TEST_F(CheckTest, ReportGroupsPerFileAndShortensLongLists) {
  ScratchDir dir;
  copyInstallation(clean(), ".");
  patchFile("AROLINK.QDX", at(2, 512), std::string(512 * 5, '\0'));  // five customers' links gone
  patchFile("CUSTANEX.QDX", at(3, 128), "  -1.00 ");
  tool::CheckReport report = checkHere();
  std::ostringstream out;
  tool::writeCheckReport(report, out, 3);
  const std::string text = out.str();
  // Files in the fixed order, each once, its lines indented below it.
  std::size_t annex = text.find("CUSTANEX.QDX\n  record 2"), items = text.find("AROPEN.QDX\n  item ");
  ASSERT_NE(annex, std::string::npos) << text;
  ASSERT_NE(items, std::string::npos) << text;
  EXPECT_LT(annex, items);
  EXPECT_NE(text.find("  record 3 (customer 2): balance text \"  -1.00 \""), std::string::npos) << text;
  EXPECT_NE(text.find("  ... and "), std::string::npos) << text;
  EXPECT_NE(text.find(std::to_string(report.problemCount()) + " problems found\n"), std::string::npos);
}

}  // namespace
}  // namespace qdx::testing
