/*
 * Gives the harnesses one process-wide scratch directory, a session and a property check. The
 * static path is empty until the directory exists, so enterScratchDirectory does its work once and
 * writeScratchFile can call it each time before opening a relative name.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/foundation/failure.h"
#include "common/foundation/record_file.h"

namespace qdx::fuzz {

namespace {

std::filesystem::path& scratchPath() {
  static std::filesystem::path path;
  return path;
}

void removeScratch() {
  std::error_code ignored;
  if (!scratchPath().empty()) std::filesystem::remove_all(scratchPath(), ignored);
}

}  // namespace

void enterScratchDirectory() {
  if (!scratchPath().empty()) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qdx-fuzz-XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    std::abort();
  }
  scratchPath() = pattern;
  std::filesystem::current_path(scratchPath());
  // Registered after the static path is constructed, so removeScratch runs before that path is
  // destroyed.
  std::atexit(removeScratch);
}

void writeScratchFile(const std::string& name, std::string_view bytes) {
  enterScratchDirectory();
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Session::Session() {
  cx.host = &host;
  installFailureHandler(cx, [](Context&, int, int) { return Decision::ContinueNext; });
}

Session::~Session() { closeAllFiles(cx); }

void require(bool ok, const char* what, std::string_view detail) {
  if (ok) return;
  // The precision bounds detail, which need not end in a zero byte; a zero byte inside it ends the
  // printing early.
  std::fprintf(stderr, "property failed: %s [%.*s]\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

}  // namespace qdx::fuzz
