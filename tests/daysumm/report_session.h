// A headless DAYSUMM session on a small installation: the fixture of the
// report and truck report tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "programs/DAYSUMM/daily_report.h"
#include "tests/daysumm/report_fixture.h"
#include "tests/support/installation.h"

namespace qdx::testing {

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
inline bool startsWith(const std::string& text, const std::string& part) { return text.rfind(part, 0) == 0; }

inline std::string goldenScreen(const std::string& name) {
  std::string here = __FILE__;
  std::ifstream in(here.substr(0, here.rfind('/') + 1) + name);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The keys of one report's answers. `list` is the answer to the customer
// list question followed, for "Y", by the file name and Enter.
struct Answers {
  std::string output = "";  // typed over the default S; empty keeps it
  std::string start = "12/01/91";
  std::string end = "12/31/91";
  std::string list = "";
  std::string type = "";
};
inline std::string keysOf(const Answers& a) {
  return a.output + "{Enter}" + a.start + "{Enter}" + a.end + "{Enter}" + a.list + "{Enter}" + a.type + "{Enter}";
}
// The keys that end a screen report (its two pauses) and then the program.
inline const std::string kScreenEnd = "{Enter}{Enter}";
inline const std::string kLeave = "{Enter}{End}";

class DailyReportTest : public ::testing::Test {
 protected:
  DailyReportTest() {
    writeControlFile(" C0701", {"FUEL OFFICE INC"});
    InstallationWriter w;
    w.products({{'D', "FUEL OIL #2", ".05"}, {'K', "KEROSENE", "0.02G"}, {'S', "SERVICE", ".06"}, {'I', "OTHER", ""}});
    std::vector<std::string> names;
    for (int i = 1; i <= 12; ++i) names.push_back("CUSTOMER " + std::to_string(i));
    names[0] = "SMITH JOHN";
    names[1] = "JONES MARY";
    w.customers(names);
  }

  void items(const std::vector<TestItem>& list, const TestHeader& header = {}) {
    InstallationWriter().items(list, header);
  }

  // A fresh program run with `keys`; `setUp` may prepare the host first.
  HeadlessResult run(const std::string& keys, const std::function<void(HeadlessHost&)>& setUp = nullptr) {
    session = std::make_unique<Session>();
    session->host.keepScreens = true;
    if (setUp) setUp(session->host);
    return session->run(dailyReport, keys);
  }

  // The last screen shown while waiting that contains `text`.
  std::string screenWith(const std::string& text) const {
    for (auto it = session->host.screens.rbegin(); it != session->host.screens.rend(); ++it)
      if (contains(*it, text)) return *it;
    return {};
  }

  // The first screen shown while waiting that contains `text`.
  std::string firstScreenWith(const std::string& text) const {
    for (const std::string& screen : session->host.screens)
      if (contains(screen, text)) return screen;
    return {};
  }

  // The printed lines without their line ends.
  std::vector<std::string> printedLines() const {
    std::vector<std::string> lines;
    std::istringstream in(session->host.printed);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  // The tickets of the printed detail lines (columns 29 to 36).
  std::vector<std::string> printedTickets() const {
    std::vector<std::string> tickets;
    for (const std::string& line : printedLines())
      if (line.size() > 40 && line[3] >= '0' && line[3] <= '9' && line[4] == ' ')
        tickets.push_back(trimmed(line.substr(28, 8)));
    return tickets;
  }

  static std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }

  ScratchDir dir;
  std::unique_ptr<Session> session;
};

}  // namespace qdx::testing
