// checkDate on whatever a clerk or a damaged record could hand it: it
// always ends, leaves at least six characters and reports at most on its
// message row.
#include "common/screens/check_date.h"
#include "fuzz/fuzz_support.h"

using namespace qdx;

namespace {

bool isNormalForm(const std::string& d) {
  if (d.size() != 8 || d[2] != '/' || d[5] != '/') return false;
  for (int i : {0, 1, 3, 4, 6, 7})
    if (d[static_cast<std::size_t>(i)] < '0' || d[static_cast<std::size_t>(i)] > '9') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Session s;
  std::string date(fuzz::bytesOf(data, size));
  s.cx.currentRecord = static_cast<int>(size);
  checkDate(s.cx, date);
  fuzz::require(date.size() >= 6, "checkDate leaves at least six characters", date);
  fuzz::require(s.cx.dateError == 0 || s.cx.dateError == 1, "dateError is 0 or 1");
  // A date it accepted in the MM/DD/YY form is accepted again unchanged.
  if (s.cx.dateError == 0 && isNormalForm(date)) {
    std::string again = date;
    checkDate(s.cx, again);
    fuzz::require(s.cx.dateError == 0 && again == date, "an accepted MM/DD/YY date stays as it is", date);
  }
  return 0;
}
