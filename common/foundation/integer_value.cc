/*
 * Rounds inside a guarded step; an overflow leaves the optional empty, which becomes 0 when the
 * handler goes on.
 */
#include "common/foundation/integer_value.h"

#include "common/foundation/errors.h"
#include "common/foundation/text_ops.h"

namespace qdx {

std::int16_t integerValue(Context& cx, double value, const Where& where) {
  std::optional<std::int16_t> result;
  guarded(cx, where, [&] {
    result = roundToInteger(value);
    return result ? 0 : err::kOverflow;
  });
  return result.value_or(0);
}

}  // namespace qdx
