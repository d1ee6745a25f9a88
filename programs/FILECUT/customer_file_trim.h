// FILECUT, the customer file trim: cuts the customer master down to the
// number of records the user gives, keeping the old file as CUSTOMER.OLD,
// and then starts ACCTEDIT.
//
// A stand-alone program: no control record, no frame, the current
// directory only, and plain lines written below whatever the program that
// started it left on the screen. The annex and the item link file, which
// are numbered like the master, are not touched.
#pragma once

#include <string>

#include "common/foundation/context.h"

namespace qdx {

inline constexpr char kTrimmedMasterFile[] = "CUSTnew.QDX";
inline constexpr char kMasterBackupFile[] = "CUSTOMER.OLD";

// How far the trim has got, so that a failure can say where the customers
// are: until the master is renamed to the backup it is untouched.
enum class TrimStage { Copying, MasterRenamed, Replaced };

struct CustomerFileTrim {
  int recordCount = 0;  // records of the old master
  int keepCount = 0;    // records to keep, header included
  TrimStage stage = TrimStage::Copying;
  std::string doing;  // the step under way, for the failure line
};

// The program. A failure of any step writes one line saying what failed and
// where the customers are, and ends the program without starting ACCTEDIT.
void trimCustomerFile(Context& cx);

// The failure line for `errorNumber` while `trim` is at its stage, short
// enough for one screen line: "Copying record 12 failed, error 61.
// CUSTOMER.QDX is unchanged."
std::string trimFailureLine(const CustomerFileTrim& trim, int errorNumber);

}  // namespace qdx
