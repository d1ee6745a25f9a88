/*
 * Turns failure codes into exceptions and ties open channels and the working directory to object
 * lifetimes.
 */
#include "tools/qdxtool/tool_session.h"

#include <filesystem>

#include "common/foundation/errors.h"
#include "common/foundation/record_file.h"

namespace qdx::tool {

ToolSession::ToolSession() {
  cx.host = &host;
  // The handler captures this, so the session must stay at one address.
  cx.failureHandler = [this](Context&, int code, int) -> Decision {
    std::string what = currentFile.empty() ? std::string() : currentFile + ": ";
    throw ToolError(what + std::string(errorDescription(code)) + " (error " + std::to_string(code) + ")");
  };
}

ToolSession::~ToolSession() { closeAllFiles(cx); }

InDirectory::InDirectory(const std::string& dir) {
  previous_ = std::filesystem::current_path().string();
  std::error_code ec;
  std::filesystem::current_path(dir, ec);
  if (ec) throw ToolError(dir + ": " + ec.message());
}

InDirectory::~InDirectory() {
  // The error_code overload keeps a failed return from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
}

}  // namespace qdx::tool
