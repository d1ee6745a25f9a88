// Test fixtures: a scratch installation directory and headless sessions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/foundation/context.h"
#include "host/headless_backend.h"

namespace qdx::testing {

// A fresh directory that is the current directory for the object's life;
// the previous directory is restored and the scratch one removed afterwards.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

// Whole-file helpers on the current directory.
void writeFile(const std::string& name, std::string_view bytes);
std::string readFile(const std::string& name);
bool fileThere(const std::string& name);

// A control file: record 1 from `settings` (drive letter at character 2,
// colours at 3-4 and 5-6), then the four title records, each padded to 64.
void writeControlFile(std::string_view settings, const std::vector<std::string>& titles);

// Row r (1-based) of a screen dump (screenText), without its line end.
std::string rowOf(const std::string& screen, int r);

// Runs `body` headless with the keys of `script` (key notation). The host
// is kept so that the test can look at the printer, the programs started
// and the beeps.
struct Session {
  HeadlessHost host;
  Context cx;
  HeadlessResult run(ProgramBody body, std::string_view script);
  // Row r of the last screen, as UTF-8.
  std::string row(int r) const;
  HeadlessResult last;
};

}  // namespace qdx::testing
