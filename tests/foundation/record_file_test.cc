// Channels, record files and field layouts on real files in a scratch
// directory.
#include "common/foundation/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/foundation/field_layout.h"
#include "common/foundation/text_ops.h"
#include "host/headless_backend.h"
#include "tests/support/installation.h"

namespace qdx {
namespace {

using testing::ScratchDir;

// A context whose failures are collected instead of stopping the program.
struct Recorder {
  // Declared before the host, so it is destroyed after it.
  Context cx;
  HeadlessHost host;
  // Codes in the order the failures happened; a test compares the whole list or checks that it is
  // empty.
  std::vector<int> codes;
  // The context points at the host member and the handler captures this, so a Recorder has to stay
  // where it was built; a copy would still refer to the first object.
  Recorder() {
    cx.host = &host;
    installFailureHandler(cx, [this](Context&, int code, int) {
      codes.push_back(code);
      // Gives up the failing step and goes on, which lets one test provoke several failures in a
      // row.
      return Decision::ContinueNext;
    });
  }
};

// The 8-byte record is split into two fields of 4. Setting "AB" after "ABCD" leaves no "CD"
// behind, since set fills the rest of the field with blanks. The buffer itself starts as zero
// bytes, so a field that was never set reads as zeros and not as blanks.
TEST(FieldLayout, SetFieldPadsAndCuts) {
  ScratchDir dir;
  Recorder r;
  openRecordFile(r.cx, 1, "T.QDX", 8);
  Field f, g;
  defineLayout(r.cx, 1, {{4, &f}, {4, &g}});
  f.set("ABCDEFGH");
  EXPECT_EQ(f.text(), "ABCD");
  EXPECT_EQ(g.text(), std::string(4, '\0'));  // the neighbour is untouched
  f.set("AB");
  EXPECT_EQ(f.text(), "AB  ");
  f.set("");
  EXPECT_EQ(f.text(), "    ");
}

// 96 bytes hold three records of 32, and record 5 would start at byte 128. The read counts as a
// success: it reports no code, the fields are zero bytes, and the number in them is 0.
TEST(RecordFile, PastTheEndReadsZeroBytesAndDoesNotGrow) {
  ScratchDir dir;
  Recorder r;
  testing::writeFile("T.QDX", std::string(96, 'x'));
  openRecordFile(r.cx, 2, "T.QDX", 32);
  Field number, name;
  // A layout may cover less than the record, here 12 of 32 bytes.
  defineLayout(r.cx, 2, {{2, &number}, {10, &name}});
  readRecord(r.cx, 2, 5);
  EXPECT_EQ(number.int16(), 0);
  EXPECT_EQ(name.text(), std::string(10, '\0'));
  EXPECT_EQ(valueOfText(name.text()), 0);
  EXPECT_EQ(fileLength(r.cx, 2), 96);
  EXPECT_TRUE(r.codes.empty());
}

TEST(RecordFile, NewFileIsEmptyAndWritingExtendsIt) {
  ScratchDir dir;
  Recorder r;
  openRecordFile(r.cx, 1, "new.qdx", 32);
  EXPECT_EQ(fileLength(r.cx, 1), 0);
  // The count plus one is the number of the next record to append, 1 for an empty file.
  EXPECT_EQ(recordCount(r.cx, 1) + 1, 1);
  // Writing record 3 first makes the file 3 x 32 = 96 bytes long, so records 1 and 2 exist from
  // then on too.
  writeRecord(r.cx, 1, 3);
  EXPECT_EQ(fileLength(r.cx, 1), 96);
  closeFile(r.cx, 1);
  EXPECT_TRUE(testing::fileThere("NEW.QDX"));  // created under its upper-case name
}

TEST(RecordFile, TwoLayoutsViewOneBufferAndUnsetBytesCarryOver) {
  ScratchDir dir;
  Recorder r;
  openRecordFile(r.cx, 1, "CUSTOMER.QDX", 256);
  Field head, name, street, rest;
  Field header, message;
  // Both layouts stay in force, and a value set through one shows in the other. The message field
  // spans bytes 26 to 225: the name, the street and the first 140 bytes of the last field.
  defineLayout(r.cx, 1, {{26, &head}, {30, &name}, {30, &street}, {170, &rest}});
  defineLayout(r.cx, 1, {{26, &header}, {200, &message}});
  name.set("SMITH JOHN");
  street.set("12 ELM ST");
  rest.set(std::string(140, ' ') + "REST");  // past the 200-byte view
  writeRecord(r.cx, 1, 2);

  readRecord(r.cx, 1, 2);
  EXPECT_EQ(message.text().substr(0, 30), name.text());
  EXPECT_EQ(message.text().substr(30, 30), street.text());
  // Padding blanks out all 200 bytes of the message, the street included, but not "REST", which
  // starts at byte 226.
  message.set("TICKET");
  EXPECT_EQ(name.text(), "TICKET" + std::string(24, ' '));
  // Written to another record, every byte not set comes along.
  head.set("HEAD");
  writeRecord(r.cx, 1, 3);
  readRecord(r.cx, 1, 3);
  EXPECT_EQ(rest.text().substr(140, 4), "REST");
  EXPECT_EQ(head.text().substr(0, 4), "HEAD");
}

// Both directions are tried, an upper-case file opened in lower case and the reverse. The length
// tells the outcome: 64 means the existing file was found, 0 would mean a new one was created.
TEST(RecordFile, NamesMatchWithoutRegardToCase) {
  ScratchDir dir;
  Recorder r;
  testing::writeFile("CONTROL.QDX", std::string(64, 'C'));
  openRecordFile(r.cx, 1, "control.qdx", 64);
  EXPECT_EQ(fileLength(r.cx, 1), 64);
  closeFile(r.cx, 1);
  testing::writeFile("archive.qdx", std::string(64, 'A'));
  openRecordFile(r.cx, 1, "ARCHive.QDX", 64);
  EXPECT_EQ(fileLength(r.cx, 1), 64);
}

TEST(RecordFile, DriveLetterMapsToItsDirectory) {
  ScratchDir dir;
  Recorder r;
  ::mkdir("data", 0777);
  testing::writeFile("data/AROPEN.QDX", std::string(128, 'x'));
  setenv("QDX_DRIVE_C", (dir.path() + "/data").c_str(), 1);
  openRecordFile(r.cx, 1, "C:AROPEN.QDX", 64);
  EXPECT_EQ(fileLength(r.cx, 1), 128);
  // The variable is read at each open, so the change counts from the next openRecordFile on; the
  // channel already open is not affected.
  unsetenv("QDX_DRIVE_C");
  closeFile(r.cx, 1);
  openRecordFile(r.cx, 1, "C:AROPEN.QDX", 64);  // unset: the current directory
  EXPECT_EQ(fileLength(r.cx, 1), 0);
}

// The calls and their codes in order: channel 1 opened twice gives 55, channel 9 gives 52, record
// number 0 gives 63, a read on a channel that is not open gives 52, and renaming or deleting a
// file that does not exist gives 53.
TEST(RecordFile, ChannelErrors) {
  ScratchDir dir;
  Recorder r;
  openRecordFile(r.cx, 1, "A.QDX", 16);
  openRecordFile(r.cx, 1, "B.QDX", 16);
  openRecordFile(r.cx, 9, "B.QDX", 16);
  readRecord(r.cx, 1, 0);
  readRecord(r.cx, 3, 1);
  renameFile(r.cx, "NONE.QDX", "X.QDX");
  deleteFile(r.cx, "NONE.QDX");
  EXPECT_EQ(r.codes, (std::vector<int>{55, 52, 63, 52, 53, 53}));
  closeFile(r.cx, 4);  // not open: nothing happens
}

// With no handler installed the failure ends the program, and its message has to reach both the
// report and the screen.
TEST(RecordFile, WithoutHandlerAFailureStopsWithTheReport) {
  ScratchDir dir;
  HeadlessHost host;
  auto result = runHeadless(host, [](Context& cx) { deleteFile(cx, "MISSING.QDX"); });
  EXPECT_TRUE(result.byError);
  EXPECT_NE(result.report.find("File not found in "), std::string::npos);
  EXPECT_NE(result.screen.find("File not found in "), std::string::npos);
}

// Share modes hold across processes: the child opens while the parent holds.
int openInChild(const char* name, ShareMode mode) {
  pid_t pid = fork();
  if (pid == 0) {
    Recorder r;
    openRecordFile(r.cx, 1, name, 32, mode);
    // _exit ends the child without running destructors or the test framework's own exit work,
    // which belong to the parent. The exit status carries the first failure code, 0 for a
    // successful open; it has 8 bits, enough for codes up to 255.
    _exit(r.codes.empty() ? 0 : r.codes[0]);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WEXITSTATUS(status);
}

// An exclusive holder keeps out both modes, a shared holder only the exclusive one, and closing
// the channel ends the hold. The refusals are checked as 50 or more, so the exact code is left
// open.
TEST(RecordFile, ShareModesAcrossProcesses) {
  ScratchDir dir;
  Recorder r;
  openRecordFile(r.cx, 1, "SCHEDULE.QDX", 32, ShareMode::Exclusive);
  EXPECT_GE(openInChild("SCHEDULE.QDX", ShareMode::Exclusive), 50);
  EXPECT_GE(openInChild("SCHEDULE.QDX", ShareMode::Shared), 50);
  closeFile(r.cx, 1);

  openRecordFile(r.cx, 1, "SCHEDULE.QDX", 32, ShareMode::Shared);
  EXPECT_EQ(openInChild("SCHEDULE.QDX", ShareMode::Shared), 0);
  EXPECT_GE(openInChild("SCHEDULE.QDX", ShareMode::Exclusive), 50);
  closeFile(r.cx, 1);
  EXPECT_EQ(openInChild("SCHEDULE.QDX", ShareMode::Exclusive), 0);
}

TEST(RecordFile, HandlerRetryRunsTheStepAgain) {
  ScratchDir dir;
  Context cx;
  HeadlessHost host;
  cx.host = &host;
  int faults = 2;
  // The count drops only for writes, because && skips the right side for other operations. It goes
  // 2, 1, 0: two writes fail with 61 and the third succeeds, so the handler is called twice.
  host.faults = [&](FileOp op, std::string_view) { return op == FileOp::Write && faults-- > 0 ? 61 : 0; };
  int calls = 0;
  installFailureHandler(cx, [&](Context&, int, int) {
    ++calls;
    return Decision::Retry;
  });
  openRecordFile(cx, 1, "R.QDX", 8);
  writeRecord(cx, 1, 1);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(fileLength(cx, 1), 8);
}

}  // namespace
}  // namespace qdx

namespace qdx {
namespace {

// An exclusive channel reads through a block read ahead: every record of a
// file larger than the block, in order and back and forth, a record
// written on the channel read back at once, and a short tail and the
// records past the end as zero bytes.
TEST(RecordFile, ReadAheadGivesWhatTheFileHoldsAndTheChannelsOwnWrites) {
  ScratchDir dir;
  Recorder r;
  const int records = 700;  // 700 x 256 bytes: past the 64 KiB block
  std::string content;
  // Filler letters repeat every 26 records, so the number in the first four bytes is what tells
  // records apart: record 1 is "1001" followed by B's.
  for (int n = 1; n <= records; ++n)
    content += std::string(256, static_cast<char>('A' + n % 26)).replace(0, 4, std::to_string(1000 + n));
  content += "TAIL";
  testing::writeFile("BIG.QDX", content);
  openRecordFile(r.cx, 1, "BIG.QDX", 256);
  Field whole;
  defineLayout(r.cx, 1, {{256, &whole}});
  auto expected = [&](int n) { return content.substr(static_cast<std::size_t>(n - 1) * 256, 256); };
  // 64 KiB hold 256 of these records, so 255, 256 and 257 step over the edge of a block, and the
  // later numbers jump forward and back.
  for (int n : {1, 2, 255, 256, 257, 600, 3, 700, 699, 256}) {
    readRecord(r.cx, 1, n);
    EXPECT_EQ(whole.text(), expected(n)) << n;
  }
  // Reading record 300 first brings its neighbours into the block, so the write to 301 meets a
  // copy read earlier, which must not come back afterwards.
  readRecord(r.cx, 1, 300);
  whole.set(std::string(256, 'w'));
  writeRecord(r.cx, 1, 301);
  readRecord(r.cx, 1, 301);
  EXPECT_EQ(whole.text(), std::string(256, 'w'));
  readRecord(r.cx, 1, 302);
  EXPECT_EQ(whole.text(), expected(302));
  // Record 701 has only the 4 bytes of "TAIL" in the file; the other 252 are filled with zeros.
  readRecord(r.cx, 1, records + 1);
  EXPECT_EQ(whole.text(), "TAIL" + std::string(252, '\0'));
  readRecord(r.cx, 1, records + 5);
  EXPECT_EQ(whole.text(), std::string(256, '\0'));
  EXPECT_TRUE(r.codes.empty());
  closeFile(r.cx, 1);
  EXPECT_EQ(testing::readFile("BIG.QDX").substr(300 * 256, 256), std::string(256, 'w'));
}

}  // namespace
}  // namespace qdx
