// The printer file spool: bytes gathered into blocks reach the file in
// order, at the latest when the spool is flushed or closed.
#include <gtest/gtest.h>

#include <string>

#include "host/os/os_printer.h"
#include "tests/support/installation.h"

namespace qdx {
namespace {

TEST(PrinterSpool, FileGetsEveryByteInOrderByFlushAndClose) {
  testing::ScratchDir dir;
  os::PrinterSpool spool;
  spool.target = "PRINTER.PRN";
  ASSERT_EQ(os::spoolWrite(spool, "FIRST LINE\r\n"), 0);
  EXPECT_EQ(testing::readFile("PRINTER.PRN"), "");  // still in the block
  ASSERT_EQ(os::spoolFlush(spool), 0);
  EXPECT_EQ(testing::readFile("PRINTER.PRN"), "FIRST LINE\r\n");

  // Past a block boundary and on to the close.
  std::string all = "FIRST LINE\r\n";
  for (int i = 0; i < 3000; ++i) {
    std::string piece = "ITEM " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 40), '.') + "\r\n";
    ASSERT_EQ(os::spoolWrite(spool, piece), 0);
    all += piece;
  }
  EXPECT_GE(testing::readFile("PRINTER.PRN").size(), os::kSpoolBlock);
  os::spoolClose(spool);
  EXPECT_EQ(testing::readFile("PRINTER.PRN"), all);
  os::spoolClose(spool);  // twice does nothing
  EXPECT_EQ(testing::readFile("PRINTER.PRN"), all);
}

TEST(PrinterSpool, AFileThatCannotBeOpenedIsADeviceFault) {
  testing::ScratchDir dir;
  os::PrinterSpool spool;
  spool.target = "no-such-directory/PRINTER.PRN";
  EXPECT_EQ(os::spoolWrite(spool, "X"), 25);
}

}  // namespace
}  // namespace qdx
