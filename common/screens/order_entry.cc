#include "common/screens/order_entry.h"

#include <cmath>

#include "common/datafiles/customer_master.h"
#include "common/datafiles/data_location.h"
#include "common/datafiles/delivery_schedule.h"
#include "common/foundation/clock.h"
#include "common/foundation/console.h"
#include "common/foundation/print_mask.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"
#include "common/screens/customer_lookup.h"
#include "common/screens/field_editor.h"
#include "common/screens/frame.h"
#include "common/screens/settings.h"

namespace qdx {

namespace {

constexpr int kWindowColor = 15;
constexpr int kWindowBackground = 4;

void useWindowColors(Context& cx) { setColors(cx, kWindowColor, kWindowBackground); }

// Saves the screen under the window and draws it with the customer prompt.
void openOrderWindow(Context& cx) {
  saveScreenRegion(cx);
  useWindowColors(cx);
  drawBoxAt(cx, 3, 10, 60, 7);
  writeAt(cx, 4, 13, "CUSTOMER: ");
}

// The city up to and including the first blank of its first two
// consecutive blanks (all 30 characters when it has none), the state, a
// blank and the zip.
std::string orderCityLine(const CustomerMasterRecord& m) {
  std::string city = m.city.text();
  int at = findText(city, "  ");
  if (at > 0) city = leftText(city, at);
  return city + m.state.text() + " " + m.zip.text();
}

void showCustomer(Context& cx, const OrderEntryChannels& ch, int record) {
  readCustomer(cx, ch.customerMaster, ch.customerAnnex, record);
  CustomerMasterRecord m = defineCustomerMasterRecord(cx, ch.customerMaster);
  CustomerAnnexRecord a = defineCustomerAnnexRecord(cx, ch.customerAnnex);
  useWindowColors(cx);
  writeAt(cx, 5, 13, m.name.text());
  writeAt(cx, 6, 13, m.street.text());
  writeAt(cx, 8, 13, orderCityLine(m));
  writeAt(cx, 9, 13, m.phone.text() + " " + m.lastDelivery.text());
  writeAt(cx, 6, 44, "FUEL: " + m.fuelType.text());
  writeAt(cx, 7, 44, "OPEN BALANCE");
  writeAt(cx, 8, 44, formatMask("######.##", {balanceOfText(a.balanceText.text())}));
}

// Asks for the customer in the open window until one is shown. Gives the
// customer record, or 0 when the clerk cancelled (ESC); `redrawTitle` is
// set after a name search, which asks again in a new window.
int askCustomer(Context& cx, const OrderEntryChannels& ch, bool& redrawTitle) {
  for (;;) {
    editFieldAt(cx, 4, 24, "", 12);
    if (cx.exitKey == exitcode::kEscape) return 0;
    const std::string key = customerKeyOf(cx.fieldText);
    const double value = valueOfText(key);
    int record = static_cast<int>(std::round(value + 1));

    if (key.size() > 5 && value > 0) {
      // A telephone number. One that the index does not know is taken as a
      // customer number only when the master has that record; otherwise it
      // was mistyped and the customer is asked for again.
      const int masterRecords = recordCount(cx, ch.customerMaster);
      const int found = findCustomerById(cx, key);
      if (found >= 1 && found <= masterRecords) return found;
      if (record >= 2 && record <= masterRecords) return record;
      useWindowColors(cx);
      drawBox(cx);
      writeAt(cx, 4, 13, "CUSTOMER: ");
      continue;
    }
    if (!key.empty() && value < 1 && key != "0") {
      // A name: the clerk reads the customer number off the list and types
      // it into a new window.
      lookUpCustomerByName(cx, key);
      redrawTitle = true;
      openOrderWindow(cx);
      continue;
    }
    return record;
  }
}

// The order text, or empty when the quantity cancels the order.
std::string askQuantity(Context& cx) {
  useWindowColors(cx);
  openMessageBox(cx);
  putChars(cx, "Enter FILL  or quantity ordered, Press ENTER  to cancel");
  writeAt(cx, 10, 44, "ORDER:");
  editFieldAt(cx, 10, 51, "", 6);
  const std::string order = cx.fieldText;
  if (valueOfText(order) < 1 && order[0] != 'F' && order[0] != 'f') return {};
  return order;
}

float askPrice(Context& cx) {
  useWindowColors(cx);
  writeAt(cx, 10, 60, "PRICE:");
  editFieldAt(cx, 10, 67, "", 5);
  return static_cast<float>(valueOfText(cx.fieldText));
}

// Appends the order; the bytes an entry does not define carry record 1's.
void appendToSchedule(Context& cx, const OrderEntryChannels& ch, int record, const std::string& order, float price) {
  const std::string today = currentDate(cx);
  ScheduledOrder entry;
  entry.customerRecord = record;
  entry.scheduleDate = leftText(today, 6) + rightText(today, 2);
  entry.orderedAmount = leftText(order, 4);
  entry.quotedPrice = price;
  closeFile(cx, ch.schedule);
  openSchedule(cx, ch.schedule, FilePlace::DataDrive);
  appendOrder(cx, ch.schedule, entry);
  closeFile(cx, ch.schedule);
}

}  // namespace

std::string customerKeyOf(std::string_view answer) {
  std::string padded = std::string(answer) + "  ";
  return leftText(padded, findText(padded, "  ") - 1);
}

void takeOrder(Context& cx, const OrderEntryChannels& ch, bool& redrawTitle) {
  const int savedRow = cx.fieldRow;
  const int savedColumn = cx.fieldColumn;
  const std::string savedText = cx.fieldText;

  openOrderWindow(cx);
  const int record = askCustomer(cx, ch, redrawTitle);
  if (record > 0) {
    showCustomer(cx, ch, record);
    const std::string order = askQuantity(cx);
    if (!order.empty()) appendToSchedule(cx, ch, record, order, askPrice(cx));
  }

  useNormalColors(cx);
  restoreScreenRegion(cx);
  cx.fieldRow = savedRow < 1 ? 1 : savedRow;
  cx.fieldColumn = savedColumn < 1 ? 1 : savedColumn;
  cx.fieldText = savedText;
}

}  // namespace qdx
