// The customer master "CUSTOMER.QDX" (256-byte records) and its annex
// "CUSTANEX.QDX" (128-byte records), kept record for record side by side.
//
// Customer number n lives in record n + 1 of the master, of the annex and of
// the item link file; record 1 of the master is the header that holds the
// delivery ticket message. The customer maintenance program outside the
// suite creates and changes customers; inside it, only the balance text of
// the annex and the ticket message are written.
#pragma once

#include <string>
#include <string_view>

#include "common/datafiles/data_location.h"
#include "common/foundation/context.h"
#include "common/foundation/failure.h"
#include "common/foundation/field_layout.h"

namespace qdx {

inline constexpr char kCustomerMasterFile[] = "CUSTOMER.QDX";
inline constexpr int kCustomerMasterRecordLength = 256;
inline constexpr char kCustomerAnnexFile[] = "CUSTANEX.QDX";
inline constexpr int kCustomerAnnexRecordLength = 128;

// Customer number n is record n + 1; the inverse is record - 1.
inline int customerRecordNumber(int customerNumber) { return customerNumber + 1; }
inline int customerNumberOfRecord(int record) { return record - 1; }

// Opens the master (256-byte records) or the annex (128-byte records) on
// `channel`, in `place`, with `share` (exclusive unless a program says so).
void openCustomerMaster(Context& cx, int channel, FilePlace place, ShareMode share = ShareMode::Exclusive,
                        const Where& where = Where::current());
void openCustomerAnnex(Context& cx, int channel, FilePlace place, ShareMode share = ShareMode::Exclusive,
                       const Where& where = Where::current());

// CustomerMasterRecord, records 2 and up.
struct CustomerMasterRecord {
  Field infoA, infoB, tankSize, reserve, name, street, extraLine, city, state, zip, phone, infoC, remark, kFactor,
      lastDelivery, lastPayment, extraInt1, extraInt2, extraInt3, fuelType, budget;
};
CustomerMasterRecord defineCustomerMasterRecord(Context& cx, int channel);

// CustomerMasterHeader, record 1: 26 bytes nobody interprets, the 200-byte
// ticket message, then 30 more bytes nobody interprets.
struct CustomerMasterHeader {
  Field leading;
  Field ticketMessage;
};
CustomerMasterHeader defineCustomerMasterHeader(Context& cx, int channel);

// The trim utility's view: the 26-byte block of infoA, infoB, tankSize and
// reserve as one field, then name and street.
struct CustomerTrimView {
  Field leadingBlock, name, street;
};
CustomerTrimView defineCustomerTrimView(Context& cx, int channel);

// The daily report's view: tankSize with reserve as one 4-byte field and
// remark with kFactor as one 40-byte field (the other fields as in the
// record).
struct CustomerReportView {
  Field infoA, infoB, tankAndReserve, name, street, extraLine, city, state, zip, phone, infoC, remarkAndKFactor,
      lastDelivery, lastPayment;
};
CustomerReportView defineCustomerReportView(Context& cx, int channel);

// CustomerAnnexRecord: the balance text and the fields of the customer
// maintenance program that the suite carries unchanged.
struct CustomerAnnexRecord {
  Field balanceText, annexText1, annexText2, annexText3, annexText4, annexText5;
};
CustomerAnnexRecord defineCustomerAnnexRecord(Context& cx, int channel);

// A stored K-factor as the projection takes it: below 0 or above 300 (or
// not a number at all) is 0, unknown.
float usableKFactor(float stored);

// Reads customer record `record` of the master on `masterChannel` and the
// annex on `annexChannel` (the same record number in both).
void readCustomer(Context& cx, int masterChannel, int annexChannel, int record, const Where& where = Where::current());

// The balance (already rounded to cents) as the 8-byte annex text: the free
// number form (sign position, no 0 before the point, no trailing blank),
// then two decimals ("00" appended and cut two places after the point, or
// ".00" when there is no point), left-justified and cut or padded to 8.
// 1234.5 gives " 1234.50"; -7.25 gives "-7.25   "; 12345.67 gives " 12345.6".
std::string formatBalanceText(double balance);

// The numeric value of a stored balance text (0 when it holds no number).
double balanceOfText(std::string_view balanceText);

// Reads annex record `record` again, replaces balanceText by
// formatBalanceText(balance) and writes the record back; the other 120
// bytes go back as they were read.
void writeBalance(Context& cx, int annexChannel, int record, double balance, const Where& where = Where::current());

// Reads the master's header (record 1), sets the ticket message to the
// first 60 characters of `message` padded with blanks to 200, and writes
// record 1 back; bytes 0 to 25 and 226 to 255 are kept.
void writeTicketMessage(Context& cx, int masterChannel, std::string_view message,
                        const Where& where = Where::current());

// The first 60 characters of the ticket message in the buffer's header view.
std::string ticketMessageOf(const CustomerMasterHeader& header);

}  // namespace qdx
