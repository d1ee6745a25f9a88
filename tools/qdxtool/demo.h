// qdxtool demo: a complete demonstration installation, the same for the
// same seed and date: control record, customers with annex and index
// files, two heating seasons of open items with their links and an older
// season in the archive, a delivery schedule, the product table, degree
// days, service history, help texts, the pop-up utilities' texts, calendar
// notes and a customer list for the daily report.
#pragma once

#include <cstdint>
#include <string>

#include "tools/qdxtool/tool_session.h"

namespace qdx::tool {

struct DemoOptions {
  int year = 2025, month = 1, day = 15;  // "today": the last day with data
  int customers = 150;
  std::uint64_t seed = 1;
  // At most this many open items: the oldest beyond it are moved to the
  // archive, as the posting programs do when the file fills up (0: no cap
  // but the file's own limit).
  int items = 0;
  // When above 0, customer 1 is a fleet account whose vehicles are fuelled
  // this many times each working day: a customer with a full link record.
  int fleetVehicles = 0;
};

inline constexpr int kMaxDemoCustomers = 9999;
// The most items an open-item file holds: its records are numbered by
// 16-bit integers, record 1 being the header.
inline constexpr int kMaxOpenItems = 32766;

// Reads MM/DD/YYYY (years 1980 to 2079, a real calendar date) into the
// options; false when the text is not such a date.
bool parseToday(const std::string& text, DemoOptions& options);

// Writes the installation into the current directory.
void writeDemo(ToolSession& session, const DemoOptions& options);

// The whole command: builds the installation in a scratch directory beside
// `dir` and moves the files into `dir` (created when absent) only when all
// of them are complete.
void runDemo(const std::string& dir, const DemoOptions& options);

}  // namespace qdx::tool
