// The context of one running program: everything that lives from the start
// of a program to the moment it starts the next one.
//
// One Context per process (or per headless run in a test). The named
// program-wide values that the shared routines and their callers exchange
// (fieldText, exitKey, dataDrive, messageText...) are fields here, so a
// routine's contract can name exactly which of them it reads and sets.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/foundation/failure.h"
#include "common/foundation/host.h"
#include "common/foundation/screen.h"

namespace qdx {

inline constexpr int kChannelCount = 8;  // channels 1 to 7 are used

enum class ChannelKind { Closed, Record, TextInput, TextOutput };
enum class ShareMode { Exclusive, Shared };

struct Channel {
  ChannelKind kind = ChannelKind::Closed;
  std::string name;  // as the program gave it
  std::string path;  // as found on the host
  int fd = -1;
  ShareMode share = ShareMode::Exclusive;
  int recordLength = 0;
  std::vector<std::uint8_t> buffer;  // exactly recordLength bytes
  // Record files held exclusively: a block of the file read ahead, from
  // byte readAheadOffset on. No other program can write the file while the
  // channel holds it; this channel's own writes drop the block.
  std::vector<std::uint8_t> readAhead;
  std::uint64_t readAheadOffset = 0;

  // Text input: the file's data up to byte 26, and the read position.
  std::string textData;
  std::size_t textPos = 0;
  // Text output: the print position (1-based column) of the line being written.
  int column = 1;
};

// ProgramSettings, filled by loadSettings from the control record.
struct ProgramSettings {
  std::string dataDrive;  // "C:" or empty
  int textColor = 7;
  int backColor = 0;
  std::array<std::string, 4> titleLines;
  int titleColumn = 40;
  std::string blanks50 = std::string(50, ' ');
};

struct Context {
  Host* host = nullptr;
  Screen screen;
  std::array<Channel, kChannelCount> channels;
  FailureHandler failureHandler;
  std::string resumePoint;  // named by a handler that decides ResumeAt
  // How many failure handlers are running (a handler's own prompts wait for
  // keys; the printer is not flushed from inside one).
  int handlingFailure = 0;

  // Print position of the printer (1-based column) for the whole program.
  int printerColumn = 1;
  // The printer output of the current line is kept until its end, so that a
  // failing printer write can be retried as a whole.

  ProgramSettings settings;

  // The field editor's shared values.
  int fieldRow = 1;
  int fieldColumn = 1;
  std::string fieldText;
  int exitKey = 99;

  // Working values of the common screen routines.
  int boxTop = 0, boxLeft = 0, boxWidth = 0, boxHeight = 0;
  int regionTop = 2, regionBottom = 21, regionLeft = 2, regionRight = 76;
  std::array<std::string, 25> savedLines;
  std::string messageText;
  int dateError = 0;
  int currentRecord = 0;
  std::string helpTopic;
  // The error being handled (set before the handler runs).
  int errorNumber = 0;
  int errorLocation = 0;
  // True while showHelp opens the help text, so that the handler can tell a
  // missing help file from other missing files.
  bool openingHelp = false;

  // Time of the last present() during output, for the 50 ms refresh rule.
  std::int64_t lastPresentMs = 0;
};

}  // namespace qdx
