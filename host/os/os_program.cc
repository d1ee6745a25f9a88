/*
 * Asks the system where the running executable lies and whether a path can be run.
 */
#include "host/os/os_program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace qdx::os {

std::string executableDirectory() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string path(buf, static_cast<std::size_t>(n));
  std::size_t slash = path.rfind('/');
  // For "/prog" the slash is at index 0, so one character is kept, giving "/".
  return slash == std::string::npos ? "." : path.substr(0, slash ? slash : 1);
}

bool isExecutable(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace qdx::os
