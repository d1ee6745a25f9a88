// Small installations for the daily report: products, customers and open
// items written through the data-file modules into the current directory.
// Header-only so that the benchmarks can build their large files with it.
#pragma once

#include <string>
#include <vector>

#include "common/datafiles/customer_master.h"
#include "common/datafiles/open_items.h"
#include "common/datafiles/product_table.h"
#include "common/foundation/context.h"
#include "common/foundation/record_file.h"
#include "host/headless_backend.h"

namespace qdx::testing {

// Rates are texts, as the product file holds them. A plain ".05" is a share of the amount and a
// trailing G makes it a rate per gallon: "0.02G" on 500 gallons gives 10.00.
struct TestProduct {
  char code;
  std::string name;
  std::string rate1, rate2 = "", rate3 = "", rate4 = "";
};

// Tests also fill this by position, so a new field belongs at the end; one put in the middle would
// shift the values of those initializers.
struct TestItem {
  // Record 2 is customer 1, the first after the header.
  int customerRecord = 2;
  std::string date = "12/15/91";
  char type = 'D';
  double amount = 0.0;
  float gallons = 0.0f;
  float price = 0.0f;
  float unitCost = 0.0f;
  float tax = 0.0f;
  float dieselTax = 0.0f;
  std::string truck = "01";
  std::string ticket = "T1";
};

// With the zeros left in place an item without a unit cost finds no default either, and its cost
// falls back to the 70 % estimate.
struct TestHeader {
  float defaultCostD = 0.0f;
  double defaultCostK = 0.0;
  float defaultCostOther = 0.0f;
};

// Writes files with a context of its own.
class InstallationWriter {
 public:
  // The context keeps a pointer to host_, which is declared before cx_ and therefore destroyed
  // after it.
  InstallationWriter() { cx_.host = &host_; }

  // Products start at record 1; unlike the customer and item files, this one gets no header
  // record.
  void products(const std::vector<TestProduct>& list) {
    openProductTable(cx_, 1);
    // One record definition serves the whole list, so each pass sets the empty rates too and does
    // not depend on what the previous product left there.
    ProductRecord p = defineProductRecord(cx_, 1);
    int r = 1;
    for (const TestProduct& t : list) {
      p.productCode.set(std::string(1, t.code));
      p.stateTaxable.set("N");
      p.productName.set(t.name);
      p.taxRate1.set(t.rate1);
      p.taxRate2.set(t.rate2);
      p.taxRate3.set(t.rate3);
      p.taxRate4.set(t.rate4);
      p.ledgerCode.setInt16(602);
      writeRecord(cx_, 1, r++);
    }
    // File number 1 is used again by items(), so it has to be free when this returns.
    closeFile(cx_, 1);
  }

  // Customer n (record n + 1) is named names[n - 1]; record 1 is the header.
  void customers(const std::vector<std::string>& names) {
    openCustomerMaster(cx_, 2, FilePlace::CurrentDirectory);
    CustomerMasterRecord c = defineCustomerMasterRecord(cx_, 2);
    writeRecord(cx_, 2, 1);
    int r = 2;
    for (const std::string& name : names) {
      c.name.set(name);
      writeRecord(cx_, 2, r++);
    }
    closeFile(cx_, 2);
  }

  // The first item lands in record 2 and the rest follow in list order, so a test can tell an
  // item's record from its place in the list.
  void items(const std::vector<TestItem>& list, const TestHeader& header = {}) {
    openOpenItems(cx_, 1, FilePlace::CurrentDirectory);
    OpenItemHeader h = defineOpenItemHeader(cx_, 1);
    OpenItemRecord it = defineOpenItemRecord(cx_, 1);
    // The header values must be in place before record 1 is written; the item fields are filled
    // only after that.
    h.defaultCostD.setSingle(cx_, header.defaultCostD);
    h.defaultCostK.setDouble(cx_, header.defaultCostK);
    h.defaultCostOther.setSingle(cx_, header.defaultCostOther);
    writeRecord(cx_, 1, 1);
    int r = 2;
    for (const TestItem& t : list) {
      // The file holds a 16-bit number, so test records must stay at or below 32767.
      it.customerRecord.setInt16(static_cast<std::int16_t>(t.customerRecord));
      it.ticket.set(t.ticket);
      it.date.set(t.date);
      it.type.set(std::string(1, t.type));
      it.amount.setDouble(cx_, t.amount);
      it.truck.set(t.truck);
      it.price.setSingle(cx_, t.price);
      it.gallons.setSingle(cx_, t.gallons);
      it.tax.setSingle(cx_, t.tax);
      it.dieselTax.setSingle(cx_, t.dieselTax);
      it.unitCost.setSingle(cx_, t.unitCost);
      it.tankLevel.setSingle(cx_, 0.0f);
      writeRecord(cx_, 1, r++);
    }
    closeFile(cx_, 1);
  }

 private:
  HeadlessHost host_;
  Context cx_;
};

}  // namespace qdx::testing
