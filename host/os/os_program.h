// Where the running program's executable lives, so that runProgram finds its
// siblings.
#pragma once

#include <string>

namespace qdx::os {

// The directory of the running executable (through /proc/self/exe).
std::string executableDirectory();

// True when `path` is an executable regular file.
bool isExecutable(const std::string& path);

}  // namespace qdx::os
