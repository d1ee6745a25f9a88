#include "common/screens/settings.h"

#include <algorithm>

#include "common/foundation/console.h"
#include "common/foundation/field_layout.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"

namespace qdx {

namespace {

// The number at the start of a two-character colour field: leading blanks
// skipped, digits up to the first other character, 0 when none.
int colourNumber(const std::string& text) {
  int value = 0;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

// A title line ends before its first two consecutive blanks; a missing
// record (zero bytes) gives an empty line rather than 64 invisible
// characters that would push the title off centre.
std::string titleOf(const std::string& record) {
  std::size_t end = std::min(record.find("  "), record.find('\0'));
  return end == std::string::npos ? record : record.substr(0, end);
}

// Characters 3-4 and 5-6 of the settings record as the normal colours;
// equal numbers give 7 on 0.
void takeNormalColors(ProgramSettings& s, const std::string& settings) {
  s.textColor = colourNumber(settings.substr(2, 2));
  s.backColor = colourNumber(settings.substr(4, 2));
  // Colours beyond the screen's ranges would make every later colour change
  // fail; they are brought into range first, so that the rule for equal
  // colours also catches a pair that only became equal (07 on 15).
  if (s.textColor > 31) s.textColor = 7;
  if (s.backColor > 7) s.backColor &= 7;
  if (s.textColor == s.backColor) {
    s.textColor = 7;
    s.backColor = 0;
  }
}

}  // namespace

void useNormalColors(Context& cx) { setColors(cx, cx.settings.textColor, cx.settings.backColor); }

void loadSettings(Context& cx) {
  ProgramSettings& s = cx.settings;
  closeFile(cx, 1);
  openRecordFile(cx, 1, "CONTROL.QDX", kControlRecordLength);
  Field record;
  defineLayout(cx, 1, {{kControlRecordLength, &record}});
  readRecord(cx, 1, 1);
  std::string settings = record.text();

  char drive = settings[1];
  s.dataDrive = (drive >= 'A' && drive <= 'F') ? std::string{drive, ':'} : std::string();
  takeNormalColors(s, settings);
  useNormalColors(cx);
  clearScreen(cx);

  for (int i = 0; i < 4; ++i) {
    readRecord(cx, 1, i + 2);
    s.titleLines[static_cast<std::size_t>(i)] = titleOf(record.text());
  }
  s.titleColumn = static_cast<int>((80 - static_cast<int>(s.titleLines[0].size())) * 0.5);
  closeFile(cx, 1);
  s.blanks50 = std::string(50, ' ');
}

void loadNormalColors(Context& cx, ShareMode share) {
  closeFile(cx, 1);
  openRecordFile(cx, 1, "CONTROL.QDX", kControlRecordLength, share);
  Field record;
  defineLayout(cx, 1, {{kControlRecordLength, &record}});
  readRecord(cx, 1, 1);
  takeNormalColors(cx.settings, record.text());
  setColors(cx, cx.settings.textColor, cx.settings.backColor, cx.settings.backColor);
  closeFile(cx, 1);
}

}  // namespace qdx
