// qdxtool reindex: rebuilds the telephone and name index files of an
// installation from its customer master.
#pragma once

#include <string>

#include "tools/qdxtool/tool_session.h"

namespace qdx::tool {

// The spare end markers written after the last entry of a rebuilt index,
// room for the customer maintenance program to add customers.
inline constexpr int kSpareEndMarkers = 5;

// In the current directory: reads every customer record (2 to the last) of
// "CUSTOMER.QDX" whose name is not blank and writes "CUSTID.QDX" (keyed by
// the telephone number as stored; customers without one are left out) and
// "CUSNAME.QDX" (keyed by the name as stored), sorted, equal keys in record
// order, with their header and end markers. The new files are written
// under temporary names and put in place only when both are complete.
void rebuildIndexes(ToolSession& session);

// The whole command for the installation in `dir`.
void runReindex(const std::string& dir);

}  // namespace qdx::tool
