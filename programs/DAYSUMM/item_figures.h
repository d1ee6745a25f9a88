// ItemFigures: what one chosen open item contributes to the detail line and
// to the report's totals, with the dealer's costing rules.
#pragma once

#include <string>
#include <string_view>

#include "common/datafiles/open_items.h"

namespace qdx {

// The open-item header's default unit costs, kept as single values.
struct DefaultCosts {
  float d = 0.0f;      // for type D items
  float k = 0.0f;      // for type K items (stored as a double)
  float other = 0.0f;  // for every other type
};

// Reads the default costs from the header view of record 1.
DefaultCosts defaultCostsOf(const OpenItemHeader& header);

// The stored values of one open item, decoded once.
struct ItemValues {
  int customerRecord = 0;
  std::string ticket;
  std::string date;   // the stored text
  std::string truck;  // the stored two characters
  char type = 'I';    // a blank or control character reads as 'I'
  double amount = 0.0;
  float price = 0.0f;
  float gallons = 0.0f;
  float tax = 0.0f;
  float dieselTax = 0.0f;
  float unitCost = 0.0f;
};

// The item now in the buffer that `record` views.
ItemValues itemValuesOf(const OpenItemRecord& record);

struct ItemFigures {
  int displayNumber = 0;     // the customer number
  std::string customerName;  // 30 characters, control characters blanked
  std::string ticket;
  char displayType = 'I';  // the item's type, A shown as I
  float lineGallons = 0.0f;
  double lineAmount = 0.0;  // negated for a payment
  float lineTax = 0.0f;
  float lineDieselTax = 0.0f;
  float costPerGallon = 0.0f;
  float grossValue = 0.0f;
  float lineCost = 0.0f;
  double profit = 0.0;
};

// The stored customer name with every character below the space replaced
// by a space (a record past the end of the master reads as NUL bytes).
std::string displayNameOf(std::string_view storedName);

// The figures of `item` for the customer named `storedName`. The price-based
// discount of a sale and the amount of a type A item are added to
// `discountTotal`, which is why it is passed in: they are the only figures
// that reach the totals before the amount is rounded to cents.
ItemFigures computeItemFigures(const ItemValues& item, std::string_view storedName, const DefaultCosts& costs,
                               float& discountTotal);

}  // namespace qdx
