#include "programs/FILECUT/customer_file_trim.h"

#include "common/datafiles/customer_master.h"
#include "common/foundation/console.h"
#include "common/foundation/field_layout.h"
#include "common/foundation/integer_value.h"
#include "common/foundation/keyboard.h"
#include "common/foundation/output.h"
#include "common/foundation/program_control.h"
#include "common/foundation/record_file.h"
#include "common/screens/leave.h"

namespace qdx {

namespace {

constexpr int kOldMaster = 1;
constexpr int kNewMaster = 2;

std::string whereTheCustomersAre(TrimStage stage) {
  switch (stage) {
    case TrimStage::Copying:
      return std::string(kCustomerMasterFile) + " is unchanged.";
    case TrimStage::MasterRenamed:
      return std::string("The data is in ") + kMasterBackupFile + ".";
    case TrimStage::Replaced:
      return std::string(kCustomerMasterFile) + " is trimmed.";
  }
  return {};
}

// Writes the failure line and ends the program; the line goes to the
// console too, since the screen is handed back when the program ends.
void installTrimFailureHandler(Context& cx, const CustomerFileTrim& trim) {
  installFailureHandler(cx, [&trim](Context& c, int errorNumber, int) -> Decision {
    std::string line = trimFailureLine(trim, errorNumber);
    if (cursorColumn(c) > 1) newLine(c);
    putChars(c, line);
    newLine(c);
    closeAllFiles(c);
    throw ProgramEnd{{}, true, line};
  });
}

// The whole record in the buffer of each file.
struct WholeRecords {
  Field oldRecord, newRecord;
};

WholeRecords defineWholeRecords(Context& cx) {
  WholeRecords w;
  defineLayout(cx, kOldMaster, {{kCustomerMasterRecordLength, &w.oldRecord}});
  defineLayout(cx, kNewMaster, {{kCustomerMasterRecordLength, &w.newRecord}});
  return w;
}

void copyHeader(Context& cx, CustomerFileTrim& trim) {
  WholeRecords w = defineWholeRecords(cx);
  trim.doing = "Copying the header";
  readRecord(cx, kOldMaster, 1);
  w.newRecord.set(w.oldRecord.text());
  writeRecord(cx, kNewMaster, 1);
}

// The old master's records 2 to keepCount into the new file, unchanged; a
// record past the end of the old file is copied as zero bytes.
void copyRecords(Context& cx, CustomerFileTrim& trim) {
  auto [oldRecord, newRecord] = defineWholeRecords(cx);
  CustomerTrimView view = defineCustomerTrimView(cx, kOldMaster);
  placeCursor(cx, 3, 2);
  printItems(cx, kToScreen, {"Scanning ", Num(trim.keepCount), " customers"});
  for (int record = 2; record <= trim.keepCount; ++record) {
    trim.doing = "Copying record " + std::to_string(record);
    readRecord(cx, kOldMaster, record);
    newRecord.set(oldRecord.text());
    writeRecord(cx, kNewMaster, record);
    placeCursor(cx, 5, 2);
    printItems(
        cx, kToScreen,
        {Num(record), Item::zone(), Num(record), Item::zone(), view.name.text(), Item::zone(), view.street.text()});
  }
}

}  // namespace

std::string trimFailureLine(const CustomerFileTrim& trim, int errorNumber) {
  return trim.doing + " failed, error " + std::to_string(errorNumber) + ". " + whereTheCustomersAre(trim.stage);
}

void trimCustomerFile(Context& cx) {
  CustomerFileTrim trim;
  installTrimFailureHandler(cx, trim);

  trim.doing = std::string("Opening ") + kCustomerMasterFile;
  openCustomerMaster(cx, kOldMaster, FilePlace::CurrentDirectory);
  trim.recordCount = integerValue(cx, fileLength(cx, kOldMaster) / kCustomerMasterRecordLength);
  printItems(cx, kToScreen, {"record in file = ", Num(trim.recordCount)});

  // A copy left behind by a run that failed could be longer than this one
  // writes, and its tail would then survive into the new master.
  trim.doing = std::string("Removing the old ") + kTrimmedMasterFile;
  if (fileExists(cx, kTrimmedMasterFile)) deleteFile(cx, kTrimmedMasterFile);
  trim.doing = std::string("Opening ") + kTrimmedMasterFile;
  openRecordFile(cx, kNewMaster, kTrimmedMasterFile, kCustomerMasterRecordLength);
  copyHeader(cx, trim);

  trim.doing = "Reading the number";
  trim.keepCount = integerValue(cx, promptNumber(cx, "enter number of good records ", false));
  copyRecords(cx, trim);
  // The new master is on the disk before any name changes, so that a power
  // cut at any moment leaves the customers in CUSTOMER.QDX, or in
  // CUSTOMER.OLD and CUSTNEW.QDX.
  trim.doing = std::string("Flushing ") + kTrimmedMasterFile;
  flushFile(cx, kNewMaster);
  closeAllFiles(cx);

  // An earlier backup gives way to this one.
  trim.doing = std::string("Removing the earlier ") + kMasterBackupFile;
  if (fileExists(cx, kMasterBackupFile)) deleteFile(cx, kMasterBackupFile);
  trim.doing = std::string("Renaming ") + kCustomerMasterFile;
  renameFile(cx, kCustomerMasterFile, kMasterBackupFile);
  trim.stage = TrimStage::MasterRenamed;
  trim.doing = std::string("Renaming ") + kTrimmedMasterFile;
  renameFile(cx, "CUSTNEW.QDX", kCustomerMasterFile);
  trim.stage = TrimStage::Replaced;
  trim.doing = "Starting ACCTEDIT";
  leaveProgram(cx, "ACCTEDIT");
}

}  // namespace qdx
