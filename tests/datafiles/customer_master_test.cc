/*
 * Checks the number formats and record layout of the customer master and its annex. The file tests
 * write raw bytes, open the file through the shared context, and compare either the field views or
 * the bytes left after a write. Writes are followed by a close before the file is read back, and
 * the neighbouring bytes are compared too, since a write may change only its own field.
 */
#include "common/datafiles/customer_master.h"

#include "common/foundation/record_file.h"
#include "tests/datafiles/datafile_fixture.h"

namespace qdx::testing {
namespace {

TEST(FormatBalanceText, GivesTwoDecimalsInEightBytes) {
  struct Case {
    double balance;
    const char* text;
  } cases[] = {
      {1234.5, " 1234.50"},   {12, " 12.00  "},    {-7.25, "-7.25   "}, {12345.67, " 12345.6"},
      {0, " 0.00   "},        {0.5, " .50    "},   {-0.5, "-.50    "},  {123456.78, " 123456."},
      {-1234.56, "-1234.56"}, {99.99, " 99.99  "}, {0.07, " .07    "},  {-1e20, "-1D+20.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatBalanceText(c.balance), c.text) << c.balance;
}

// Both limits are usable themselves; a value outside them becomes 0.
TEST(UsableKFactor, KeepsZeroToThreeHundred) {
  EXPECT_EQ(usableKFactor(300.0f), 300.0f);
  EXPECT_EQ(usableKFactor(0.0f), 0.0f);
  EXPECT_EQ(usableKFactor(4.5f), 4.5f);
  EXPECT_EQ(usableKFactor(300.5f), 0.0f);
  EXPECT_EQ(usableKFactor(-1.0f), 0.0f);
}

TEST(CustomerRecordNumber, CustomerOneIsRecordTwo) {
  EXPECT_EQ(customerRecordNumber(1), 2);
  EXPECT_EQ(customerNumberOfRecord(2), 1);
}

class CustomerMasterFile : public DataFileTest {};

TEST_F(CustomerMasterFile, FieldsSitAtTheirOffsets) {
  std::string rec(256, '\0');
  // Integers are stored low byte first: 0x13 + 0x01 * 256 = 275.
  rec.replace(22, 2, bytes({0x13, 0x01}));  // tank 275
  rec.replace(24, 2, bytes({0x32, 0x00}));  // reserve 50
  rec.replace(26, 11, "SMITH, JOHN");
  rec.replace(158, 12, "802-555-0101");
  // Singles are in Microsoft Binary Format, with the exponent in the last byte. 0x84 stands for 2
  // to the 4th, and 0x20 with its implied top bit is 0xA0, or 0.625, so the value is 0.625 * 16 =
  // 10.
  rec.replace(216, 4, bytes({0x00, 0x00, 0x20, 0x84}));  // K 10.0
  rec.replace(220, 8, "11/02/24");
  rec.replace(242, 6, "#2 OIL");
  rec.replace(252, 4, bytes({0x00, 0x00, 0x48, 0x87}));  // budget 100
  // The blank first record puts customer 1 in record 2.
  writeFile("CUSTOMER.QDX", std::string(256, ' ') + rec);

  openCustomerMaster(cx, 2, FilePlace::CurrentDirectory);
  CustomerMasterRecord m = defineCustomerMasterRecord(cx, 2);
  // The fields are defined on the file's buffer first, and each read then changes what they
  // return.
  readRecord(cx, 2, customerRecordNumber(1));
  EXPECT_EQ(m.tankSize.int16(), 275);
  EXPECT_EQ(m.reserve.int16(), 50);
  EXPECT_EQ(m.name.text().substr(0, 11), "SMITH, JOHN");
  EXPECT_EQ(m.phone.text(), "802-555-0101");
  EXPECT_EQ(m.kFactor.single(), 10.0f);
  EXPECT_EQ(m.lastDelivery.text(), "11/02/24");
  EXPECT_EQ(m.fuelType.text().substr(0, 6), "#2 OIL");
  EXPECT_EQ(m.budget.single(), 100.0f);

  // The other views over the same bytes.
  CustomerReportView report = defineCustomerReportView(cx, 2);
  EXPECT_EQ(report.tankAndReserve.text(), bytes({0x13, 0x01, 0x32, 0x00}));
  // K sits at offset 216 of the record and 36 bytes into this field, so the field starts at 180.
  EXPECT_EQ(report.remarkAndKFactor.text().substr(36), bytes({0x00, 0x00, 0x20, 0x84}));
  CustomerTrimView trim = defineCustomerTrimView(cx, 2);
  EXPECT_EQ(trim.leadingBlock.text(), rec.substr(0, 26));
  EXPECT_EQ(trim.street.text(), rec.substr(56, 30));

  // A record past the end reads as zero bytes.
  readRecord(cx, 2, 9);
  // The old values must be gone, not left over from the previous read.
  EXPECT_EQ(m.name.text(), std::string(30, '\0'));
  EXPECT_EQ(m.tankSize.int16(), 0);
  EXPECT_EQ(m.kFactor.single(), 0.0f);
}

TEST_F(CustomerMasterFile, WritingTheBalanceKeepsTheRestOfTheAnnexRecord) {
  std::string rec;
  // Every byte differs from the others, so a shifted or overwritten one shows up.
  for (int i = 0; i < 128; ++i) rec += static_cast<char>(i + 100);
  writeFile("CUSTANEX.QDX", std::string(128, 'x') + std::string(128, 'y') + rec);
  openCustomerAnnex(cx, 4, FilePlace::CurrentDirectory);
  writeBalance(cx, 4, 3, -7.25);
  closeFile(cx, 4);
  std::string after = readFile("CUSTANEX.QDX").substr(256);
  EXPECT_EQ(after.substr(0, 8), "-7.25   ");
  EXPECT_EQ(after.substr(8), rec.substr(8));
  EXPECT_EQ(readFile("CUSTANEX.QDX").substr(0, 256), std::string(128, 'x') + std::string(128, 'y'));
}

TEST_F(CustomerMasterFile, WritingTheTicketMessageKeepsBytesOutsideIt) {
  std::string header;
  for (int i = 0; i < 256; ++i) header += static_cast<char>(i);
  writeFile("CUSTOMER.QDX", header + std::string(256, 'c'));
  openCustomerMaster(cx, 2, FilePlace::CurrentDirectory);
  // The message has 18 + 50 = 68 characters. The first 60 are kept, which leaves 42 exclamation
  // marks, and 140 blanks fill the rest of the 200 bytes from offset 26.
  writeTicketMessage(cx, 2, "PAY WITHIN 30 DAYS" + std::string(50, '!'));
  closeFile(cx, 2);
  std::string after = readFile("CUSTOMER.QDX");
  EXPECT_EQ(after.substr(0, 26), header.substr(0, 26));
  EXPECT_EQ(after.substr(26, 200), ("PAY WITHIN 30 DAYS" + std::string(42, '!')) + std::string(140, ' '));
  EXPECT_EQ(after.substr(226, 30), header.substr(226, 30));
  EXPECT_EQ(after.substr(256), std::string(256, 'c'));
}

TEST_F(CustomerMasterFile, DataDrivePrefixesTheName) {
  cx.settings.dataDrive = "C:";
  EXPECT_EQ(placedName(cx, FilePlace::DataDrive, kCustomerMasterFile), "C:CUSTOMER.QDX");
  EXPECT_EQ(placedName(cx, FilePlace::CurrentDirectory, kCustomerMasterFile), "CUSTOMER.QDX");
}

}  // namespace
}  // namespace qdx::testing
