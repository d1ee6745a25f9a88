#include "programs/ITEMFIX/item_listing.h"

#include <vector>

#include "common/foundation/console.h"
#include "common/foundation/integer_value.h"
#include "common/foundation/keyboard.h"
#include "common/foundation/output.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"

namespace qdx {

namespace {

constexpr char kHeading[] = "LINE CUST  DATE   TICKET  TYP TRK  GALNS  PRICE   AMOUNT   TAX  D-TAX   COST";

// The values of the record in the buffer for the line mask, with the
// display substitutions of the listing or every field as stored.
std::vector<MaskValue> lineValues(const ItemDetailEdit& edit, int line, bool asListed) {
  const OpenItemRecord& r = edit.item;
  std::string ticket = r.ticket.text();
  std::string type = r.type.text();
  std::string truck = r.truck.text();
  if (asListed) {
    for (char& c : ticket)
      if (static_cast<unsigned char>(c) < ' ') c = ' ';
    type = std::string(1, itemTypeOf(type));
    double truckNumber = valueOfText(truck);
    if (truckNumber < 1 || truckNumber > 99) truck = "00";
  }
  return {line,
          r.customerRecord.int16() - 1,
          r.date.text(),
          ticket,
          type,
          truck,
          r.gallons.single(),
          r.price.single(),
          r.amount.dbl(),
          r.tax.single(),
          r.dieselTax.single(),
          r.unitCost.single()};
}

// The month and day of dateWanted against those of the record's date.
bool wanted(const ItemDetailEdit& edit) {
  if (edit.dateWanted.empty() || static_cast<unsigned char>(edit.dateWanted[0]) <= ' ') return true;
  std::string date = edit.item.date.text();
  return valueOfText(midText(edit.dateWanted, 1, 2)) == valueOfText(midText(date, 1, 2)) &&
         valueOfText(midText(edit.dateWanted, 4, 2)) == valueOfText(midText(date, 4, 2));
}

}  // namespace

void listItems(Context& cx, ItemDetailEdit& edit) {
  if (edit.lastLine > edit.workingLimit) edit.lastLine = integerValue(cx, edit.workingLimit + 1.0);
  Out out = edit.outputTarget == 'F' ? toChannel(itemfix::kListingFile) : kToScreen;
  clearScreen(cx);
  placeCursor(cx, 2, 2);
  printItems(cx, out, {kHeading});
  for (int line = edit.firstLine; line <= edit.lastLine; ++line) {
    readRecord(cx, itemfix::kItems, line);
    if (!wanted(edit)) continue;
    printMasked(cx, out, kItemLineMask, lineValues(edit, line, true));
  }
}

namespace {

// Where the ten answers are asked on row 6, under the fields of the line
// shown on row 5, and how each sets its field. An empty answer keeps it.
struct Answer {
  int column;
  void (*store)(Context& cx, const OpenItemRecord& r, const std::string& answer);
};

const Answer kAnswers[] = {
    {6,
     [](Context& cx, const OpenItemRecord& r, const std::string& a) {
       // The answer is the customer number; the record holds its record number.
       r.customerRecord.setInt16(integerValue(cx, valueOfText(a) + 1));
     }},
    {12, [](Context&, const OpenItemRecord& r, const std::string& a) { r.date.set(a); }},
    {21, [](Context&, const OpenItemRecord& r, const std::string& a) { r.ticket.set(a); }},
    {29, [](Context&, const OpenItemRecord& r, const std::string& a) { r.type.set(a); }},
    {30, [](Context&, const OpenItemRecord& r, const std::string& a) { r.truck.set(a); }},
    {32, [](Context& cx, const OpenItemRecord& r,
            const std::string& a) { r.gallons.setSingle(cx, static_cast<float>(valueOfText(a))); }},
    {39, [](Context& cx, const OpenItemRecord& r,
            const std::string& a) { r.price.setSingle(cx, static_cast<float>(valueOfText(a))); }},
    {46, [](Context& cx, const OpenItemRecord& r, const std::string& a) { r.amount.setDouble(cx, valueOfText(a)); }},
    {54, [](Context& cx, const OpenItemRecord& r,
            const std::string& a) { r.tax.setSingle(cx, static_cast<float>(valueOfText(a))); }},
    {61, [](Context& cx, const OpenItemRecord& r,
            const std::string& a) { r.dieselTax.setSingle(cx, static_cast<float>(valueOfText(a))); }},
};

}  // namespace

void changeLines(Context& cx, ItemDetailEdit& edit) {
  for (;;) {
    int line = integerValue(cx, promptNumber(cx, "ENTER LINE TO CHANGE ", false));
    if (line < 1) return;
    readRecord(cx, itemfix::kItems, line);
    clearScreen(cx);
    placeCursor(cx, 5, 1);
    printMasked(cx, kToScreen, kItemLineMask, lineValues(edit, line, false));
    for (const Answer& answer : kAnswers) {
      placeCursor(cx, 6, answer.column);
      std::string text = promptText(cx, "", true);
      if (!text.empty()) answer.store(cx, edit.item, text);
    }
    // The whole record goes back: unitCost, tankLevel, extra1, extra2 and
    // the unused bytes as they were read.
    writeRecord(cx, itemfix::kItems, line);
  }
}

}  // namespace qdx
