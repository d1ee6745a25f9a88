#include "programs/SVCHIST/service_history_report.h"

#include <cmath>

#include "common/datafiles/customer_master.h"
#include "common/datafiles/service_history.h"
#include "common/foundation/clock.h"
#include "common/foundation/console.h"
#include "common/foundation/number_text.h"
#include "common/foundation/record_file.h"
#include "common/screens/settings.h"
#include "programs/SVCHIST/report_dates.h"

namespace qdx {

namespace {

using namespace svchist;

// Text mode and the colours of the control record; then the history's
// header, read once, and the size of the customer master.
void startReport(Context& cx, ServiceHistoryReport& r) {
  setTextMode(cx);
  loadNormalColors(cx, ShareMode::Shared);
  clearScreen(cx);
  openServiceHistory(cx, kHistoryChannel);
  r.lastHistoryRecord = readLastHistoryRecord(cx, kHistoryChannel);
  openCustomerMaster(cx, kReportCustomerChannel, FilePlace::CurrentDirectory, ShareMode::Shared);
  readRecord(cx, kReportCustomerChannel, 1);
  r.customerCount = static_cast<int>(std::lround(fileLength(cx, kReportCustomerChannel) / kCustomerMasterRecordLength));
}

// Every report starts from the initial texts of the fields.
void resetSelectionFields(Context& cx, ServiceHistoryReport& r) {
  std::string today = currentDate(cx);
  r.targetText.assign(1, 'S');
  r.firstDate = defaultFirstDate(today);
  r.lastDate = defaultLastDate(today);
}

}  // namespace

void serviceHistoryReport(Context& cx) {
  ServiceHistoryReport r;
  startReport(cx, r);
  for (;;) {
    resetSelectionFields(cx, r);
    drawSelectionScreen(cx, r);
    chooseTarget(cx, r);
    chooseCustomer(cx, r);
    for (;;) {
      chooseDates(cx, r);
      reportCustomerHistory(cx, r);
      std::optional<int> neighbour = askNextCustomer(cx, r);
      if (!neighbour) break;
      clearScreen(cx);
      chooseCustomer(cx, r, numberText(*neighbour));
    }
  }
}

}  // namespace qdx
