// Storing a computed value in a 16-bit integer variable or field.
#pragma once

#include <cstdint>

#include "common/foundation/context.h"
#include "common/foundation/failure.h"

namespace qdx {

// roundToInteger (text_ops.h) for a value the program keeps as an integer:
// a value outside -32768..32767 (or not a number) is an overflow, error 6,
// reported through the handler for the step at `where`. When the handler
// goes on with the next step the result is 0; with no handler installed the
// program stops with the run-time report.
std::int16_t integerValue(Context& cx, double value, const Where& where = Where::current());

}  // namespace qdx
