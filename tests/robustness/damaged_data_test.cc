// Every program on a damaged demo installation: files cut mid-record,
// random bytes, header counts far past the end, negative and huge link
// slots, index files out of order or without end markers, MBF exponents of
// 255, impossible dates, bytes 0 and 255 in texts and an empty control
// file. Each program goes through its main paths headless with a bounded
// key script; a run must end (a program start, its end, a failure reported
// through its own handling, or the keys used up) and never crash or throw
// past the program. Under the sanitizer build a memory error ends the test.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <random>
#include <string>
#include <vector>

#include "programs/ACCTVIEW/status_inquiry.h"
#include "programs/DAYSUMM/daily_report.h"
#include "programs/DELVPLAN/delvplan.h"
#include "programs/FILECUT/customer_file_trim.h"
#include "programs/GOODSTAB/product_table_edit.h"
#include "programs/ITEMFIX/item_detail_edit.h"
#include "programs/SVCHIST/service_history_report.h"
#include "tests/support/damaged_files.h"
#include "tests/support/installation.h"

namespace qdx::testing {
namespace {

namespace fs = std::filesystem;

// Byte offset of a record counted from 1: record 1 starts at 0, and at(3, 64) is 128. The record
// number must be at least 1, because 0 would wrap to a huge unsigned offset.
std::size_t at(int record, int length) {
  return static_cast<std::size_t>(record - 1) * static_cast<std::size_t>(length);
}
// The integer division leaves out a part record at the end: 1100 bytes with a length of 512 count
// as 2 records.
int recordsOf(const std::string& file, int length) { return static_cast<int>(fs::file_size(file) / length); }

// Sets the same bytes at `offset` of every record from `first` on.
void patchEveryRecord(const std::string& file, int length, int first, std::size_t offset, std::string_view bytes) {
  std::string content = readFile(file);
  // The bound tests the end of the patch, not of the record, so a short last record is still
  // changed if it reaches that far. With length 64, offset 12 and 8 bytes, a tail of 20 bytes is
  // patched and one of 19 is left alone. The replacement is as long as what it replaces, so the
  // file keeps its size.
  for (std::size_t r = at(first, length); r + offset + bytes.size() <= content.size(); r += length)
    content.replace(r + offset, bytes.size(), bytes);
  writeFile(file, content);
}

// The generator gives the same numbers for the same seed everywhere, so a damage that breaks a
// program can be repeated exactly. A position may be drawn twice, which makes `count` an upper
// limit of the bytes changed.
void randomBytes(const std::string& file, unsigned seed, int count) {
  std::string content = readFile(file);
  // An empty file has no position to draw, and the modulo below would divide by zero.
  if (content.empty()) return;
  std::mt19937 random(seed);
  for (int i = 0; i < count; ++i) content[random() % content.size()] = static_cast<char>(random() & 0xFF);
  writeFile(file, content);
}

// The seed goes up by one per file, so files of equal size are not hit at the same positions. The
// 15 files use seeds 1 to 15, 100 to 114 and so on, and the starting seeds in damages() are far
// enough apart not to overlap.
void randomBytesEverywhere(unsigned seed, int count) {
  for (const char* f : {"AROPEN.QDX", "AROLINK.QDX", "CUSTOMER.QDX", "CUSTANEX.QDX", "CUSTID.QDX", "CUSNAME.QDX",
                        "SCHEDULE.QDX", "SALEHIST", "PRODTABL.QDX", "DEGDAYS.QDX", "ARCHIVE.QDX", "CONTROL.QDX",
                        "CUSTOMER.SRT", "POPAPP.EXE", "CALENDAR.PAD"})
    randomBytes(f, seed++, count);
}

// Reverses the entries (records 2 to the header count - 1) of an index.
void reverseIndex(const std::string& file, int length, int keyWidth) {
  std::string content = readFile(file);
  // The count follows the key in record 1, so the key width is also its offset: 12 in CUSTID.QDX
  // and 30 in CUSNAME.QDX.
  int end = int16At(file, static_cast<std::size_t>(keyWidth));
  std::vector<std::string> entries;
  // Stops before the record the count names, or earlier where a whole record no longer fits in the
  // file.
  for (int r = 2; r < end && at(r + 1, length) <= content.size(); ++r)
    entries.push_back(content.substr(at(r, length), length));
  // Entry i goes back to record i + 2. With a count of 5, records 2, 3 and 4 come out as 4, 3, 2,
  // while the header and the records from 5 on stay where they are.
  for (std::size_t i = 0; i < entries.size(); ++i)
    content.replace(at(static_cast<int>(i) + 2, length), length, entries[entries.size() - 1 - i]);
  writeFile(file, content);
}

// One way to spoil an installation. `apply` names its files relative to the current directory, so
// the copy to be damaged must already be there.
struct Damage {
  const char* what;
  std::function<void()> apply;
};

// Built once, on the first call. The text "no damage" is more than a label: the test compares it
// to decide which runs must go through without a failure.
const std::vector<Damage>& damages() {
  static const std::vector<Damage> all = {
      {"no damage", [] {}},
      {"open items cut mid-record", [] { cutFile("AROPEN.QDX", fs::file_size("AROPEN.QDX") / 2 + 37); }},
      {"customer master cut mid-record", [] { cutFile("CUSTOMER.QDX", fs::file_size("CUSTOMER.QDX") / 3 + 100); }},
      {"links, annex, indexes and history cut mid-record",
       [] {
         // Half the size plus 5 ends inside a record for even record lengths such as 16 or 64: ten
         // records of 64 bytes are cut from 640 to 325, five bytes into record 6.
         for (const char* f : {"AROLINK.QDX", "CUSTANEX.QDX", "CUSTID.QDX", "CUSNAME.QDX", "SALEHIST", "SCHEDULE.QDX",
                               "PRODTABL.QDX", "DEGDAYS.QDX"})
           cutFile(f, fs::file_size(f) / 2 + 5);
       }},
      {"every file one byte",
       [] {
         for (const auto& e : fs::directory_iterator(".")) cutFile(e.path().filename().string(), 1);
       }},
      {"random bytes in the data files, light", [] { randomBytesEverywhere(1, 40); }},
      {"random bytes in the data files", [] { randomBytesEverywhere(100, 400); }},
      {"random bytes in the data files, heavy", [] { randomBytesEverywhere(200, 4000); }},
      {"random bytes in the data files, another seed", [] { randomBytesEverywhere(300, 1500); }},
      {"header counts far past the end",
       [] {
         patchFile("CUSTID.QDX", 12, int16Bytes(30000));
         patchFile("CUSNAME.QDX", 30, int16Bytes(32767));
         patchFile("SALEHIST", 0, int16Bytes(32000));
         patchFile("SCHEDULE.QDX", 0, int16Bytes(31000));
         patchFile("AROPEN.QDX", 4, int16Bytes(32767));
       }},
      {"negative header counts",
       [] {
         patchFile("CUSTID.QDX", 12, int16Bytes(-5));
         patchFile("CUSNAME.QDX", 30, int16Bytes(-32768));
         patchFile("SALEHIST", 0, int16Bytes(-1));
         patchFile("SCHEDULE.QDX", 0, int16Bytes(-3));
       }},
      {"negative and huge link slots",
       [] {
         // The slots are 16-bit numbers, set at the start and in the middle of each 512-byte
         // record. Record 2, at byte 512, begins with 32767, -32768 and 1; record 3 begins with -1
         // instead of 32767.
         for (int r = 2; r <= recordsOf("AROLINK.QDX", 512); ++r) {
           patchFile("AROLINK.QDX", at(r, 512), int16Bytes(r % 2 ? -1 : 32767) + int16Bytes(-32768) + int16Bytes(1));
           patchFile("AROLINK.QDX", at(r, 512) + 256, int16Bytes(30000) + int16Bytes(-2));
         }
       }},
      {"index files out of order",
       [] {
         reverseIndex("CUSTID.QDX", 16, 12);
         reverseIndex("CUSNAME.QDX", 32, 30);
       }},
      {"index files without end markers",
       [] {
         // Keeps the records before the one the count names. With a count of 42, at(42, 16) leaves
         // 656 bytes, which is records 1 to 41; the header still says 42 and so points just past
         // the end.
         cutFile("CUSTID.QDX", at(int16At("CUSTID.QDX", 12), 16));
         cutFile("CUSNAME.QDX", at(int16At("CUSNAME.QDX", 30), 32));
       }},
      {"MBF exponents of 255",
       [] {
         // Microsoft Binary Format keeps the exponent in the last byte of a number, so this one
         // byte lifts a value to about 10 to the 38th, whatever its mantissa. Sums and products of
         // such amounts then reach the limits of single precision.
         for (std::size_t exponent : {28u, 34u, 38u, 42u, 46u, 50u, 54u, 58u})
           patchEveryRecord("AROPEN.QDX", 64, 2, exponent, "\xFF");
         patchEveryRecord("AROPEN.QDX", 64, 1, 11, "\xFF");  // the header's default costs
         patchEveryRecord("CUSTOMER.QDX", 256, 2, 219, "\xFF");
         patchEveryRecord("CUSTOMER.QDX", 256, 2, 255, "\xFF");
         patchEveryRecord("SCHEDULE.QDX", 32, 2, 18, "\xFF");
       }},
      {"dates 99/99/99",
       [] {
         patchEveryRecord("AROPEN.QDX", 64, 2, 12, "99/99/99");
         patchEveryRecord("ARCHIVE.QDX", 64, 2, 12, "99/99/99");
         // Two dates of 8 characters side by side: 99/99/99 at offset 220 and 00/00/00 at 228.
         patchEveryRecord("CUSTOMER.QDX", 256, 2, 220, "99/99/9900/00/00");
         patchEveryRecord("SALEHIST", 64, 2, 2, "99/99/99");
         patchEveryRecord("SCHEDULE.QDX", 32, 2, 2, "99-99-99");
       }},
      {"bytes 0 and 255 in texts",
       [] {
         const std::string mixed = std::string("\0\xFF", 2) + "A\0\xFF" + std::string(25, '\xFF');
         patchEveryRecord("CUSTOMER.QDX", 256, 2, 26, mixed);
         patchEveryRecord("CUSTOMER.QDX", 256, 2, 56, std::string(30, '\0'));
         patchEveryRecord("CUSTOMER.QDX", 256, 2, 158, std::string(12, '\xFF'));
         // The explicit length is needed because a string made from a bare literal ends at its
         // first zero byte, which would leave one byte here instead of 8.
         patchEveryRecord("CUSTANEX.QDX", 128, 2, 0, std::string("\xFF\0\xFF\0\xFF\0\xFF\0", 8));
         patchEveryRecord("AROPEN.QDX", 64, 2, 4, std::string("\0\xFF\0\xFF\0\xFF\0\xFF", 8));
         patchEveryRecord("AROPEN.QDX", 64, 2, 20, std::string(1, '\xFF'));
         patchEveryRecord("CUSNAME.QDX", 32, 2, 0, std::string(30, '\xFF'));
         patchEveryRecord("SALEHIST", 64, 2, 10, std::string(40, '\0'));
         patchEveryRecord("PRODTABL.QDX", 64, 1, 0, std::string("\0\xFF\0\xFF", 4));
       }},
      {"negative and huge tank sizes",
       [] { patchEveryRecord("CUSTOMER.QDX", 256, 2, 22, int16Bytes(-32768) + int16Bytes(32767)); }},
      {"empty CONTROL.QDX", [] { writeFile("CONTROL.QDX", ""); }},
  };
  return all;
}

// A program body with the keys typed into it. The script is finite, so a program that keeps asking
// for keys runs out of them instead of waiting.
struct ProgramRun {
  const char* name;
  ProgramBody body;
  std::string keys;
};

std::string repeated(const std::string& keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys;
  return all;
}

const std::vector<ProgramRun>& programRuns() {
  // Answers the date range prompts of DAYSUMM; the second script uses it twice to make two reports
  // in one run.
  const std::string range = "09/01/23{Enter}01/15/25{Enter}{Enter}";
  static const std::vector<ProgramRun> all = {
      {"DAYSUMM summary", dailyReport, "{Enter}" + range + "S{Enter}" + repeated("{Enter}", 8) + "{End}"},
      {"DAYSUMM detail and truck report to the printer", dailyReport,
       "P{Enter}" + range + "D{Enter}{Enter}P{Enter}" + range + "T{Enter}{Enter}" + repeated("{Enter}", 6)},
      {"ACCTVIEW listing and archive", customerStatusInquiry,
       "{Enter}1{Enter}        {Enter}{Enter}" + repeated("{Enter}", 20) + "Y{Enter}" + repeated("{Enter}", 20)},
      {"ACCTVIEW by telephone and name", customerStatusInquiry,
       "{Enter}802-555{Enter}{Enter}{Enter}SMITH{Enter}{Enter}{Enter}" + repeated("{Enter}", 10)},
      {"ACCTVIEW to the printer", customerStatusInquiry, "P{Enter}3{Enter}        {Enter}{Enter}N{Enter}{Enter}"},
      {"SVCHIST", serviceHistoryReport, "{Enter}1{Enter}{Enter}{Enter}" + repeated("{Enter}", 10) + "{Enter}2{Enter}"},
      {"DELVPLAN", runDeliveryPlanner, "1{Enter}150{Enter}01/15/25{Enter}3.459{Enter}" + repeated("{Enter}", 8)},
      {"ITEMFIX", openItemDetailEdit,
       "F{Enter}LIST.TXT{Enter}2{Enter}400{Enter}{Enter}{Enter}{Enter}" + repeated("{Enter}", 6)},
      {"GOODSTAB", maintainProductTable, repeated("{Enter}", 12)},
      {"FILECUT", trimCustomerFile, "30{Enter}{Enter}"},
  };
  return all;
}

// One headless run that must end within the time allowed: a run that
// loops without asking for keys would never end.
HeadlessResult boundedRun(const ProgramRun& p, const std::string& damage) {
  // The program runs on its own thread so that this one can watch the clock. An exception from the
  // body is kept in the future and thrown again by get(), which brings it to the test's catch
  // block.
  auto future = std::async(std::launch::async, [&p] {
    Session s;
    return s.run(p.body, p.keys);
  });
  if (future.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    std::fprintf(stderr, "%s on \"%s\" did not end\n", p.name, damage.c_str());
    std::fflush(stderr);
    // A thread that loops cannot be stopped, and the destructor of a future from std::async waits
    // for it, so returning or throwing here would hang as well. _Exit leaves at once without
    // flushing or cleaning up, hence the message and fflush before it.
    std::_Exit(1);
  }
  return future.get();
}

// Builds the clean demo installation once for the suite, since each run needs a fresh copy of it.
// The tests must leave the master untouched.
class DamagedData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    demo_ = new ScratchDir;
    makeDemoInstallation(demo_->path() + "/clean", 40);
  }
  static void TearDownTestSuite() {
    delete demo_;
    demo_ = nullptr;
  }
  static ScratchDir* demo_;
};
ScratchDir* DamagedData::demo_ = nullptr;

// Pairs 19 damages with 10 key scripts, 190 runs in all. Each pair gets a new directory and a new
// copy before the damage, so neither an earlier damage nor what a program wrote carries over.
TEST_F(DamagedData, EveryProgramEndsThroughItsOwnHandling) {
  for (const Damage& d : damages()) {
    for (const ProgramRun& p : programRuns()) {
      SCOPED_TRACE(std::string(p.name) + " on " + d.what);
      ScratchDir dir;
      copyInstallation(demo_->path() + "/clean", ".");
      d.apply();
      try {
        HeadlessResult r = boundedRun(p, d.what);
        // A failure stops the program with its report, never silently; on
        // the undamaged installation the keys go through without one.
        if (r.byError) {
          EXPECT_FALSE(r.report.empty());
        }
        // The std::string makes this a comparison of the text; two plain char pointers would be
        // compared by address.
        if (d.what == std::string("no damage")) {
          EXPECT_FALSE(r.byError) << r.report << "\n" << r.screen;
        }
      } catch (const std::exception& e) {
        // Recorded as a failure without leaving the loops, so the remaining pairs are still run.
        ADD_FAILURE() << "escaped the program: " << e.what();
      }
    }
  }
}

}  // namespace
}  // namespace qdx::testing
