// The terminal backend: shows the virtual screen on the terminal the program
// runs in and reads its keys, through ncursesw.
//
// The screen and all drawing stay the suite's own: this file only copies the
// cells that changed since the last present() to the terminal, moves the
// cursor and decodes key presses (key_decoder). Nothing here draws on its own
// except the notice asking for a larger terminal.
//
// Waiting: the backend sleeps in poll() on the terminal and on a wake-up pipe
// that the signal handlers write to, so a wait costs no processor time and a
// hangup, a termination signal or a resize ends it at once. The library's
// key reads are only made without delay, after poll has seen input.
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <stdexcept>
#include <string>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

#include "common/foundation/cp437.h"
#include "common/foundation/program_control.h"
#include "common/foundation/screen.h"
#include "host/key_decoder.h"
#include "host/os/os_printer.h"
#include "host/os/os_process.h"
#include "host/program_main.h"

namespace qdx {
namespace {

// ---- What the signal handlers share with the backend ----------------------
//
// Signal handlers can only set flags and write to a pipe; everything else
// happens when the backend next looks (in its waits and in pollKey).

volatile std::sig_atomic_t gEndSignal = 0;  // SIGHUP, SIGTERM or SIGINT seen
volatile std::sig_atomic_t gResized = 0;    // SIGWINCH seen
int gWakePipe[2] = {-1, -1};

// For handing the terminal back from places where the library cannot be
// called (a second termination signal): the terminal modes from before the
// start and the bytes that leave the full-screen mode and show the cursor.
volatile std::sig_atomic_t gTerminalTaken = 0;
int gTerminalFd = -1;
termios gShellModes{};
char gLeaveBytes[256];
std::size_t gLeaveLength = 0;

constexpr std::array<int, 3> kEndSignals = {SIGHUP, SIGTERM, SIGINT};

void wake() {
  if (gWakePipe[1] >= 0) {
    char byte = 1;
    ssize_t ignored = ::write(gWakePipe[1], &byte, 1);
    (void)ignored;
  }
}

void restoreTerminalFromSignal() {
  if (!gTerminalTaken) return;
  ::tcsetattr(gTerminalFd, TCSANOW, &gShellModes);
  ssize_t ignored = ::write(STDOUT_FILENO, gLeaveBytes, gLeaveLength);
  (void)ignored;
}

extern "C" void onEndSignal(int sig) {
  const int savedErrno = errno;
  if (gEndSignal != 0) {
    // The program did not come to a wait after the first signal: end it now,
    // handing the terminal back as well as a signal handler can.
    restoreTerminalFromSignal();
    ::signal(sig, SIG_DFL);
    ::raise(sig);  // delivered when this handler returns
  }
  gEndSignal = sig;
  wake();
  errno = savedErrno;
}

extern "C" void onResizeSignal(int) {
  const int savedErrno = errno;
  gResized = 1;
  wake();
  errno = savedErrno;
}

void drainWakePipe() {
  char buf[64];
  while (::read(gWakePipe[0], buf, sizeof buf) > 0) {
  }
}

void appendCapability(const char* name) {
  char* value = ::tigetstr(const_cast<char*>(name));
  if (!value || value == reinterpret_cast<char*>(-1)) return;
  std::size_t n = std::strlen(value);
  if (gLeaveLength + n > sizeof gLeaveBytes) return;
  std::memcpy(gLeaveBytes + gLeaveLength, value, n);
  gLeaveLength += n;
}

// ---- Colours ----------------------------------------------------------------

// The screen numbers colours as the display adapter does (1 blue, 4 red, 6
// brown...); the terminal's base colours come in another order.
constexpr std::array<short, 8> kTerminalColour = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Rough lightness of the 16 colours, for terminals without colour: a cell
// whose foreground is darker than its background is shown in reverse.
constexpr std::array<int, 16> kLightness = {0, 1, 3, 4, 2, 3, 4, 6, 3, 5, 7, 8, 5, 6, 9, 10};

constexpr const char kTooSmall[] = "Please enlarge the terminal to 80 x 25";

class TerminalHost;
TerminalHost* gActiveHost = nullptr;  // for the exit and terminate hooks

void restoreAtExit();

class TerminalHost final : public Host {
 public:
  TerminalHost() {
    inFd_ = ::fileno(stdin);
    if (!::isatty(inFd_) || !::isatty(STDOUT_FILENO)) {
      throw std::runtime_error("standard input and output must be a terminal (or set QDX_BATCH=1)");
    }
    useUtf8Locale();
    ::tcgetattr(inFd_, &gShellModes);
    gTerminalFd = inFd_;

    terminal_ = ::newterm(nullptr, stdout, stdin);
    if (!terminal_) {
      const char* term = std::getenv("TERM");
      throw std::runtime_error(std::string("cannot use the terminal type ") + (term ? term : "(unset)"));
    }
    ::set_term(terminal_);
    ::raw();  // Ctrl-C, Ctrl-S, Ctrl-Q and Ctrl-Z are keys of the programs
    ::noecho();
    ::nonl();
    ::keypad(stdscr, TRUE);
    ::intrflush(stdscr, FALSE);
    ::meta(stdscr, TRUE);
    ::nodelay(stdscr, TRUE);  // the waiting is done in poll()
    ::set_escdelay(25);       // ESC alone arrives at once, not after a second
    // Terminals and multiplexers disagree on Home and End (and a few keys):
    // accept the common spellings besides the terminal description's own.
    static constexpr struct {
      const char* sequence;
      int key;
    } kExtraKeys[] = {
        {"\033[1~", KEY_HOME}, {"\033[7~", KEY_HOME}, {"\033[H", KEY_HOME}, {"\033OH", KEY_HOME},
        {"\033[4~", KEY_END},  {"\033[8~", KEY_END},  {"\033[F", KEY_END},  {"\033OF", KEY_END},
    };
    for (const auto& extra : kExtraKeys)
      if (::key_defined(extra.sequence) == 0) ::define_key(extra.sequence, extra.key);
    if (::has_colors()) {
      ::start_color();
      colour_ = true;
      sixteen_ = COLORS >= 16;
    }

    gLeaveLength = 0;
    appendCapability("sgr0");
    appendCapability("cnorm");
    appendCapability("rmkx");
    appendCapability("rmcup");
    gTerminalTaken = 1;
    installSignalHandlers();
    gActiveHost = this;
    static bool hooksInstalled = false;
    if (!hooksInstalled) {
      hooksInstalled = true;
      std::atexit(restoreAtExit);
      std::set_terminate([] {
        restoreAtExit();
        std::abort();
      });
    }
  }

  ~TerminalHost() override { shutdown(); }

  void present(const Screen& screen) override {
    if (ended_) return;
    if (!cursesOn_) {
      // Back after a program start that failed: the next refresh takes the
      // terminal again.
      cursesOn_ = true;
      gTerminalTaken = 1;
      shownValid_ = false;
      cursorShown_ = -1;
    }
    takeResize();
    while (LINES < kScreenRows || COLS < kScreenColumns) waitUntilLargeEnough();

    const bool full = !shownValid_;
    if (full) {
      ::erase();
      ::clearok(curscr, TRUE);
    }
    for (int r = 1; r <= kScreenRows; ++r) {
      for (int c = 1; c <= kScreenColumns; ++c) {
        const Cell& cell = screen.at(r, c);
        Cell& shown = shown_[r - 1][c - 1];
        if (!full && cell == shown) continue;
        drawCell(r, c, cell);
        shown = cell;
      }
    }
    shownValid_ = true;

    const int row = std::clamp(screen.row, 1, kScreenRows);
    const int column = std::clamp(screen.column, 1, kScreenColumns);
    ::move(row - 1, column - 1);
    setCursorVisible(screen.cursorVisible);
    ::refresh();
  }

  std::string pollKey() override {
    checkEnd();
    if (keys_.empty() && !ended_) {
      readAvailable();
      checkEnd();
    }
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }

  void waitForKey(const Screen& screen, int timeoutMs) override {
    checkEnd();
    if (ended_) throw InputEnded{};  // the terminal is handed back for good
    present(screen);
    if (!keys_.empty()) return;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
      readAvailable();
      checkEnd();
      if (!keys_.empty()) return;
      if (takeResize()) present(screen);
      int waitMs = -1;
      if (timeoutMs >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return;
        waitMs = static_cast<int>(left);
      }
      sleepUntilInput(waitMs);
    }
  }

  void beep() override {
    if (!ended_) ::beep();
  }

  std::tm now() override {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&t, &local);
    return local;
  }

  int printerWrite(std::string_view bytes) override { return os::spoolWrite(printer_, bytes); }
  int printerFlush() override { return os::spoolFlush(printer_); }

  int startProgram(const std::string& name, const std::string& path) override {
    os::spoolClose(printer_);
    handBackTerminal();
    os::execProgram(path, name);
    return 53;  // the program file cannot be run
  }

  int runShell(const std::string& command) override {
    if (ended_ || !cursesOn_) return os::runCommand(command);
    ::def_prog_mode();
    ::endwin();
    gTerminalTaken = 0;
    if (command.empty()) showScreenAboveShell();
    const int status = os::runCommand(command);
    ::reset_prog_mode();
    gTerminalTaken = 1;
    // The command may have left anything on the terminal, at any size.
    gResized = 1;
    takeResize();
    shownValid_ = false;
    cursorShown_ = -1;
    ::refresh();
    return status;
  }

  // The interactive shell starts on the terminal's own screen, where the
  // program's screen is gone; its text is written there first, so that the
  // clerk sees what the program showed above the shell (as a console keeps
  // it), its message on how to come back among it.
  void showScreenAboveShell() {
    if (!shownValid_) return;
    Screen last;
    last.cells = shown_;
    std::string text = screenText(last);
    while (text.size() >= 2 && text.compare(text.size() - 2, 2, "\n\n") == 0) text.pop_back();
    if (text == "\n") return;
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
  }

  void shutdown() override {
    if (ended_) return;
    ended_ = true;
    os::spoolClose(printer_);
    handBackTerminal();
    restoreSignalHandlers();
    if (gActiveHost == this) gActiveHost = nullptr;
  }

  // Hands the terminal back on the way out of the process (exit, terminate).
  void emergencyEnd() {
    handBackTerminal();
    ended_ = true;
  }

 private:
  // A terminal whose locale is not UTF-8 (LANG unset, say) could show none of
  // the box characters; terminals today speak UTF-8, so ask for it.
  static void useUtf8Locale() {
    std::setlocale(LC_ALL, "");
    const char* codeset = ::nl_langinfo(CODESET);
    if (codeset && std::strcmp(codeset, "UTF-8") == 0) return;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "en_US.UTF-8");
  }

  void installSignalHandlers() {
    if (gWakePipe[0] < 0 && ::pipe2(gWakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
      gWakePipe[0] = gWakePipe[1] = -1;
    }
    gEndSignal = 0;
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = onEndSignal;
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) sigaction(kEndSignals[i], &action, &previous_[i]);
    action.sa_handler = onResizeSignal;
    action.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &action, &previous_[kEndSignals.size()]);
    handlersInstalled_ = true;
  }

  void restoreSignalHandlers() {
    if (!handlersInstalled_) return;
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) sigaction(kEndSignals[i], &previous_[i], nullptr);
    sigaction(SIGWINCH, &previous_[kEndSignals.size()], nullptr);
    handlersInstalled_ = false;
  }

  void handBackTerminal() {
    if (cursesOn_) ::endwin();
    cursesOn_ = false;
    gTerminalTaken = 0;
  }

  void checkEnd() {
    if (gEndSignal != 0 || hungUp_) throw InputEnded{};
  }

  // Blocks until the terminal has input, a signal came or `ms` passed
  // (-1: no limit).
  void sleepUntilInput(int ms) {
    pollfd fds[2] = {{inFd_, POLLIN, 0}, {gWakePipe[0], POLLIN, 0}};
    const int n = ::poll(fds, gWakePipe[0] >= 0 ? 2 : 1, ms);
    if (n > 0 && (fds[1].revents & POLLIN)) drainWakePipe();
    if (n > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL))) hungUp_ = true;
  }

  // Reads every key the terminal has ready, without waiting, into the queue.
  void readAvailable() {
    if (ended_ || !cursesOn_) return;
    for (;;) {
      wint_t wc = 0;
      const int got = ::wget_wch(stdscr, &wc);
      if (got == ERR) break;
      KeyPress press;
      press.isKeyCode = got == KEY_CODE_YES;
      press.value = static_cast<std::uint32_t>(wc);
      if (press.isKeyCode) {
        if (wc == KEY_RESIZE) {
          gResized = 1;
          continue;
        }
        const char* name = ::keyname(static_cast<int>(wc));
        press.name = name ? name : "";
      }
      std::string key = decodeKey(press);
      if (!key.empty()) keys_.push_back(std::move(key));
    }
    // The library reports the end of the terminal's input like "no key
    // waiting": a terminal that polls readable with nothing to read is gone.
    pollfd fd{inFd_, POLLIN, 0};
    if (::poll(&fd, 1, 0) > 0) {
      int pending = 0;
      if ((fd.revents & (POLLHUP | POLLERR | POLLNVAL)) ||
          ((fd.revents & POLLIN) && ::ioctl(inFd_, FIONREAD, &pending) == 0 && pending == 0)) {
        hungUp_ = true;
      }
    }
  }

  // Takes a size change of the terminal into the library; true when there
  // was one (the whole screen is drawn again then).
  bool takeResize() {
    if (!gResized) return false;
    gResized = 0;
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
      ::resizeterm(size.ws_row, size.ws_col);
    }
    shownValid_ = false;
    return true;
  }

  // Shows the notice on a terminal smaller than the screen and waits for it
  // to be made larger. Keys typed meanwhile are dropped: the clerk cannot
  // see what they would do.
  void waitUntilLargeEnough() {
    ::erase();
    ::clearok(curscr, TRUE);
    mvaddnstr(0, 0, kTooSmall, COLS);
    setCursorVisible(false);
    ::refresh();
    shownValid_ = false;
    while (!takeResize()) {
      sleepUntilInput(-1);
      readAvailable();
      keys_.clear();
      checkEnd();
    }
  }

  void setCursorVisible(bool visible) {
    const int want = visible ? 1 : 0;
    if (cursorShown_ == want) return;
    ::curs_set(want);
    cursorShown_ = want;
  }

  void drawCell(int r, int c, const Cell& cell) {
    const int fg = cell.fg & 15;
    const int bg = cell.bg & 7;
    attr_t attrs = cell.fg >= 16 ? A_BLINK : A_NORMAL;
    short pair = 0;
    if (colour_) {
      short terminalFg = kTerminalColour[fg & 7];
      if (fg >= 8) {
        if (sixteen_) {
          terminalFg = static_cast<short>(terminalFg + 8);
        } else {
          attrs |= A_BOLD;
        }
      }
      pair = pairFor(terminalFg, kTerminalColour[bg]);
    } else {
      if (fg >= 8) attrs |= A_BOLD;
      if (kLightness[fg] < kLightness[bg]) attrs |= A_REVERSE;
    }
    wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.ch)), L'\0'};
    cchar_t out;
    ::setcchar(&out, text, attrs, pair, nullptr);
    // The bottom right cell makes the library report an error (the cursor
    // cannot move past it) although the character is written.
    mvadd_wch(r - 1, c - 1, &out);
  }

  // Colour pairs are made as the screen first uses a combination; a
  // terminal with too few pairs shows the rest in its default colours.
  short pairFor(short fg, short bg) {
    short& pair = pairs_[bg * 16 + fg];
    if (pair == 0 && nextPair_ < COLOR_PAIRS && nextPair_ < 0x7FFF) {
      if (::init_pair(nextPair_, fg, bg) == OK) pair = nextPair_++;
    }
    return pair;
  }

  SCREEN* terminal_ = nullptr;
  int inFd_ = 0;
  bool ended_ = false;
  bool cursesOn_ = true;  // false once the terminal is handed back
  bool hungUp_ = false;
  bool handlersInstalled_ = false;
  std::array<struct sigaction, kEndSignals.size() + 1> previous_{};

  std::deque<std::string> keys_;

  // What the terminal shows, to draw only the cells that changed.
  std::array<std::array<Cell, kScreenColumns>, kScreenRows> shown_{};
  bool shownValid_ = false;
  int cursorShown_ = -1;

  bool colour_ = false;
  bool sixteen_ = false;
  std::array<short, 8 * 16> pairs_{};
  short nextPair_ = 1;

  os::PrinterSpool printer_ = os::printerSpoolFromEnvironment();
};

void restoreAtExit() {
  if (gActiveHost) gActiveHost->emergencyEnd();
}

}  // namespace

std::unique_ptr<Host> makeTerminalHost() { return std::make_unique<TerminalHost>(); }

}  // namespace qdx
