// A numbered menu on the main frame, for the installation's menu programs.
#pragma once

#include <string>
#include <vector>

#include "common/foundation/context.h"

namespace qdx {

struct MenuEntry {
  std::string key;      // what the clerk types: "1", "Q"
  std::string program;  // the program started, or empty to end
  std::string description;
};

// Draws the frame with `title` on row 4 and the entries from row 7, then
// asks for a choice in a one-character field at row 23 until the clerk
// picks an entry whose program is installed; starts it (or, for an entry
// without a program, returns to the operating system). Entries whose
// program is not installed say so and cannot be chosen.
[[noreturn]] void runMenu(Context& cx, const std::string& title, const std::vector<MenuEntry>& entries);

// One line of explanation on the frame, then any key starts `next`.
[[noreturn]] void runNotice(Context& cx, const std::string& notice, const std::string& next);

}  // namespace qdx
