/*
 * Gives a test its own directory, fills it with files and runs programs there headless. The file
 * helpers take relative names, so a ScratchDir must be alive before they are called. A Session
 * keeps its host and context from one run to the next, and its rows come from the latest run.
 */
#include "tests/support/installation.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qdx::testing {

ScratchDir::ScratchDir() {
  previous_ = std::filesystem::current_path().string();
  std::string tmpl = (std::filesystem::temp_directory_path() / "qdx-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so tmpl then holds the real directory name.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
  std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir() {
  // The error_code overloads keep the destructor from throwing; the directory is left before it is
  // removed.
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(path_, ec);
}

void writeFile(const std::string& name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  // A file that cannot be opened reads as an empty string.
  return s.str();
}

bool fileThere(const std::string& name) { return std::filesystem::exists(name); }

void writeControlFile(std::string_view settings, const std::vector<std::string>& titles) {
  auto pad = [](std::string_view s) {
    std::string r(s.substr(0, 64));
    r.resize(64, ' ');
    return r;
  };
  std::string bytes = pad(settings);
  // Missing titles become blank records and those past four are dropped, so the file is always 5 *
  // 64 = 320 bytes.
  for (std::size_t i = 0; i < 4; ++i) bytes += pad(i < titles.size() ? titles[i] : std::string());
  writeFile("CONTROL.QDX", bytes);
}

std::string rowOf(const std::string& screen, int r) {
  std::istringstream in(screen);
  std::string line;
  for (int i = 1; std::getline(in, line); ++i)
    if (i == r) return line;
  return {};
}

HeadlessResult Session::run(ProgramBody body, std::string_view script) {
  host.addKeys(script);
  last = runHeadless(host, cx, body);
  return last;
}

std::string Session::row(int r) const { return rowOf(last.screen, r); }

}  // namespace qdx::testing
