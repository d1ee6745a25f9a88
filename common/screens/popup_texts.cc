/*
 * Moves 32-byte text records between one channel and the screen, and keeps a colour pair as four
 * characters in the first record. Reading and writing both lay one field over the whole record and
 * pass the text through it. openPopAppFile must therefore come before texts or colours are read or
 * written; setting the screen's colours needs no file.
 */
#include "common/screens/popup_texts.h"

#include <algorithm>
#include <string>

#include "common/foundation/console.h"
#include "common/foundation/field_layout.h"
#include "common/foundation/record_file.h"

namespace qdx {

namespace {

// The number at the start of a colour field: leading blanks skipped, the
// digits up to the first other character; 0 when there are none.
int colourNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  int value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

std::string twoDigits(int n) {
  std::string s = std::to_string(n);
  // A third digit is cut so that the colour pair stays four characters: 7 gives " 7" and 123 gives
  // "12".
  return s.size() < 2 ? " " + s : s.substr(0, 2);
}

Field wholeRecord(Context& cx) {
  Field record;
  defineLayout(cx, kPopAppChannel, {{kPopAppRecordLength, &record}});
  return record;
}

}  // namespace

void openPopAppFile(Context& cx) {
  closeFile(cx, kPopAppChannel);
  openRecordFile(cx, kPopAppChannel, kPopAppFile, kPopAppRecordLength);
}

std::string popAppText(Context& cx, int record, int width) {
  Field text = wholeRecord(cx);
  readRecord(cx, kPopAppChannel, record);
  std::string line = text.text();
  std::replace(line.begin(), line.end(), '\0', ' ');
  // The clamp keeps a negative width from turning into a huge unsigned size; a width above 32
  // gives 32 characters.
  line.resize(static_cast<std::size_t>(std::clamp(width, 0, kPopAppRecordLength)), ' ');
  return line;
}

void showPopAppTexts(Context& cx, int first, int last, int row, int column, int width) {
  for (int record = first; record <= last; ++record, ++row) writeAt(cx, row, column, popAppText(cx, record, width));
}

PopColors readPopColors(Context& cx) {
  const std::string record = popAppText(cx, 1, 4);
  PopColors colors{colourNumber(record.substr(0, 2)), colourNumber(record.substr(2, 2))};
  // A blank record gives 0 and 0, which are equal and so become 7 on 0; "33 1" does too, because
  // 33 is above 31.
  if (colors.fore == colors.back || colors.fore > 31 || colors.back > 7) colors = PopColors{};
  return colors;
}

void writePopColors(Context& cx, const PopColors& colors) {
  Field text = wholeRecord(cx);
  text.set(twoDigits(colors.fore) + twoDigits(colors.back));
  writeRecord(cx, kPopAppChannel, 1);
}

void usePopColors(Context& cx, const PopColors& colors) { setColors(cx, colors.fore, colors.back); }

// The mask brings a bright foreground into the background range: 14 & 7 is 6.
void usePopReverse(Context& cx, const PopColors& colors) { setColors(cx, colors.back, colors.fore & 7); }

}  // namespace qdx
