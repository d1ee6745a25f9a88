// FILECUT headless: trimming, the backup, counts at the edges, a second
// run, and the failure line; and one run in a real terminal.
#include <gtest/gtest.h>

#include <string>

#include "common/foundation/errors.h"
#include "programs/FILECUT/customer_file_trim.h"
#include "tests/support/installation.h"
#include "tests/support/tmux_session.h"

namespace qdx {
namespace {

using testing::ScratchDir;
using testing::Session;

// A customer master of `records` records: record 1 a header, record n the
// customer n - 1 with its name and street, every byte of it set.
std::string masterOf(int records, char salt = 'a') {
  std::string file;
  for (int n = 1; n <= records; ++n) {
    std::string r(256, static_cast<char>(salt + n % 20));
    std::string name = "CUSTOMER " + std::to_string(n - 1);
    std::string street = std::to_string(n) + " MAIN ST";
    r.replace(26, 30, (name + std::string(30, ' ')).substr(0, 30));
    r.replace(56, 30, (street + std::string(30, ' ')).substr(0, 30));
    file += r;
  }
  return file;
}

class FilecutTest : public ::testing::Test {
 protected:
  ScratchDir dir;
  Session s;
};

TEST_F(FilecutTest, TrimsTheMasterAndKeepsTheOldOneAsBackup) {
  const std::string old = masterOf(500);
  testing::writeFile("CUSTOMER.QDX", old);
  HeadlessResult r = s.run(trimCustomerFile, "300{Enter}");
  EXPECT_EQ(r.next, "ACCTEDIT");
  EXPECT_FALSE(r.byError);
  EXPECT_EQ(testing::readFile("CUSTOMER.QDX"), old.substr(0, 300 * 256));
  EXPECT_EQ(testing::readFile("CUSTOMER.OLD"), old);
  EXPECT_FALSE(testing::fileThere("CUSTNEW.QDX"));
  // Plain lines: the count, the prompt, the scanning line at row 3 and the
  // last progress line in print zones on row 5, its street on row 6.
  EXPECT_EQ(s.row(1), "record in file =  500");
  EXPECT_EQ(s.row(2), "enter number of good records 300");
  EXPECT_EQ(s.row(3), " Scanning  300  customers");
  EXPECT_EQ(s.row(5), "  300          300          CUSTOMER 299");
  EXPECT_EQ(s.row(6), "300 MAIN ST");
}

TEST_F(FilecutTest, CountsAtTheEdges) {
  struct Case {
    const char* typed;
    int records;
  } cases[] = {{"1", 1}, {"0", 1}, {"-4", 1}, {"", 1}, {"2", 2}, {"15", 15}};
  for (const Case& c : cases) {
    ScratchDir fresh;
    const std::string old = masterOf(10);
    testing::writeFile("CUSTOMER.QDX", old);
    Session run;
    HeadlessResult r = run.run(trimCustomerFile, std::string(c.typed) + "{Enter}");
    EXPECT_EQ(r.next, "ACCTEDIT") << c.typed;
    std::string trimmed = testing::readFile("CUSTOMER.QDX");
    ASSERT_EQ(trimmed.size(), static_cast<std::size_t>(c.records) * 256) << c.typed;
    std::size_t kept = std::min<std::size_t>(trimmed.size(), old.size());
    EXPECT_EQ(trimmed.substr(0, kept), old.substr(0, kept)) << c.typed;
    // Past the old file's end the records are copied as zero bytes.
    EXPECT_EQ(trimmed.substr(kept), std::string(trimmed.size() - kept, '\0')) << c.typed;
  }
}

TEST_F(FilecutTest, SecondRunReplacesTheBackup) {
  testing::writeFile("CUSTOMER.QDX", masterOf(50));
  s.run(trimCustomerFile, "40{Enter}");
  const std::string first = testing::readFile("CUSTOMER.QDX");
  Session second;
  HeadlessResult r = second.run(trimCustomerFile, "20{Enter}");
  EXPECT_EQ(r.next, "ACCTEDIT");
  EXPECT_EQ(testing::readFile("CUSTOMER.OLD"), first);
  EXPECT_EQ(testing::readFile("CUSTOMER.QDX"), first.substr(0, 20 * 256));
}

TEST_F(FilecutTest, AnUnfinishedCopyLeftBehindDoesNotSurvive) {
  testing::writeFile("CUSTOMER.QDX", masterOf(30));
  testing::writeFile("CUSTnew.QDX", masterOf(80, 'k'));
  s.run(trimCustomerFile, "10{Enter}");
  EXPECT_EQ(testing::readFile("CUSTOMER.QDX"), masterOf(30).substr(0, 10 * 256));
}

TEST_F(FilecutTest, AFailureSaysWhereTheCustomersAreAndDoesNotStartAcctedit) {
  struct Case {
    FileOp op;
    const char* file;
    int code;
    const char* line;
    bool masterUnchanged;
  } cases[] = {
      {FileOp::Write, "CUSTnew.QDX", err::kDiskFull, "Copying the header failed, error 61. CUSTOMER.QDX is unchanged.",
       true},
      // The new master reaches the disk before the renames: a failing flush
      // leaves the master as it was.
      {FileOp::Flush, "CUSTnew.QDX", err::kDeviceIoError,
       "Flushing CUSTnew.QDX failed, error 57. CUSTOMER.QDX is unchanged.", true},
      {FileOp::Open, "CUSTOMER.QDX", err::kPermissionDenied,
       "Opening CUSTOMER.QDX failed, error 70. CUSTOMER.QDX is unchanged.", true},
      {FileOp::Rename, "CUSTOMER.QDX", err::kPermissionDenied,
       "Renaming CUSTOMER.QDX failed, error 70. CUSTOMER.QDX is unchanged.", true},
      {FileOp::Rename, "CUSTNEW.QDX", err::kPathFileAccessError,
       "Renaming CUSTnew.QDX failed, error 75. The data is in CUSTOMER.OLD.", false},
  };
  for (const Case& c : cases) {
    ScratchDir fresh;
    const std::string old = masterOf(12);
    testing::writeFile("CUSTOMER.QDX", old);
    Session run;
    run.host.faults = [&](FileOp op, std::string_view name) { return op == c.op && name == c.file ? c.code : 0; };
    HeadlessResult r = run.run(trimCustomerFile, "5{Enter}");
    EXPECT_TRUE(r.next.empty()) << c.line;
    EXPECT_TRUE(r.byError);
    EXPECT_EQ(r.report, c.line);
    EXPECT_LT(r.report.size(), 80u);
    EXPECT_NE(r.screen.find(c.line), std::string::npos) << r.screen;
    if (c.masterUnchanged) {
      EXPECT_EQ(testing::readFile("CUSTOMER.QDX"), old);
      EXPECT_FALSE(testing::fileThere("CUSTOMER.OLD"));
    } else {
      EXPECT_EQ(testing::readFile("CUSTOMER.OLD"), old);
      EXPECT_EQ(testing::readFile("CUSTNEW.QDX"), old.substr(0, 5 * 256));
      EXPECT_FALSE(testing::fileThere("CUSTOMER.QDX"));
    }
  }
}

TEST(FilecutTerminal, TrimInARealTerminal) {
  if (!testing::tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  ScratchDir dir;
  testing::writeControlFile("  0701", {"NORTHWIND FUEL OIL"});
  testing::writeFile("CUSTOMER.QDX", masterOf(25));
  testing::TmuxSession term(dir.path(), "FILECUT");
  ASSERT_TRUE(term.waitFor("enter number of good records")) << term.capture();
  EXPECT_NE(term.capture().find("record in file =  25"), std::string::npos) << term.capture();
  term.sendText("20");
  term.sendKeys("Enter");
  // ACCTEDIT, started in its place, shows its own screen.
  EXPECT_TRUE(term.waitFor("ACCTEDIT")) << term.capture();
  EXPECT_EQ(testing::readFile("CUSTOMER.QDX"), masterOf(25).substr(0, 20 * 256));
  EXPECT_EQ(testing::readFile("CUSTOMER.OLD"), masterOf(25));
}

}  // namespace
}  // namespace qdx
