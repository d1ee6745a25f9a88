// Reading comma-separated items and lines from an arbitrary text file: every
// read moves on or ends at the end of the data, so a reader looping until
// atEndOfFile always stops. The first input byte chooses the sequence of
// reads (bit by bit: item or line, text or number), the rest is the file.
#include <cmath>

#include "common/foundation/record_file.h"
#include "common/foundation/text_file.h"
#include "fuzz/fuzz_support.h"

using namespace qdx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned choice = data[0];
  std::string_view text = fuzz::bytesOf(data + 1, size - 1);
  fuzz::writeScratchFile("ITEMS.TXT", text);
  fuzz::Session s;
  openTextInput(s.cx, 1, "ITEMS.TXT");
  const Channel& ch = s.cx.channels[1];
  fuzz::require(ch.kind == ChannelKind::TextInput, "the file opens");
  fuzz::require(ch.textData.size() <= text.size() && text.substr(0, ch.textData.size()) == ch.textData,
                "the data is the file up to byte 26");
  std::size_t reads = 0;
  while (!atEndOfFile(s.cx, 1)) {
    fuzz::require(++reads <= text.size() + 1, "every read moves on");
    std::size_t before = ch.textPos;
    switch ((choice >> (reads % 8)) & 3) {
      case 0:
        (void)readTextItem(s.cx, 1);
        break;
      case 1:
        fuzz::require(!std::isnan(readNumberItem(s.cx, 1)), "a number item is a number");
        break;
      default:
        (void)readLine(s.cx, 1);
        break;
    }
    fuzz::require(ch.textPos > before && ch.textPos <= ch.textData.size(), "the position advances within the data");
  }
  // Past the end every read fails (error 62, which the handler lets go on)
  // and gives an empty item.
  fuzz::require(readTextItem(s.cx, 1).empty() && s.cx.errorNumber == 62, "reading past the end is error 62");
  closeFile(s.cx, 1);
  return 0;
}
