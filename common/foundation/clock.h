// The system date and time as the programs see them (the host's clock).
#pragma once

#include <string>

#include "common/foundation/context.h"

namespace qdx {

// MM-DD-YYYY.
std::string currentDate(Context& cx);
// HH:MM:SS, 24-hour.
std::string currentTime(Context& cx);

}  // namespace qdx
