// Where a data file lives: in the programs' current directory or on the
// data drive named by the control record (settings.dataDrive, "C:" or empty).
//
// Each file's module says which place its readers use; a caller passes the
// place so that the same helpers serve programs that differ in this.
#pragma once

#include <string>
#include <string_view>

#include "common/foundation/context.h"

namespace qdx {

enum class FilePlace { CurrentDirectory, DataDrive };

// The name to open: `name` itself, or the data drive in front of it.
std::string placedName(const Context& cx, FilePlace place, std::string_view name);

}  // namespace qdx
