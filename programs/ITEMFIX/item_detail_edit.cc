#include "programs/ITEMFIX/item_detail_edit.h"

#include "common/datafiles/customer_master.h"
#include "common/foundation/console.h"
#include "common/foundation/integer_value.h"
#include "common/foundation/keyboard.h"
#include "common/foundation/output.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_file.h"
#include "common/foundation/text_ops.h"
#include "common/screens/field_editor.h"
#include "common/screens/frame.h"
#include "common/screens/leave.h"
#include "common/screens/settings.h"
#include "programs/ITEMFIX/item_listing.h"

namespace qdx {

namespace {

constexpr char kLimitMask[] = "LIMIT = ######  ";

// Opens the files shared, so that the posting programs on other machines
// can go on working while items are repaired.
void openFiles(Context& cx, ItemDetailEdit& edit) {
  openOpenItems(cx, itemfix::kItems, FilePlace::CurrentDirectory, ShareMode::Shared);
  openCustomerMaster(cx, itemfix::kMaster, FilePlace::CurrentDirectory, ShareMode::Shared);
  openItemLinks(cx, itemfix::kLinks, FilePlace::CurrentDirectory, ShareMode::Shared);
  openCustomerAnnex(cx, itemfix::kAnnex, FilePlace::CurrentDirectory, ShareMode::Shared);
  edit.item = defineOpenItemRecord(cx, itemfix::kItems);
  edit.header = defineOpenItemHeader(cx, itemfix::kItems);
  defineCustomerMasterHeader(cx, itemfix::kMaster);
  readRecord(cx, itemfix::kMaster, 1);
  edit.workingLimit = static_cast<float>(fileLength(cx, itemfix::kItems) / kOpenItemRecordLength + 1);
}

// The LIMIT command: a new limit when the answer has more than one
// character, then in every case the limit stored in header record 1 (the
// six bytes after it blanked) and written back.
void limitCommand(Context& cx, ItemDetailEdit& edit) {
  placeCursor(cx, 11, 2);
  printItems(cx, kToScreen, {"LIMIT = ", Num(edit.workingLimit), Item::zone()});
  std::string answer = promptText(cx, " ENTER NEW LIMIT or ENTER ", false);
  if (answer.size() > 1) edit.workingLimit = static_cast<float>(valueOfText(answer));
  readRecord(cx, itemfix::kItems, 1);
  setItemLimit(edit.header, integerValue(cx, edit.workingLimit));
  writeRecord(cx, itemfix::kItems, 1);
}

// The output answer: its first character (S when empty), lowered letters
// raised, so that s, p and f count as S, P and F.
char outputTargetOf(const std::string& answer) {
  auto c = static_cast<unsigned char>((answer + "S")[0]);
  if (c > 92) c = static_cast<unsigned char>(c - 32);
  return static_cast<char>(c);
}

void createListingFile(Context& cx) {
  placeCursor(cx, 8, 2);
  std::string name = promptText(cx, "Enter OUTPUT FILE NAME ", false);
  // A LIMIT command after an earlier F leaves that (empty) listing file
  // open; close it so that the new one can be created.
  closeFile(cx, itemfix::kListingFile);
  openTextOutput(cx, itemfix::kListingFile, name);
}

enum class Choice { Limit, Listing };

// The main screen's questions; a first line below 1 leaves for the menu.
Choice mainScreen(Context& cx, ItemDetailEdit& edit) {
  drawMainFrame(cx);
  writeAt(cx, 4, 18, "OPEN ITEM DETAIL EDIT");
  placeCursor(cx, 2, 2);
  printMasked(cx, kToScreen, kLimitMask, {edit.workingLimit}, true);
  writeAt(cx, 3, 2, "CUSTOMER  TICKET    DATE   TYPE  GALNS  PRICE   AMOUNT   TAX  D-TAX   COST ");

  writeAt(cx, 7, 2, "ON (S)CREEN , (P)RINTER or (F)ILE ");
  editFieldAt(cx, 7, 38, "S", 1);
  edit.outputTarget = outputTargetOf(cx.fieldText);
  if (edit.outputTarget == 'F') createListingFile(cx);

  writeAt(cx, 9, 2, "ENTER FIRST LINE TO DISPLAY ");
  editFieldAt(cx, 9, 47, "", 12);
  if (leftText(cx.fieldText, 5) == "LIMIT") return Choice::Limit;
  edit.firstLine = integerValue(cx, valueOfText(cx.fieldText));
  if (edit.firstLine < 1) leaveProgram(cx, "MENUHUB");

  // The editor leaves the cursor at column 1 of the row below its field.
  printText(cx, kToScreen, "ENTER LAST LINE TO DISPLAY ");
  editFieldAt(cx, 10, 47, "", 5);
  edit.lastLine = integerValue(cx, valueOfText(cx.fieldText));
  if (edit.firstLine > edit.lastLine) edit.lastLine = edit.firstLine;

  writeAt(cx, 12, 2, "Enter date wanted, or ENTER for ALL");
  editFieldAt(cx, 12, 30, "", 8);
  edit.dateWanted = cx.fieldText;
  return Choice::Listing;
}

}  // namespace

void openItemDetailEdit(Context& cx) {
  ItemDetailEdit edit;
  loadSettings(cx);
  openFiles(cx, edit);
  for (;;) {
    if (mainScreen(cx, edit) == Choice::Limit) {
      limitCommand(cx, edit);
      continue;
    }
    listItems(cx, edit);
    if (edit.outputTarget == 'F') {
      closeFile(cx, itemfix::kListingFile);
      continue;
    }
    changeLines(cx, edit);
  }
}

}  // namespace qdx
