/*
 * Takes keys from the host and builds typed lines from them. waitKey polls before it idles, so a
 * key already waiting is returned without blocking. The text and number prompts interpret the line
 * only after promptLine has finished it.
 */
#include "common/foundation/keyboard.h"

#include "common/foundation/console.h"
#include "common/foundation/output.h"
#include "common/foundation/text_ops.h"

namespace qdx {

std::string readKey(Context& cx) { return cx.host ? cx.host->pollKey() : std::string(); }

void idleForKey(Context& cx, int timeoutMs) {
  if (!cx.host) return;
  flushPrinter(cx);
  cx.host->waitForKey(cx.screen, timeoutMs);
  // Forgets the last showing, so that the 50 ms rule does not hold back output after the wait.
  cx.lastPresentMs = 0;
}

std::string waitKey(Context& cx) {
  for (;;) {
    std::string k = readKey(cx);
    if (!k.empty()) return k;
    idleForKey(cx, 1000);
  }
}

std::string promptLine(Context& cx, std::string_view prompt, bool questionMark) {
  putChars(cx, prompt);
  if (questionMark) putChars(cx, "? ");
  std::string line;
  for (;;) {
    std::string k = waitKey(cx);
    // Two-character keys (code 0 and a scan code) are ignored here.
    if (k.size() != 1) continue;
    char c = k[0];
    if (c == '\r') break;
    if (c == '\b') {
      if (!line.empty()) {
        line.pop_back();
        // Step back over the echoed character and blank it.
        if (cx.screen.column > 1) {
          // An echo that wrapped is followed back: from row 11, column 1 the cursor goes to row
          // 10, column 80.
          --cx.screen.column;
        } else if (cx.screen.row > 1) {
          --cx.screen.row;
          cx.screen.column = kScreenColumns;
        }
        cx.screen.at(cx.screen.row, cx.screen.column).ch = ' ';
      }
      continue;
    }
    // Without the cast, codes 128 to 255 would be negative where char is signed and be dropped as
    // control characters.
    if (static_cast<unsigned char>(c) < ' ') continue;
    line += c;
    putChars(cx, std::string_view(&c, 1));
  }
  newLine(cx);
  return line;
}

std::string promptText(Context& cx, std::string_view prompt, bool questionMark) {
  std::string line = promptLine(cx, prompt, questionMark);
  // Only the part before the first comma counts: "12,5" gives "12".
  std::size_t comma = line.find(',');
  if (comma != std::string::npos) line.resize(comma);
  return trim(line);
}

double promptNumber(Context& cx, std::string_view prompt, bool questionMark) {
  return valueOfText(promptLine(cx, prompt, questionMark));
}

}  // namespace qdx
