/*
 * Runs other programs in two ways. runCommand starts a shell in a child process and waits for its
 * exit status, while execProgram replaces the current process and comes back only on failure.
 */
#include "host/os/os_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace qdx::os {

int runCommand(const std::string& command) {
  const char* shell = "/bin/sh";
  if (command.empty()) {
    const char* user = std::getenv("SHELL");
    if (user && *user) shell = user;
  }

  // As while the system's own command runner waits: Ctrl-C in the command
  // must not end this program too, which shares the terminal with it.
  struct sigaction ignore {
  }, oldInt{}, oldQuit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);

  int status = -1;
  pid_t child = ::fork();
  if (child == 0) {
    // Ignored signals stay ignored across exec, so without this reset Ctrl-C could not stop the
    // command.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGINT, &dfl, nullptr);
    sigaction(SIGQUIT, &dfl, nullptr);
    if (command.empty()) {
      ::execl(shell, shell, static_cast<char*>(nullptr));
    } else {
      ::execl(shell, "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    }
    ::_exit(127);
  }
  if (child > 0) {
    int raw = 0;
    pid_t got;
    do {
      got = ::waitpid(child, &raw, 0);
    } while (got < 0 && errno == EINTR);
    if (got == child) {
      // A command ended by a signal gives 128 plus its number, as shells do: SIGKILL, 9, gives
      // 137. A failed fork or wait leaves -1.
      status = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
    }
  }

  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  return status;
}

int execProgram(const std::string& path, const std::string& name) {
  char* const argv[] = {const_cast<char*>(name.c_str()), nullptr};
  ::execv(path.c_str(), argv);
  // Reached only when execv failed; this is the plain errno value, not a suite error code.
  return errno;
}

}  // namespace qdx::os
