// qdxtool check: the integrity report of an installation. It reads every
// data file it knows and lists what the programs would trip over, grouped
// per file; it never writes.
//
// What it looks for:
//   - a length that is not a whole number of records;
//   - index files (CUSTID.QDX, CUSNAME.QDX) out of key order, with a header
//     count that disagrees with the entries and end markers, without an end
//     marker, or with an entry naming a record past the customer master;
//   - link slots (AROLINK.QDX) naming the header, a record past the end of
//     the open items, or an item of another customer;
//   - open items named by no link record of their customer (truck loads are
//     never linked);
//   - a delivery schedule header that disagrees with its entries;
//   - item dates (open items and archive) that checkDate rejects;
//   - annex balance texts that differ from the balance of the customer's
//     open items.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/qdxtool/tool_session.h"

namespace qdx::tool {

// The problems of one file, in the order they were found.
struct FileProblems {
  std::string file;
  std::vector<std::string> problems;
};

struct CheckReport {
  std::vector<FileProblems> files;  // only files with problems, in a fixed order
  int problemCount() const;
};

// Checks the installation in the current directory.
CheckReport checkInstallation(ToolSession& session);

// Writes the report: each file with problems and its lines (at most
// `linesPerFile` of them, then a count of the rest), and a last line with
// the number of problems or "no problems found".
void writeCheckReport(const CheckReport& report, std::ostream& out, std::size_t linesPerFile = 50);

// The whole command for the installation in `dir`: 0 when clean, 1 when a
// problem was found.
int runCheck(const std::string& dir, std::ostream& out);

}  // namespace qdx::tool
