// A program of the suite in a real 80x25 terminal: tmux runs it, keys are
// sent with send-keys and the pane is read with capture-pane. Tests that use
// it skip themselves when tmux is not installed.
#pragma once

#include <chrono>
#include <string>

namespace qdx::testing {

bool tmuxAvailable();

class TmuxSession {
 public:
  // Starts `program` (a name in the build's bin directory) in `directory`,
  // in a detached 80x25 session with TERM=xterm-256color. `environment`
  // holds extra "NAME=value" words for the program.
  TmuxSession(const std::string& directory, const std::string& program, const std::string& environment = "");
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Sends tmux key names or literal text: sendKeys("Up"), sendText("123").
  void sendKeys(const std::string& keys);
  void sendText(const std::string& text);

  // The pane's text (UTF-8), 25 lines.
  std::string capture() const;
  // Waits until the pane shows `text` (true) or `timeout` passes (false).
  bool waitFor(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
  // True while the program runs in the pane.
  bool running() const;

 private:
  std::string name_;
};

}  // namespace qdx::testing
