// Running other programs: a command through the command interpreter, and
// replacing this process by the next program of the suite.
#pragma once

#include <string>

namespace qdx::os {

// Runs `command` with "/bin/sh -c", or, when it is empty, the user's
// interactive shell ($SHELL, else /bin/sh), on the same terminal, and waits
// for it. Interrupt and quit keys typed meanwhile go to the command only.
// Returns its exit status, 128 plus the signal number when a signal ended
// it, or -1 when it could not be started.
int runCommand(const std::string& command);

// Replaces this process by the executable at `path`, with `name` as its
// argv[0] and the environment kept. Returns only when that fails, with the
// errno value.
int execProgram(const std::string& path, const std::string& name);

}  // namespace qdx::os
