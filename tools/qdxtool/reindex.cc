/*
 * Reads the customer master once, collecting a key and record number for each named customer, and
 * writes two index files from the lists. Both are first written under temporary names, and the old
 * indexes are replaced only after the second is finished. File steps go through the session's
 * context, whose failure handler throws, so an error leaves by exception.
 */
#include "tools/qdxtool/reindex.h"

#include <cmath>

#include "common/datafiles/customer_index.h"
#include "common/datafiles/customer_master.h"
#include "common/foundation/record_file.h"

namespace qdx::tool {
namespace {

constexpr int kMasterChannel = 2;
constexpr int kIndexChannel = 5;

// The explicit length 2 keeps the NUL in the set; without it the string would end after the space.
// Empty text counts as blank.
bool blank(const std::string& text) { return text.find_first_not_of(std::string(" \0", 2)) == std::string::npos; }

void writeIndex(ToolSession& session, IndexKind kind, const std::vector<IndexEntry>& entries,
                const std::string& temporary) {
  Context& cx = session.cx;
  session.currentFile = temporary;
  if (fileExists(cx, temporary)) deleteFile(cx, temporary);
  openRecordFile(cx, kIndexChannel, temporary, indexRecordLength(kind));
  writeCustomerIndex(cx, kIndexChannel, kind, entries, kSpareEndMarkers);
  closeFile(cx, kIndexChannel);
}

// Call only when the temporary file is complete and closed, as the existing index is deleted
// before the rename.
void putInPlace(ToolSession& session, const std::string& temporary, const std::string& name) {
  Context& cx = session.cx;
  session.currentFile = name;
  if (fileExists(cx, name)) deleteFile(cx, name);
  renameFile(cx, temporary, name);
}

}  // namespace

void rebuildIndexes(ToolSession& session) {
  Context& cx = session.cx;
  session.currentFile = kCustomerMasterFile;
  if (!fileExists(cx, kCustomerMasterFile)) throw ToolError(std::string(kCustomerMasterFile) + ": file not found");
  openCustomerMaster(cx, kMasterChannel, FilePlace::CurrentDirectory);
  double length = fileLength(cx, kMasterChannel);
  if (std::fmod(length, kCustomerMasterRecordLength) != 0) {
    closeFile(cx, kMasterChannel);
    throw ToolError(std::string(kCustomerMasterFile) + ": " + std::to_string(static_cast<long long>(length)) +
                    " bytes is not a whole number of 256-byte records");
  }
  std::vector<IndexEntry> phones, names;
  CustomerMasterRecord m = defineCustomerMasterRecord(cx, kMasterChannel);
  int last = recordCount(cx, kMasterChannel);
  // Each readRecord refreshes the fields of m, which is bound to the channel. Entries are gathered
  // in record order and not sorted here.
  for (int r = 2; r <= last; ++r) {
    readRecord(cx, kMasterChannel, r);
    if (blank(m.name.text())) continue;
    names.push_back({m.name.text(), r});
    if (!blank(m.phone.text())) phones.push_back({m.phone.text(), r});
  }
  closeFile(cx, kMasterChannel);

  const std::string idTemp = "CUSTID.NEW", nameTemp = "CUSNAME.NEW";
  try {
    writeIndex(session, IndexKind::Id, phones, idTemp);
    writeIndex(session, IndexKind::Name, names, nameTemp);
  } catch (...) {
    closeAllFiles(cx);
    // The session's own handler throws, and a second failure during cleanup would then replace the
    // error being handled. This one lets cleanup go on, so the final throw passes on the original.
    cx.failureHandler = [](Context&, int, int) { return Decision::ContinueNext; };
    if (fileExists(cx, idTemp)) deleteFile(cx, idTemp);
    if (fileExists(cx, nameTemp)) deleteFile(cx, nameTemp);
    throw;
  }
  putInPlace(session, idTemp, kIdIndexFile);
  putInPlace(session, nameTemp, kNameIndexFile);
}

void runReindex(const std::string& dir) {
  ToolSession session;
  InDirectory in(dir);
  rebuildIndexes(session);
}

}  // namespace qdx::tool
