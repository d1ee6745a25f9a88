/*
 * Runs a chain calculator whose operation keys take effect one key late. Digits build the entry;
 * an operation key first applies the operation stored by the key before it, then stores its own,
 * logs the entry on the tape and clears it. All of that state sits in one AddingMachine, which the
 * key function changes without touching the screen. The window loop passes it keys and redraws
 * according to the effect returned.
 */
#include "common/screens/popup_calculator.h"

#include <string>

#include "common/foundation/console.h"
#include "common/foundation/keyboard.h"
#include "common/foundation/print_mask.h"

namespace qdx {

namespace {

constexpr int kDisplayRow = 10;
constexpr int kValueColumn = 63;
constexpr int kSignColumn = 62;
constexpr char kBar = static_cast<char>(179);

// One more decimal for the display: the mask moves left by a character and
// gains a "#" at its end, so its width stays 13; a "," left at its front
// would show as a stray comma, so it becomes "#". The point never goes
// into the first three characters.
void widenDecimals(std::string& mask) {
  // The starting mask has its point at index 10, so it can move eight times, down to index 2,
  // giving ten decimals at most.
  if (mask.find('.') < 3) return;
  mask = mask.substr(1) + "#";
  if (mask[0] == ',') mask[0] = '#';
}

void addToTape(AddingMachine& m, double value, char sign) {
  for (std::size_t i = 0; i + 1 < m.tape.size(); ++i) m.tape[i] = m.tape[i + 1];
  m.tape.back() = TapeEntry{value, sign};
}

PendingOp operationOfKey(char key) {
  switch (key) {
    case '-':
      return PendingOp::Subtract;
    case '*':
      return PendingOp::Multiply;
    case '/':
      return PendingOp::Divide;
    case '=':
      return PendingOp::Equals;
    case 'T':
      return PendingOp::Total;
    case 'S':
      return PendingOp::Subtotal;
    // The next operation key then leaves the total alone and logs its entry with a blank sign.
    case 'M':
      return PendingOp::None;
    default:
      return PendingOp::Add;  // Enter, "+", "C"
  }
}

bool isOperationKey(char key) {
  return key == '\r' || key == '+' || key == '-' || key == '*' || key == '/' || key == '=' || key == 'T' ||
         key == 'S' || key == 'C' || key == 'M';
}

// The pending operation on total and entry; gives the sign the entry goes
// on the tape with.
char applyPending(AddingMachine& m) {
  // For 12.5 + 7.25 T, the T key applies the stored Add and leaves 19.75 in the total; the Total
  // itself runs on the next operation key, which logs 19.75 and zeroes the total.
  switch (m.pendingOp) {
    case PendingOp::Add:
      m.total += m.entry;
      return '+';
    case PendingOp::Multiply:
      // The left operand goes on the tape again before the factor: 6 * 7 = logs + 6, T 6, * 7.
      addToTape(m, m.total, 'T');
      m.total *= m.entry;
      return '*';
    case PendingOp::Divide:
      addToTape(m, m.total, 'T');
      m.total = m.entry == 0.0 ? 0.0 : m.total / m.entry;
      return '/';
    case PendingOp::Subtract:
      m.total -= m.entry;
      return '-';
    case PendingOp::Equals:
      // Whatever was keyed since is replaced by the total, so the tape logs the result.
      m.entry = m.total;
      return 'T';
    case PendingOp::Subtotal:
      m.entry = m.total;
      return 'S';
    case PendingOp::Total:
      m.entry = m.total;
      m.total = 0.0;
      return 'T';
    case PendingOp::None:
      break;
  }
  return ' ';
}

void startEntry(AddingMachine& m) {
  m.entry = 0.0;
  m.decimalScale = 10.0;
  m.afterPoint = false;
}

std::string shown(const AddingMachine& m, double value) { return formatMask(m.mask, {value}); }

void showTape(Context& cx, const AddingMachine& m) {
  int row = 1;
  for (const TapeEntry& t : m.tape) {
    // Unused slots hold 0 and show as blanks, as does any value within a cent of zero.
    const bool blank = t.value > -0.01 && t.value < 0.01;
    writeAt(cx, row++, kSignColumn, std::string(1, t.sign) + (blank ? std::string(13, ' ') : shown(m, t.value)));
  }
}

void showDisplay(Context& cx, const AddingMachine& m, double value, char mark) {
  writeAt(cx, kDisplayRow, kValueColumn, shown(m, value) + kBar + mark);
}

}  // namespace

KeyEffect pressAddingMachineKey(AddingMachine& m, char key) {
  if (key >= '0' && key <= '9') {
    const int digit = key - '0';
    if (!m.afterPoint) {
      m.entry = m.entry * 10.0 + digit;
    } else {
      if (m.decimalScale >= 1000.0) widenDecimals(m.mask);
      m.entry += digit / m.decimalScale;
      m.decimalScale *= 10.0;
    }
    return KeyEffect::EntryChanged;
  }
  if (key == '.') {
    m.afterPoint = true;
    return KeyEffect::Ignored;
  }
  if (!isOperationKey(key)) return KeyEffect::Ignored;

  if (key == 'C') m.entry = m.total = 0.0;
  if (key == 'M') m.entry = m.memory;
  // Taken after C has cleared the total and M has read the old memory, but before the pending
  // operation changes the total.
  const double before = m.total;
  const char sign = applyPending(m);
  m.memory = before;
  m.pendingOp = operationOfKey(key);
  addToTape(m, m.entry, sign);
  startEntry(m);
  return KeyEffect::Operated;
}

void runAddingMachine(Context& cx, const PopColors& colors) {
  usePopColors(cx, colors);
  for (int row = 1; row <= 7; ++row) writeAt(cx, row, 58, popAppText(cx, 15, 22));
  showPopAppTexts(cx, 16, 31, 8, 58, 22);
  AddingMachine m;
  showTape(cx, m);
  showDisplay(cx, m, m.total, 'T');
  for (;;) {
    const std::string k = waitKey(cx);
    if (k.size() != 1) continue;
    if (k[0] == key::kEsc) return;
    switch (pressAddingMachineKey(m, k[0])) {
      case KeyEffect::EntryChanged:
        showDisplay(cx, m, m.entry, ' ');
        break;
      case KeyEffect::Operated:
        showTape(cx, m);
        showDisplay(cx, m, m.total, 'T');
        break;
      case KeyEffect::Ignored:
        break;
    }
  }
}

}  // namespace qdx
