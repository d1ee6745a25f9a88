// A small installation for the service history report: the control file,
// a customer master with its telephone and name indexes, and a history.
#pragma once

#include <string>
#include <vector>

#include "common/datafiles/customer_index.h"
#include "common/datafiles/customer_master.h"
#include "common/datafiles/service_history.h"
#include "common/foundation/context.h"
#include "common/foundation/record_file.h"
#include "host/headless_backend.h"
#include "tests/support/installation.h"

namespace qdx::testing {

struct TestCustomer {
  std::string name, street, city = "SPRINGFIELD", state = "MA", zip = "01101", phone;
  std::string remark = "NORTH ROUTE", fuelType = "#2 OIL", lastPayment = "08/15/89", lastDelivery = "11/02/89";
  int tank = 275, reserve = 50;
};

struct TestEntry {
  int customerRecord;
  std::string serviceDate, serviceText;
};

// Customer i of `customers` is customer number i + 1 (record i + 2); the
// indexes hold every customer's phone and name.
inline void writeCustomers(const std::vector<TestCustomer>& customers) {
  HeadlessHost host;
  Context cx;
  cx.host = &host;
  openCustomerMaster(cx, 2, FilePlace::CurrentDirectory);
  CustomerMasterRecord m = defineCustomerMasterRecord(cx, 2);
  writeRecord(cx, 2, 1);
  std::vector<IndexEntry> phones, names;
  for (std::size_t i = 0; i < customers.size(); ++i) {
    const TestCustomer& c = customers[i];
    const int record = static_cast<int>(i) + 2;
    for (const Field* f : {&m.infoA, &m.infoB, &m.extraLine, &m.infoC}) f->set("");
    m.name.set(c.name);
    m.street.set(c.street);
    m.city.set(c.city);
    m.state.set(c.state);
    m.zip.set(c.zip);
    m.phone.set(c.phone);
    m.remark.set(c.remark);
    m.fuelType.set(c.fuelType);
    m.lastPayment.set(c.lastPayment);
    m.lastDelivery.set(c.lastDelivery);
    m.tankSize.setInt16(static_cast<std::int16_t>(c.tank));
    m.reserve.setInt16(static_cast<std::int16_t>(c.reserve));
    writeRecord(cx, 2, record);
    if (!c.phone.empty()) phones.push_back({c.phone, record});
    names.push_back({c.name, record});
  }
  closeFile(cx, 2);
  openCustomerIndex(cx, 5, IndexKind::Id, FilePlace::CurrentDirectory);
  writeCustomerIndex(cx, 5, IndexKind::Id, phones);
  closeFile(cx, 5);
  openCustomerIndex(cx, 5, IndexKind::Name, FilePlace::CurrentDirectory);
  writeCustomerIndex(cx, 5, IndexKind::Name, names);
  closeFile(cx, 5);
}

// SALEHIST with the entries from record 2 on; the header holds
// `lastHistoryRecord`, or 1 + the number of entries when it is 0.
inline void writeHistory(const std::vector<TestEntry>& entries, int lastHistoryRecord = 0) {
  HeadlessHost host;
  Context cx;
  cx.host = &host;
  openServiceHistory(cx, 1);
  SalesHistoryHeader h = defineSalesHistoryHeader(cx, 1);
  h.lastHistoryRecord.setInt16(
      static_cast<std::int16_t>(lastHistoryRecord ? lastHistoryRecord : static_cast<int>(entries.size()) + 1));
  writeRecord(cx, 1, 1);
  SalesHistoryEntry e = defineSalesHistoryEntry(cx, 1);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    e.customerRecord.setInt16(static_cast<std::int16_t>(entries[i].customerRecord));
    e.serviceDate.set(entries[i].serviceDate);
    e.serviceText.set(entries[i].serviceText);
    writeRecord(cx, 1, static_cast<double>(i + 2));
  }
  closeFile(cx, 1);
}

// The control file with colours 07 on 00 and no title.
inline void writeSvchistControl() { writeControlFile(" C0700", {}); }

}  // namespace qdx::testing
