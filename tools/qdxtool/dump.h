// qdxtool dump: decodes one of the suite's files, chosen by its name, record
// by record into rows of named values.
#pragma once

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "tools/qdxtool/tool_session.h"

namespace qdx::tool {

// A value as shown: a number, a text as stored (code page 437), or a list
// of numbers (link slots, day values).
using DumpValue = std::variant<double, std::string, std::vector<double>>;

struct DumpRow {
  int record = 0;
  std::string kind;  // "header", "customer", "item", "entry", "marker", ...
  std::vector<std::pair<std::string, DumpValue>> fields;
};

enum class DumpFormat { Text, Csv, Json };

// The record length of a known file name (matched without regard to case),
// or 0 for a name the tool does not know.
int knownRecordLength(const std::string& fileName);

// Decodes `fileName` in the current directory. Fails (ToolError) for an
// unknown name, a missing file or a length that is not a whole number of
// records.
std::vector<DumpRow> decodeFile(ToolSession& session, const std::string& fileName);

// Writes the rows: Text one line per record, Csv with a heading of all
// field names, Json an array of objects. Texts are shown as UTF-8.
void writeRows(const std::vector<DumpRow>& rows, DumpFormat format, std::ostream& out);

// The whole command for the file at `path` (any directory).
void runDump(const std::string& path, DumpFormat format, std::ostream& out);

}  // namespace qdx::tool
