/*
 * Lays several field views over the buffers of the customer master and annex channels, and turns
 * balances into fixed-width text and back. The views cover the same bytes in different groupings,
 * so the record number decides which one fits. Updates follow one order: read the record, define
 * the view, set one field, write the record back. Since the write carries the whole buffer, the
 * read before it is what preserves the other bytes.
 */
#include "common/datafiles/customer_master.h"

#include <cmath>
#include <cstdio>

#include "common/foundation/number_text.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"

namespace qdx {

void openCustomerMaster(Context& cx, int channel, FilePlace place, ShareMode share, const Where& where) {
  openRecordFile(cx, channel, placedName(cx, place, kCustomerMasterFile), kCustomerMasterRecordLength, share, where);
}

void openCustomerAnnex(Context& cx, int channel, FilePlace place, ShareMode share, const Where& where) {
  openRecordFile(cx, channel, placedName(cx, place, kCustomerAnnexFile), kCustomerAnnexRecordLength, share, where);
}

// The widths add up to 256, the full record, so changing one shifts every later field and breaks
// the record length.
CustomerMasterRecord defineCustomerMasterRecord(Context& cx, int channel) {
  CustomerMasterRecord r;
  defineLayout(cx, channel,
               {{10, &r.infoA},      {12, &r.infoB},     {2, &r.tankSize},  {2, &r.reserve},   {30, &r.name},
                {30, &r.street},     {30, &r.extraLine}, {30, &r.city},     {2, &r.state},     {10, &r.zip},
                {12, &r.phone},      {10, &r.infoC},     {36, &r.remark},   {4, &r.kFactor},   {8, &r.lastDelivery},
                {8, &r.lastPayment}, {2, &r.extraInt1},  {2, &r.extraInt2}, {2, &r.extraInt3}, {10, &r.fuelType},
                {4, &r.budget}});
  return r;
}

// In a customer record these 200 bytes run from name into lastDelivery, so this view must be
// written to record 1 only.
CustomerMasterHeader defineCustomerMasterHeader(Context& cx, int channel) {
  CustomerMasterHeader h;
  defineLayout(cx, channel, {{26, &h.leading}, {200, &h.ticketMessage}});
  return h;
}

CustomerTrimView defineCustomerTrimView(Context& cx, int channel) {
  CustomerTrimView v;
  defineLayout(cx, channel, {{26, &v.leadingBlock}, {30, &v.name}, {30, &v.street}});
  return v;
}

// Covers the first 236 bytes; the three extra integers, fuelType and budget after them are left
// out.
CustomerReportView defineCustomerReportView(Context& cx, int channel) {
  CustomerReportView v;
  defineLayout(cx, channel,
               {{10, &v.infoA},
                {12, &v.infoB},
                {4, &v.tankAndReserve},
                {30, &v.name},
                {30, &v.street},
                {30, &v.extraLine},
                {30, &v.city},
                {2, &v.state},
                {10, &v.zip},
                {12, &v.phone},
                {10, &v.infoC},
                {40, &v.remarkAndKFactor},
                {8, &v.lastDelivery},
                {8, &v.lastPayment}});
  return v;
}

// The fields cover 84 of the 128 bytes; the last 44 have no name here and survive an update only
// because the record is read first.
CustomerAnnexRecord defineCustomerAnnexRecord(Context& cx, int channel) {
  CustomerAnnexRecord a;
  defineLayout(cx, channel,
               {{8, &a.balanceText},
                {30, &a.annexText1},
                {30, &a.annexText2},
                {6, &a.annexText3},
                {2, &a.annexText4},
                {8, &a.annexText5}});
  return a;
}

float usableKFactor(float stored) {
  // The comparison is written so that a value that is not a number fails it.
  if (stored >= 0.0f && stored <= 300.0f) return stored;
  return 0.0f;
}

void readCustomer(Context& cx, int masterChannel, int annexChannel, int record, const Where& where) {
  readRecord(cx, masterChannel, record, where);
  readRecord(cx, annexChannel, record, where);
}

namespace {

// The free number form of a cents amount. MBF doubles carry 56 bits, so
// their 16-digit text of an amount such as 99.99 shows exactly that; an IEEE
// double of 53 bits is only good for 15 digits (99.99 is held as
// 99.98999999999999488), so the text is built from 15 significant digits
// and the cut to two decimals below cannot lose a cent.
std::string centsText(double amount) {
  // From 1e15 on, 15 significant digits no longer reach the units place and the format below would
  // switch to an exponent, so such amounts, infinities and non-numbers take the general number
  // form.
  if (!std::isfinite(amount) || std::fabs(amount) >= 1e15) return numberText(amount);
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.15g", std::fabs(amount));
  std::string body = digits;
  // The free form has no zero before the point: 0.05 becomes .05, while a plain 0 stays as it is.
  if (body.rfind("0.", 0) == 0) body.erase(0, 1);
  // Amounts below 0.0001 print with an exponent, such as 5e-05, and are handed to the general form
  // as well.
  if (body.find('e') != std::string::npos) return numberText(amount);
  return (amount < 0 && body != "0" ? "-" : " ") + body;
}

}  // namespace

std::string formatBalanceText(double balance) {
  std::string text = centsText(balance);
  std::size_t point = text.find('.');
  if (point == std::string::npos) {
    text += ".00";
  } else {
    // Appending two zeros first guarantees enough digits for the cut: " 1234.5" has its point at
    // 5, grows to " 1234.500" and is cut to 8 characters, " 1234.50". Digits are dropped, not
    // rounded, so 99.999 would give 99.99.
    text += "00";
    text.resize(point + 3);
  }
  text.resize(8, ' ');
  return text;
}

double balanceOfText(std::string_view balanceText) { return valueOfText(balanceText); }

void writeBalance(Context& cx, int annexChannel, int record, double balance, const Where& where) {
  // Refreshes the buffer first, since it may hold another customer's record or an older copy of
  // this one.
  readRecord(cx, annexChannel, record, where);
  CustomerAnnexRecord annex = defineCustomerAnnexRecord(cx, annexChannel);
  annex.balanceText.set(formatBalanceText(balance));
  writeRecord(cx, annexChannel, record, where);
}

void writeTicketMessage(Context& cx, int masterChannel, std::string_view message, const Where& where) {
  readRecord(cx, masterChannel, 1, where);
  CustomerMasterHeader header = defineCustomerMasterHeader(cx, masterChannel);
  header.ticketMessage.set(message.substr(0, 60));
  writeRecord(cx, masterChannel, 1, where);
}

std::string ticketMessageOf(const CustomerMasterHeader& header) { return header.ticketMessage.text().substr(0, 60); }

}  // namespace qdx
