// ACCTVIEW, the customer status inquiry: the clerk picks a customer by
// number, telephone number or name and a date range, and gets the status
// header and the listing of the customer's open items, on the screen or
// the printer, with the fuel-need projection for each delivery. Ctrl-O
// takes a fuel order from any field, Ctrl-P opens the desk utilities.
#pragma once

#include <string>

#include "common/foundation/context.h"
#include "common/screens/fuel_projection.h"

namespace qdx {

// The channels the program keeps its files on. The customer master is on
// channel 2, where the customer look-up reads it; channel 5 belongs to the
// look-up and the help viewer, 6 to the degree days and the schedule
// append, 7 to the desk utilities.
namespace acctview {
inline constexpr int kItemChannel = 1;  // AROPEN.QDX, or ARCHive.QDX while archived items are listed
inline constexpr int kCustomerChannel = 2;
inline constexpr int kAnnexChannel = 3;
inline constexpr int kLinkChannel = 4;
}  // namespace acctview

// The customer as the header and the page headers show it, copied from the
// master and annex records when the customer is read, so that a look-up or
// an order taken meanwhile (which read other customers through the same
// channels) cannot change what a later page header prints.
struct StatusCustomer {
  int record = 0;
  std::string infoA, infoB, name, street, city, state, zip, phone, infoC, lastDelivery, lastPayment, fuelType;
  int tankSize = 0;
  int reserve = 0;
  float kFactor = 0.0f;
  float budget = 0.0f;
  // city without its trailing blanks, a blank, state, a blank and zip.
  std::string cityLine;
  // False for a customer number beyond the end of the master: shown as
  // the empty customer, but its balance is not stored in the annex.
  bool inMaster = false;
};

// The listing's per-customer totals and flags.
struct StatusListing {
  double runningBalance = 0.0;
  double balanceForward = 0.0;
  double salesTotal = 0.0;
  float gallonsTotal = 0.0f;
  float profitTotal = 0.0f;
  bool linePrinted = false;  // the first item line of the customer is written
  int statusRow = 6;         // next screen row, or the printer's line count
  int statusColumn = 1;
  bool archiveMode = false;
};

// The program's state for one run.
struct StatusInquiry {
  FuelProjection projection;  // holds the season calendar and the degree-day table
  char choice = 'S';          // 'P' for the printer; anything else is the screen
  int customerRecord = 0;
  int fromCode = 0;
  int toCode = 0;
  bool redrawTitle = false;  // set by a name search, honoured when a number is typed
  int itemFileRecords = 0;   // records of AROPEN.QDX, its header included
  int customerFileRecords = 0;
  StatusCustomer customer;
  StatusListing listing;

  bool toPrinter() const { return choice == 'P'; }
};

// Edits one field of the program: sets fieldRow, fieldColumn and fieldText
// and runs editField. Ctrl-O takes an order and Ctrl-P opens the desk
// utilities, each followed by editing the same field again with the text
// it had; any other exit code returns. Gives the edited text; the exit code
// is in cx.exitKey.
std::string editStatusField(Context& cx, StatusInquiry& inquiry, int row, int column, const std::string& text);

// The same for the field that cx.fieldRow, fieldColumn and fieldText
// already describe (the name list's selection bar edits through it).
void editStatusFieldInPlace(Context& cx, StatusInquiry& inquiry);

// The program: start-up, one cycle per customer, leaving to MENUHUB.
void customerStatusInquiry(Context& cx);

}  // namespace qdx
