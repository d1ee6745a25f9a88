// The context qdxtool works in: a headless host (no terminal, no keys) and
// a failure handler that turns any failing file step into a ToolError, so
// that the tool stops at the first fault with one clear line.
#pragma once

#include <stdexcept>
#include <string>

#include "common/foundation/context.h"
#include "host/headless_backend.h"

namespace qdx::tool {

struct ToolError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ToolSession {
  ToolSession();
  // Closes every channel still open.
  ~ToolSession();
  ToolSession(const ToolSession&) = delete;
  ToolSession& operator=(const ToolSession&) = delete;
  HeadlessHost host;
  Context cx;
  // The file being worked on, named in the message of a failure.
  std::string currentFile;
};

// Makes `dir` the current directory for the object's life (the suite's
// file names are resolved there) and goes back afterwards.
class InDirectory {
 public:
  explicit InDirectory(const std::string& dir);
  ~InDirectory();
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::string previous_;
};

}  // namespace qdx::tool
