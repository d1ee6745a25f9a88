#include "programs/DAYSUMM/item_figures.h"

namespace qdx {

namespace {

bool usableCost(float cost) { return cost > 0.0f && cost <= 100.0f; }

// Below a cent either way a line has no cost of its own.
bool belowACent(float cost) { return cost > -0.01f && cost < 0.01f; }

float defaultCostFor(char type, const DefaultCosts& costs) {
  if (type == 'D') return costs.d;
  if (type == 'K') return costs.k;
  return costs.other;
}

}  // namespace

DefaultCosts defaultCostsOf(const OpenItemHeader& header) {
  return DefaultCosts{header.defaultCostD.single(), static_cast<float>(header.defaultCostK.dbl()),
                      header.defaultCostOther.single()};
}

ItemValues itemValuesOf(const OpenItemRecord& record) {
  ItemValues v;
  v.customerRecord = record.customerRecord.int16();
  v.ticket = record.ticket.text();
  v.date = record.date.text();
  v.truck = record.truck.text();
  v.type = itemTypeOf(record.type.text());
  v.amount = record.amount.dbl();
  v.price = record.price.single();
  v.gallons = record.gallons.single();
  v.tax = record.tax.single();
  v.dieselTax = record.dieselTax.single();
  v.unitCost = record.unitCost.single();
  return v;
}

std::string displayNameOf(std::string_view storedName) {
  std::string name(storedName);
  for (char& c : name)
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  return name;
}

ItemFigures computeItemFigures(const ItemValues& item, std::string_view storedName, const DefaultCosts& costs,
                               float& discountTotal) {
  const char type = item.type;
  ItemFigures f;
  f.displayNumber = item.customerRecord - 1;
  f.customerName = displayNameOf(storedName);
  f.ticket = item.ticket;
  f.displayType = type;

  f.lineAmount = item.amount;
  f.lineTax = item.tax;
  f.lineDieselTax = item.dieselTax;
  f.costPerGallon = item.unitCost;

  // A sale below the list price carries the difference as a discount.
  // Services, credits, payments and type A items have no list price.
  if (type != 'S' && type != 'C' && type != 'P' && type != 'A' && item.price > 0.0f && item.gallons > 0.0f) {
    float listValue = item.price * item.gallons;
    discountTotal = static_cast<float>(static_cast<double>(discountTotal) + (listValue - item.amount));
  }

  f.grossValue = static_cast<float>(static_cast<double>(f.lineTax + f.lineDieselTax) + f.lineAmount);

  if (type != 'P') {
    if (!usableCost(f.costPerGallon)) {
      f.costPerGallon = defaultCostFor(type, costs);
      if (!usableCost(f.costPerGallon)) f.costPerGallon = 0.0f;
    }
    f.lineGallons = item.gallons;
    f.lineCost = f.costPerGallon * f.lineGallons;
    // A line without a cost of its own (no gallons, no cost known) is
    // estimated at 70 % of what the customer pays for it.
    if (belowACent(f.lineCost)) f.lineCost = f.grossValue * 0.7f;
  } else {
    f.lineAmount = -f.lineAmount;
    f.lineGallons = 0.0f;
    f.lineTax = 0.0f;
    f.lineDieselTax = 0.0f;
    f.lineCost = 0.0f;
    f.grossValue = 0.0f;
  }

  if (type == 'A') {
    discountTotal = static_cast<float>(static_cast<double>(discountTotal) + f.lineAmount);
    f.displayType = 'I';
  }

  f.profit = static_cast<double>(f.grossValue) - static_cast<double>(f.lineCost);
  // A profit above 60 % means the cost is missing or wrong; the dealer's
  // usual margin of 25 % is shown instead.
  if (f.grossValue * 0.6f < f.profit) f.profit = f.grossValue * 0.25f;
  if (type == 'P') f.profit = 0.0;
  return f;
}

}  // namespace qdx
