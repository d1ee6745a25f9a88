// The adding machine of the pop-up utilities: a printing calculator with a
// tape of the last seven entries.
//
// Numbers are keyed in digit by digit; each operation key applies the
// operation keyed before it (add at the start), so "12.5 + 7.25 T" adds
// both and then totals. The logic (pressAddingMachineKey) is apart from the
// window so that it can be followed key by key.
#pragma once

#include <array>
#include <string>

#include "common/foundation/context.h"
#include "common/screens/popup_texts.h"

namespace qdx {

enum class PendingOp { Add, Multiply, Divide, Subtract, Equals, Total, Subtotal, None };

struct TapeEntry {
  double value = 0.0;
  char sign = ' ';
};

inline constexpr const char* kAddingMachineMask = "##,###,###.##";

struct AddingMachine {
  double total = 0.0;
  double entry = 0.0;
  double memory = 0.0;  // the total before the last operation
  PendingOp pendingOp = PendingOp::Add;
  double decimalScale = 10.0;
  bool afterPoint = false;
  std::array<TapeEntry, 7> tape{};  // oldest first
  // The display mask; it gains decimals as they are keyed and keeps them
  // until the adding machine is started again.
  std::string mask = kAddingMachineMask;
};

enum class KeyEffect {
  Ignored,       // nothing changed
  EntryChanged,  // a digit: show the entry
  Operated,      // an operation: show the tape and the total
};

// Applies one key: a digit or "." builds the entry; Enter, "+", "-", "*",
// "/", "=", "T", "S", "C" and "M" apply the pending operation (C clears the
// entry and total first, M recalls the memory as the entry), put the entry
// on the tape with its sign and start a new entry. Division by 0 gives 0.
// "," and every other key are ignored (ESC is the window's).
KeyEffect pressAddingMachineKey(AddingMachine& machine, char key);

// The window at column 58 (tape frame rows 1-7 from record 15, key chart
// rows 8-23 from records 16-31), in the utilities' colours; keys are read
// without echo until ESC.
void runAddingMachine(Context& cx, const PopColors& colors);

}  // namespace qdx
