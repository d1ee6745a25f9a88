// The fixed texts of a demonstration installation: program help, the pop-up
// utilities' text records and calendar notes.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qdx::tool {

// Help texts by file name ("ACCTVIEW.HLP"), lines of at most 60 characters,
// code page 437.
std::vector<std::pair<std::string, std::vector<std::string>>> helpTexts();

// Records 1 to 53 of the utilities' text file, each at most 32 characters:
// colours, menu frame and lines, prompt, adding machine tape frame and key
// chart, calendar frame, shell message, colour chart.
std::vector<std::string> popAppRecords();

// A few calendar note lines (28 characters each at most).
std::vector<std::string> calendarNotes();

}  // namespace qdx::tool
