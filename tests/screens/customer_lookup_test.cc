#include "common/screens/customer_lookup.h"

#include <gtest/gtest.h>

#include "common/datafiles/customer_index.h"
#include "common/datafiles/customer_master.h"
#include "common/foundation/cp437.h"
#include "common/foundation/record_file.h"
#include "tests/support/installation.h"

namespace qdx::testing {
namespace {

// The look-up runs inside a headless session; these carry its input and
// result across the session's plain function body.
std::string gSearch;
int gResult;

void nameListBody(Context& cx) {
  openCustomerMaster(cx, 2, FilePlace::CurrentDirectory);
  NameLookUp how;
  how.place = FilePlace::CurrentDirectory;
  gResult = lookUpCustomerByName(cx, gSearch, how);
  gSearch = "done";
}

void phoneBody(Context& cx) { gResult = findCustomerById(cx, gSearch, FilePlace::CurrentDirectory); }

// A customer master and both index files from (name, phone) pairs;
// customer i (from 1) is record i + 1. `extraNames` are added to the name
// index as they are (for damaged entries).
void install(const std::vector<std::pair<std::string, std::string>>& customers,
             std::vector<IndexEntry> extraNames = {}) {
  HeadlessHost host;
  Context cx;
  cx.host = &host;
  openCustomerMaster(cx, 2, FilePlace::CurrentDirectory);
  CustomerMasterRecord m = defineCustomerMasterRecord(cx, 2);
  std::vector<IndexEntry> names = std::move(extraNames), phones;
  writeRecord(cx, 2, 1);
  for (std::size_t i = 0; i < customers.size(); ++i) {
    int record = static_cast<int>(i) + 2;
    m.name.set(customers[i].first);
    m.street.set(std::to_string(i + 1) + " MAIN ST");
    m.phone.set(customers[i].second);
    writeRecord(cx, 2, record);
    names.push_back({customers[i].first, record});
    phones.push_back({customers[i].second, record});
  }
  closeFile(cx, 2);
  openCustomerIndex(cx, 5, IndexKind::Name, FilePlace::CurrentDirectory);
  writeCustomerIndex(cx, 5, IndexKind::Name, names, 1);
  closeFile(cx, 5);
  openCustomerIndex(cx, 5, IndexKind::Id, FilePlace::CurrentDirectory);
  writeCustomerIndex(cx, 5, IndexKind::Id, phones, 1);
  closeFile(cx, 5);
}

std::vector<std::pair<std::string, std::string>> twentySmiths() {
  std::vector<std::pair<std::string, std::string>> c = {{"ADAMS, AL", "555-0001"}, {"JONES, JO", "555-0002"}};
  for (int i = 1; i <= 20; ++i) {
    char name[32], phone[16];
    std::snprintf(name, sizeof name, "SMITH, %02d", i);
    std::snprintf(phone, sizeof phone, "555-1%03d", i);
    c.push_back({name, phone});
  }
  c.push_back({"TURNER, TY", "555-0003"});
  return c;
}

class CustomerLookUp : public ::testing::Test {
 protected:
  int runNameList(const std::string& text, const std::string& keys) {
    gSearch = text;
    gResult = -1;
    session.run(nameListBody, keys);
    return gResult;
  }
  int runPhone(const std::string& text) {
    gSearch = text;
    gResult = -1;
    session.run(phoneBody, "");
    return gResult;
  }
  // Row r of the last screen in code page 437, one byte per column.
  std::string row(int r) { return utf8ToCp437(session.row(r)) + std::string(80, ' '); }
  ScratchDir dir;
  Session session;
};

TEST_F(CustomerLookUp, TwentyMatchesMakeAPageOfSixteenAndOneOfFour) {
  install(twentySmiths());
  // SMITH, nn is customer nn + 2, record nn + 3. The bar on row 4 shows
  // the number text being edited over the list line.
  runNameList("SMI", "");
  EXPECT_EQ(row(2).substr(9, 62), "\xC9" + std::string(60, '\xCD') + "\xBB");
  EXPECT_EQ(row(3).substr(9, 22), "\xBA  SEARCHING FOR SMI  ");
  EXPECT_EQ(row(4).substr(10, 26), "3    SMITH, 01   3 MAIN ST");
  EXPECT_EQ(row(5).substr(10, 26), "   4 SMITH, 02   4 MAIN ST");
  EXPECT_EQ(row(19).substr(10, 20), "  18 SMITH, 16   18 ");
  EXPECT_EQ(row(20).substr(9, 62), "\xC8" + std::string(60, '\xCD') + "\xBC");
  EXPECT_EQ(gResult, -1);  // still choosing when the keys ran out

  std::string down15;
  for (int i = 0; i < 15; ++i) down15 += "{Down}";
  runNameList("SMI", down15 + "{Down}");
  EXPECT_EQ(row(4).substr(10, 14), "19   SMITH, 17");
  EXPECT_EQ(row(7).substr(10, 14), "  22 SMITH, 20");
  EXPECT_EQ(row(8).substr(10, 60), std::string(60, ' '));
  EXPECT_EQ(row(19).substr(10, 60), std::string(60, ' '));

  EXPECT_EQ(runNameList("SMI", down15 + "{Down}{Down}{Enter}"), 21);  // SMITH, 18
  EXPECT_EQ(runNameList("SMI", "{PgDn}{PgUp}{Enter}"), 4);            // back on the first page
  EXPECT_EQ(runNameList("SMI", "{Down}{Down}{Esc}{Enter}"), 4);       // other keys: back to row 4
  EXPECT_EQ(runNameList("SMITH, 05", "{Up}{Enter}"), 8);
}

TEST_F(CustomerLookUp, EnterOnARowWithoutACustomerIsIgnored) {
  install(twentySmiths());
  EXPECT_EQ(runNameList("SMI", "{PgDn}{Down}{Down}{Down}{Down}{Enter}"), -1);
  EXPECT_EQ(runNameList("SMI", "{PgDn}{Down}{Down}{Down}{Down}{Enter}{Up}{Enter}"), 23);
  EXPECT_EQ(runNameList("TURNER", "{Down}{Enter}{Up}{Enter}"), 24);
}

TEST_F(CustomerLookUp, RepeatedAndEmptyEntriesAreNotListed) {
  // Index entries: a SMITH naming record 0 and a second entry for record 3.
  install({{"SMITH, ANN", "555-0001"}, {"SMITH, BOB", "555-0002"}, {"SMITH, CY", "555-0003"}},
          {{"SMITH, ANN", 0}, {"SMITH, BOB", 3}});
  runNameList("SMITH", "");
  EXPECT_EQ(row(4).substr(10, 15), "1    SMITH, ANN");
  EXPECT_EQ(row(5).substr(10, 15), "   2 SMITH, BOB");
  EXPECT_EQ(row(6).substr(10, 14), "   3 SMITH, CY");
  EXPECT_EQ(row(7).substr(10, 60), std::string(60, ' '));
}

TEST_F(CustomerLookUp, TheLastNameIsFoundBeforeTheEndMarker) {
  install({{"ADAMS, AL", "555-0001"}, {"ZZYZX, ZED", "555-0002"}});
  EXPECT_EQ(runNameList("ZZ", "{Enter}"), 3);
  EXPECT_EQ(runNameList("ZZYZX, ZED", "{Enter}"), 3);
  EXPECT_EQ(runNameList("ZZZ", ""), 0);
  EXPECT_EQ(runNameList("AAA", ""), 0);
}

TEST_F(CustomerLookUp, AnEmptyTextDrawsNothing) {
  install(twentySmiths());
  EXPECT_EQ(runNameList("", ""), 0);
  EXPECT_EQ(row(2).substr(0, 80), std::string(80, ' '));
}

TEST_F(CustomerLookUp, TelephoneNumbersMatchExactly) {
  install(twentySmiths());
  EXPECT_EQ(runPhone("555-1007"), 10);
  EXPECT_EQ(runPhone("555-1007    "), 10);  // trailing blanks: the same key
  EXPECT_EQ(runPhone("555-0001"), 2);
  EXPECT_EQ(runPhone("555-0003"), 24);
  EXPECT_EQ(runPhone("555 1007"), 0);  // another form is not found
  EXPECT_EQ(runPhone("5551007"), 0);
  EXPECT_EQ(runPhone(""), 0);
}

TEST_F(CustomerLookUp, AnIndexOfHeaderAndMarkerFindsNothing) {
  install({});
  EXPECT_EQ(runPhone("555-0001"), 0);
  EXPECT_EQ(runPhone("~~~~~~~~~~"), 0);
  EXPECT_EQ(runNameList("A", ""), 0);
}

}  // namespace
}  // namespace qdx::testing
