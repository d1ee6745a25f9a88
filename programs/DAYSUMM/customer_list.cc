#include "programs/DAYSUMM/customer_list.h"

#include "common/foundation/record_file.h"
#include "common/foundation/text_file.h"
#include "common/foundation/text_ops.h"

namespace qdx {

std::optional<CustomerFilterList> readCustomerList(Context& cx, int channel, const std::string& name,
                                                   ListOpenWatch& watch) {
  watch.opening = true;
  watch.failed = false;
  openTextInput(cx, channel, name + ".SRT");
  watch.opening = false;
  if (watch.failed) {
    closeFile(cx, channel);
    return std::nullopt;
  }

  CustomerFilterList list;
  while (!atEndOfFile(cx, channel)) {
    double number = readNumberItem(cx, channel);
    readTextItem(cx, channel);  // the customer's name, for people reading the file
    // A number that is no record number of a customer cannot match an item.
    if (std::optional<std::int16_t> record = roundToInteger(number)) {
      list.records.push_back(*record);
      list.members.insert(*record);
    }
  }
  closeFile(cx, channel);
  return list;
}

}  // namespace qdx
