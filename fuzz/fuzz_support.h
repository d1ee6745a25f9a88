// What the fuzz harnesses share: a scratch directory as the current
// directory, a headless context whose failures go on with the next step, and
// a check that stops the run with a message when a property fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/foundation/context.h"
#include "host/headless_backend.h"

namespace qdx::fuzz {

// Creates a fresh directory under $TMPDIR (or /tmp) on first use, makes it
// the current directory and removes it when the process exits normally.
// Files the harness writes there stand for the installation's files.
void enterScratchDirectory();

// Replaces the file `name` of the scratch directory with `bytes`.
void writeScratchFile(const std::string& name, std::string_view bytes);

// A context on a headless host whose handler lets every failure go on with
// the next step (ContinueNext), as the programs do for the errors they
// expect: a routine must stay total whatever the data.
struct Session {
  HeadlessHost host;
  Context cx;
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
};

// The bytes of the fuzz input as a text.
inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Stops the run (abort, so that the fuzzer keeps the input) when `ok` is
// false, after printing `what` and `detail`.
void require(bool ok, const char* what, std::string_view detail = {});

}  // namespace qdx::fuzz
