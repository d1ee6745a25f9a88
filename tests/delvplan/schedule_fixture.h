// A small installation for the schedule editor: control file, customer
// master with its header, annex, telephone and name indexes, and a schedule.
#pragma once

#include <string>
#include <vector>

#include "common/datafiles/customer_index.h"
#include "common/datafiles/customer_master.h"
#include "common/datafiles/delivery_schedule.h"
#include "common/foundation/record_file.h"
#include "tests/support/installation.h"

namespace qdx::testing {

struct FixtureCustomer {
  std::string name;
  int tank = 275;
  std::string fuel = "#2 OIL";
  std::string lastDelivery = "12/01/24";
  std::string phone;
  std::string balance;  // annex balance text as stored
};

// Customer number n is fixture customer n (record n + 1), each in both
// indexes. The header's first 26 and last 30 bytes are filled with 'L' and
// 'T' so that a test sees whether they survive a rewrite.
inline void writeCustomers(const std::vector<FixtureCustomer>& customers, const std::string& ticketMessage) {
  Context fx;
  openCustomerMaster(fx, 2, FilePlace::CurrentDirectory);
  openCustomerAnnex(fx, 4, FilePlace::CurrentDirectory);
  Channel& master = *channelFor(fx, 2);
  master.buffer.assign(256, 'T');
  CustomerMasterHeader header = defineCustomerMasterHeader(fx, 2);
  header.leading.set(std::string(26, 'L'));
  header.ticketMessage.setBytes(ticketMessage + std::string(200, ' '));
  writeRecord(fx, 2, 1);

  std::vector<IndexEntry> phones, names;
  for (std::size_t i = 0; i < customers.size(); ++i) {
    const FixtureCustomer& c = customers[i];
    int record = static_cast<int>(i) + 2;
    master.buffer.assign(256, ' ');
    CustomerMasterRecord r = defineCustomerMasterRecord(fx, 2);
    r.name.set(c.name);
    r.tankSize.setInt16(static_cast<std::int16_t>(c.tank));
    r.fuelType.set(c.fuel);
    r.lastDelivery.set(c.lastDelivery);
    r.phone.set(c.phone);
    r.kFactor.setSingle(fx, 0.0f);
    r.budget.setSingle(fx, 0.0f);
    writeRecord(fx, 2, record);
    channelFor(fx, 4)->buffer.assign(128, ' ');
    defineCustomerAnnexRecord(fx, 4).balanceText.set(c.balance);
    writeRecord(fx, 4, record);
    if (!c.phone.empty()) phones.push_back({c.phone, record});
    names.push_back({c.name, record});
  }
  closeAllFiles(fx);

  openCustomerIndex(fx, 5, IndexKind::Id, FilePlace::CurrentDirectory);
  writeCustomerIndex(fx, 5, IndexKind::Id, phones, 1);
  closeFile(fx, 5);
  openCustomerIndex(fx, 5, IndexKind::Name, FilePlace::CurrentDirectory);
  writeCustomerIndex(fx, 5, IndexKind::Name, names, 1);
  closeFile(fx, 5);
}

// `count` customers named "CUSTOMER 1", "CUSTOMER 2", ...
inline std::vector<FixtureCustomer> numberedCustomers(int count) {
  std::vector<FixtureCustomer> customers;
  for (int i = 1; i <= count; ++i) {
    FixtureCustomer c;
    c.name = "CUSTOMER " + std::to_string(i);
    customers.push_back(c);
  }
  return customers;
}

// The schedule file written with the schedule module's rewrite.
inline void writeScheduleFile(const std::vector<ScheduledOrder>& orders) {
  Context fx;
  openSchedule(fx, 1, FilePlace::CurrentDirectory);
  rewriteSchedule(fx, 1, orders);
  closeFile(fx, 1);
}

// What the schedule file holds: its header's next free record and the
// entries a reader loads.
struct ScheduleOnFile {
  int nextFreeRecord = 0;
  std::vector<ScheduledOrder> orders;
};
inline ScheduleOnFile readScheduleFile() {
  Context fx;
  openSchedule(fx, 1, FilePlace::CurrentDirectory);
  ScheduleOnFile on;
  readRecord(fx, 1, 1);
  on.nextFreeRecord = defineScheduleHeader(fx, 1).nextFreeRecord.int16();
  on.orders = loadSchedule(fx, 1);
  closeFile(fx, 1);
  return on;
}

// Record 1 of the customer master as bytes.
inline std::string customerHeaderBytes() { return readFile("CUSTOMER.QDX").substr(0, 256); }

// The control file of the fixture: no data drive, colours 7 on 0, a title.
inline void writeFixtureControl() { writeControlFile("  0700", {"HEATING OIL CO"}); }

}  // namespace qdx::testing
