/*
 * Copies one customer's master and annex data into the inquiry and prints it as heading lines on
 * the screen or the printer. readStatusCustomer has to run first, because the header writers print
 * from the StatusCustomer it fills and read no file themselves. The first header of a listing and
 * the printer's page header are laid out separately.
 */
#include "programs/ACCTVIEW/status_header.h"

#include "common/datafiles/customer_master.h"
#include "common/foundation/console.h"
#include "common/foundation/output.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"

namespace qdx {

namespace {

// At 79 characters this fits one 80-column row; the printer's titles are spaced differently from
// TAX onward.
constexpr char kScreenColumnHeader[] =
    "INV/CHK TYPE       DATE       AMOUNT     TAX   FUEL  PRICE  K-FACT PROJ DELV DD";
constexpr char kPrinterColumnHeader[] =
    "INV/CHK TYPE       DATE       AMOUNT  TAX    FUEL   PRICE  K-FACT PROJ DELV DD";

// The city without the characters at its end that are at or below the
// blank, then a blank, the state, a blank and the zip.
std::string cityLineOf(const std::string& city, const std::string& state, const std::string& zip) {
  // The cast keeps characters from 128 up from counting as negative, and so being trimmed, where
  // char is signed. "TROY  ", "NY" and "12180" give "TROY NY 12180"; an all-blank city leaves a
  // line that starts with a blank.
  std::size_t end = city.size();
  while (end > 0 && static_cast<unsigned char>(city[end - 1]) <= ' ') --end;
  return city.substr(0, end) + " " + state + " " + zip;
}

// Header lines 2 and 3, the same on the screen and the printer. Line 2
// ends without a line end: line 3's own column 8 starts the next line.
void addressLines(Context& cx, Out out, const StatusCustomer& c) {
  printItems(cx, out,
             {Item::tab(8), c.street, Item::tab(48), "LAST PAY  ", c.lastPayment, " BUDGET =", c.budget, Item::stay()});
  printItems(cx, out, {Item::tab(8), c.cityLine, Item::tab(48), "LAST DELIVERY ", c.lastDelivery});
}

}  // namespace

void readStatusCustomer(Context& cx, StatusInquiry& q, int record) {
  using namespace acctview;
  // The fields below are taken through the customer channel, so the record is read into it first.
  readCustomer(cx, kCustomerChannel, kAnnexChannel, record);
  CustomerMasterRecord m = defineCustomerMasterRecord(cx, kCustomerChannel);
  StatusCustomer& c = q.customer;
  c.record = record;
  c.infoA = m.infoA.text();
  c.infoB = m.infoB.text();
  c.name = m.name.text();
  c.street = m.street.text();
  c.city = m.city.text();
  c.state = m.state.text();
  c.zip = m.zip.text();
  c.phone = m.phone.text();
  c.infoC = m.infoC.text();
  c.lastDelivery = m.lastDelivery.text();
  c.lastPayment = m.lastPayment.text();
  c.fuelType = m.fuelType.text();
  c.tankSize = m.tankSize.int16();
  c.reserve = m.reserve.int16();
  c.kFactor = m.kFactor.single();
  c.budget = m.budget.single();
  c.cityLine = cityLineOf(c.city, c.state, c.zip);
  // Compares with the count reopenFiles took: with 500 records, 500 is inside and 501 is not.
  c.inMaster = record >= 1 && record <= q.customerFileRecords;
}

void writeStatusHeader(Context& cx, const StatusInquiry& q) {
  const StatusCustomer& c = q.customer;
  // Customer numbers run one below record numbers, so record 124 prints as 123; askCustomer adds
  // the 1 to a typed number.
  const int number = c.record - 1;
  if (!q.toPrinter()) {
    clearScreen(cx);
    printItems(cx, kToScreen, {Item::tab(3), number, Item::tab(8), c.name, Item::tab(48), c.phone + c.infoB});
    addressLines(cx, kToScreen, c);
    printItems(
        cx, kToScreen,
        {Item::tab(8), " ", c.infoA, "TANK SIZE = ", c.tankSize, " ", "RESRV= ", c.reserve, c.infoC, c.fuelType});
    printItems(cx, kToScreen, {kScreenColumnHeader});
    return;
  }
  printItems(cx, kToPrinter, {Item::tab(3), number, c.name, Item::tab(48), c.phone});
  addressLines(cx, kToPrinter, c);
  printItems(cx, kToPrinter,
             {Item::tab(8), " ", c.infoA, "TANK SIZE = ", c.tankSize, " ", "RESRV= ", c.reserve, " ", c.infoC, " ",
              c.fuelType});
  printItems(cx, kToPrinter, {kPrinterColumnHeader});
}

// Leaves out the customer number and budget and does not use addressLines, so a change to the
// address lines there has to be repeated here.
void printPageHeader(Context& cx, const StatusCustomer& c) {
  printItems(cx, kToPrinter, {Item::tab(3), c.name, Item::tab(40), c.phone});
  printItems(cx, kToPrinter, {Item::tab(3), c.street, Item::tab(40), "LAST PAY  ", c.lastPayment});
  printItems(cx, kToPrinter, {Item::tab(3), c.cityLine, Item::tab(40), "LAST SALE ", c.lastDelivery});
  printItems(
      cx, kToPrinter,
      {Item::tab(3), " ", c.infoA, "TANK SIZE = ", c.tankSize, " ", "RESRV= ", c.reserve, " ", c.infoC, c.fuelType});
  printItems(cx, kToPrinter, {kPrinterColumnHeader});
}

}  // namespace qdx
