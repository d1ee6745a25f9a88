/*
 * Checks the open item files: items in AROPEN.QDX, the links that list each customer's items in
 * AROLINK.QDX, and ARCHIVE.QDX. A link record is 512 bytes, two halves of 128 two-byte item record
 * numbers, and its record number is the customer's. The first tests pack and unpack links in
 * memory; the later ones write files and follow links to items, where record 1 is a header and not
 * an item.
 */
#include "common/datafiles/open_items.h"

#include "common/foundation/number_codec.h"
#include "common/foundation/record_file.h"
#include "tests/datafiles/datafile_fixture.h"

namespace qdx::testing {
namespace {

LinkSlots slotsWith(int first, int count, int base) {
  LinkSlots s;
  for (int i = 0; i < count; ++i) s.slot[first + i] = base + i;
  return s;
}

// Masking also gives negative numbers their two's complement bytes: -4 becomes FC FF.
std::string le16(int v) { return bytes({v & 0xFF, (v >> 8) & 0xFF}); }

TEST(PackLinks, HalfOfTenEntriesHasZeroBytesThenSpaces) {
  // Ten entries scattered over the first half are compacted to its front.
  LinkSlots s;
  // Slots 1, 13, 25 and so on up to 109, all within the first half.
  for (int i = 0; i < 10; ++i) s.slot[1 + 12 * i] = 100 + i;
  std::string rec = packLinks(s);
  ASSERT_EQ(rec.size(), 512u);
  std::string expect;
  for (int i = 0; i < 10; ++i) expect += le16(100 + i);
  // Each half is its entries, then 128 zero bytes, then spaces up to 256: here 20 + 128 + 108.
  expect += std::string(128, '\0') + std::string(108, ' ');
  EXPECT_EQ(rec.substr(0, 256), expect);
  EXPECT_EQ(rec.substr(256), std::string(128, '\0') + std::string(128, ' '));

  // The round trip keeps order but not slot numbers: slot 13 comes back as slot 2. Zero and space
  // padding both read as 0.
  LinkSlots back = unpackLinks(rec);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(back.slot[i], 100 + i - 1);
  for (int i = 11; i <= 256; ++i) EXPECT_EQ(back.slot[i], 0) << i;
  EXPECT_EQ(back.highestUsed, 10);
}

TEST(PackLinks, FullHalvesHaveNoPadding) {
  // 64 entries take 128 bytes, so the zero bytes exactly fill the half and no space fits.
  std::string half64 = packLinks(slotsWith(1, 64, 300)).substr(0, 256);
  EXPECT_EQ(half64.substr(128), std::string(128, '\0'));
  EXPECT_EQ(half64.find(' '), std::string::npos);

  // 128 entries fill all 256 bytes, and the padding is cut off entirely.
  std::string rec = packLinks(slotsWith(1, 128, 2));
  for (int k = 0; k < 128; ++k) EXPECT_EQ(rec.substr(2 * k, 2), le16(2 + k));
  EXPECT_EQ(rec.substr(256), std::string(128, '\0') + std::string(128, ' '));
  EXPECT_EQ(unpackLinks(rec).highestUsed, 128);
}

TEST(PackLinks, EachHalfIsCompactedByItself) {
  LinkSlots s;
  s.slot[200] = 7;
  s.slot[256] = 9;
  s.slot[3] = -4;  // not 0: kept, but not counted as used
  std::string rec = packLinks(s);
  EXPECT_EQ(rec.substr(0, 2), le16(-4));
  EXPECT_EQ(rec.substr(256, 4), le16(7) + le16(9));
  LinkSlots back = unpackLinks(rec);
  EXPECT_EQ(back.slot[1], -4);
  EXPECT_EQ(back.slot[129], 7);
  EXPECT_EQ(back.slot[130], 9);
  EXPECT_EQ(back.highestUsed, 130);  // above 128: the second half alone
}

TEST(UnpackLinks, SpacePairsAreEmptyAndShortTextsAreZero) {
  // Only six bytes long: slots beyond the text read as 0. A pair of spaces would be 8224 as a
  // number, so it has to be recognised as empty.
  std::string rec = le16(5) + "  " + le16(6);
  LinkSlots s = unpackLinks(rec);
  EXPECT_EQ(s.slot[1], 5);
  EXPECT_EQ(s.slot[2], 0);
  EXPECT_EQ(s.slot[3], 6);
  EXPECT_EQ(s.highestUsed, 3);
  EXPECT_EQ(unpackLinks(std::string(512, ' ')).highestUsed, 0);
}

TEST(ItemType, AtOrBelowTheSpaceReadsAsI) {
  EXPECT_EQ(itemTypeOf(" "), 'I');
  EXPECT_EQ(itemTypeOf(std::string(1, '\0')), 'I');
  EXPECT_EQ(itemTypeOf("\x1f"), 'I');
  EXPECT_EQ(itemTypeOf(""), 'I');
  EXPECT_EQ(itemTypeOf("P"), 'P');
  // Where char is signed this is a negative value, so the comparison with the space must be made
  // unsigned or the type would turn into I.
  EXPECT_EQ(itemTypeOf("\xe9"), '\xe9');
}

class OpenItemFiles : public DataFileTest {
 protected:
  // A 64-byte item of customer record `customer`.
  static std::string item(int customer, const std::string& date = "01/15/25") {
    std::string r(64, ' ');
    r.replace(0, 2, le16(customer));
    r.replace(12, 8, date);
    return r;
  }
};

TEST_F(OpenItemFiles, FieldsSitAtTheirOffsets) {
  std::string r = item(3);
  r.replace(4, 8, "104512  ");
  r[20] = 'K';
  std::string amount, price;
  // Amount and price are stored in Microsoft Binary Format, not IEEE, so the fixture has to encode
  // them: eight bytes at 21 and four at 31.
  ASSERT_TRUE(encodeMbfDouble(123.45, &amount));
  ASSERT_TRUE(encodeMbfSingle(3.459f, &price));
  r.replace(21, 8, amount);
  r.replace(29, 2, "03");
  r.replace(31, 4, price);
  writeFile("AROPEN.QDX", std::string(64, '\0') + r);
  openOpenItems(cx, 3, FilePlace::CurrentDirectory);
  // The fields are defined before the read and show the record that is read afterwards.
  OpenItemRecord it = defineOpenItemRecord(cx, 3);
  readRecord(cx, 3, 2);
  EXPECT_EQ(it.customerRecord.int16(), 3);
  EXPECT_EQ(it.ticket.text(), "104512  ");
  EXPECT_EQ(it.date.text(), "01/15/25");
  EXPECT_EQ(it.type.text(), "K");
  EXPECT_DOUBLE_EQ(it.amount.dbl(), 123.45);
  EXPECT_EQ(it.truck.text(), "03");
  EXPECT_EQ(it.price.single(), 3.459f);
  // Two records in the file, less the header.
  EXPECT_EQ(itemCount(cx, 3), 1);
}

TEST_F(OpenItemFiles, StoringTheItemLimitBlanksBytesSixToEleven) {
  writeFile("AROPEN.QDX", std::string(64, 'z'));
  openOpenItems(cx, 3, FilePlace::CurrentDirectory);
  readRecord(cx, 3, 1);
  OpenItemHeader h = defineOpenItemHeader(cx, 3);
  // The limit fills an eight-byte area: two bytes of number, then six spaces. The record is read
  // first, because the write stores all 64 bytes and the others must survive.
  setItemLimit(h, 8000);
  writeRecord(cx, 3, 1);
  closeFile(cx, 3);
  std::string after = readFile("AROPEN.QDX");
  EXPECT_EQ(after.substr(0, 4), "zzzz");
  EXPECT_EQ(after.substr(4, 2), le16(8000));
  EXPECT_EQ(after.substr(6, 6), "      ");
  EXPECT_EQ(after.substr(12), std::string(52, 'z'));
}

TEST_F(OpenItemFiles, CustomerItemsFollowSlotOrderAndSkipStrangers) {
  // Records 2..5: customer 4, customer 9, customer 4, customer 4.
  writeFile("AROPEN.QDX", std::string(64, '\0') + item(4) + item(9) + item(4) + item(4));
  LinkSlots s;
  s.slot[1] = 5;    // own item
  s.slot[2] = 3;    // another customer's item
  s.slot[3] = 1;    // the header: never an item
  s.slot[4] = 40;   // past the end of the file
  s.slot[5] = -3;   // damaged
  s.slot[129] = 2;  // own item in the second half
  s.slot[130] = 4;
  // Three empty records come first so that the links land in record 4, for customer 4.
  std::string links = std::string(512 * 3, '\0') + packLinks(s);
  writeFile("AROLINK.QDX", links);
  openOpenItems(cx, 3, FilePlace::CurrentDirectory);
  openItemLinks(cx, 1, FilePlace::CurrentDirectory);
  // Slot order, not record order: 5 from slot 1, then 2 and 4 from the second half. Each link is
  // checked against the item's own customer number, which drops record 3.
  EXPECT_EQ(customerOpenItems(cx, 1, 3, 4), (std::vector<int>{5, 2, 4}));
  // A customer without a link record has no items.
  EXPECT_TRUE(customerOpenItems(cx, 1, 3, 7).empty());
}

TEST_F(OpenItemFiles, ArchivedItemsInRecordOrder) {
  writeFile("ARCHIVE.QDX", item(4) + item(4) + item(6) + item(4));
  openArchive(cx, 6, FilePlace::CurrentDirectory);
  // Record 1 also carries customer 4 but is passed over, as the header's place.
  EXPECT_EQ(customerArchivedItems(cx, 6, 4), (std::vector<int>{2, 4}));
  EXPECT_TRUE(customerArchivedItems(cx, 6, 8).empty());
}

TEST_F(OpenItemFiles, WriteLinksRoundTrips) {
  openItemLinks(cx, 1, FilePlace::CurrentDirectory);
  // Slots 1 to 130 have no gaps, so compacting moves nothing and the arrays can be compared whole.
  LinkSlots s = slotsWith(1, 130, 10);
  writeLinks(cx, 1, 5, s);
  LinkSlots back = readLinks(cx, 1, 5);
  EXPECT_EQ(back.slot, s.slot);
  EXPECT_EQ(back.highestUsed, 130);
  // Writing record 5 of a new file extends it to five records.
  EXPECT_EQ(recordCount(cx, 1), 5);
}

}  // namespace
}  // namespace qdx::testing
