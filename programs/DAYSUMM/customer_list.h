// The customer list file: a text file "NAME.SRT" of entries "record,text",
// one per line, naming the customers a report is limited to. Another
// program of the package writes it; the text of an entry is not used.
#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/foundation/context.h"

namespace qdx {

// CustomerFilterList: the customer master record numbers of the list, in
// file order. There is no fixed capacity: every entry is read.
struct CustomerFilterList {
  std::vector<int> records;
  std::unordered_set<int> members;  // the same numbers, for the item loop

  bool contains(int customerRecord) const { return members.count(customerRecord) != 0; }
};

// Set by the program's failure handler: while `opening` is true, a failure
// is a list file that cannot be opened, noted in `failed` and not reported.
struct ListOpenWatch {
  bool opening = false;
  bool failed = false;
};

// Reads `name` + ".SRT" on `channel` until its end and closes it; entries
// whose number is no 16-bit integer cannot name a customer and are left out.
// Returns nullopt when the file could not be opened (it is closed again), so
// that the report goes on for all customers.
std::optional<CustomerFilterList> readCustomerList(Context& cx, int channel, const std::string& name,
                                                   ListOpenWatch& watch);

}  // namespace qdx
