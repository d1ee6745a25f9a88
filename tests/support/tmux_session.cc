/*
 * Drives a program in a detached tmux session by running tmux commands through the shell. Each
 * object has its own tmux server, started by the constructor and killed by the destructor. Screen
 * text and pane state are read back from the output of those commands.
 */
#include "tests/support/tmux_session.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace qdx::testing {

namespace {

// Makes one shell word of s. A single quote inside closes the quoting, adds an escaped quote and
// reopens it: a'b becomes 'a'\''b'.
std::string quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}

std::string output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    std::array<char, 4096> buf;
    while (std::size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    pclose(p);
  }
  return out;
}

int counter = 0;

}  // namespace

bool tmuxAvailable() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

TmuxSession::TmuxSession(const std::string& directory, const std::string& program, const std::string& environment) {
  // The process id separates test processes and the counter separates sessions within one. The
  // name also serves as the socket name (-L), so kill-server leaves other tmux servers alone.
  name_ = "qdxtest" + std::to_string(getpid()) + "_" + std::to_string(++counter);
  // The environment stays unquoted so that the shell splits it into separate NAME=value words.
  std::string command = "cd " + quote(directory) + " && env TERM=xterm-256color " + environment + " " +
                        quote(std::string(QDX_BIN_DIR) + "/" + program);
  // The command is quoted a second time because tmux hands it to a shell of its own. With
  // remain-on-exit the pane outlives the program, so its last screen and pane_dead can still be
  // read.
  std::string start = "tmux -L " + name_ + " -f /dev/null new-session -d -s " + name_ + " -x 80 -y 25 " +
                      quote(command) + " && tmux -L " + name_ + " set-option -t " + name_ +
                      " remain-on-exit on >/dev/null";
  std::system(start.c_str());
}

TmuxSession::~TmuxSession() { std::system(("tmux -L " + name_ + " kill-server >/dev/null 2>&1").c_str()); }

void TmuxSession::sendKeys(const std::string& keys) {
  // Keys are unquoted, so "Up Enter" sends two keys.
  std::system(("tmux -L " + name_ + " send-keys -t " + name_ + " " + keys).c_str());
}

void TmuxSession::sendText(const std::string& text) {
  std::system(("tmux -L " + name_ + " send-keys -l -t " + name_ + " " + quote(text)).c_str());
}

std::string TmuxSession::capture() const { return output("tmux -L " + name_ + " capture-pane -p -t " + name_); }

bool TmuxSession::waitFor(const std::string& text, std::chrono::milliseconds timeout) const {
  auto until = std::chrono::steady_clock::now() + timeout;
  // The pane is read at least once, even with a zero timeout.
  do {
    if (capture().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < until);
  return false;
}

bool TmuxSession::running() const {
  return output("tmux -L " + name_ + " display-message -p -t " + name_ + " '#{pane_dead}'").find('1') ==
         std::string::npos;
}

}  // namespace qdx::testing
