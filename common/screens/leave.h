// leaveProgram: how every program ends.
#pragma once

#include <string>

#include "common/foundation/context.h"

namespace qdx {

// Closes every open file and starts `next` ("MENUHUB", "HOUSKEEP",
// "ACCTEDIT", "INVOICER") in place of the running program.
void leaveProgram(Context& cx, const std::string& next);

}  // namespace qdx
