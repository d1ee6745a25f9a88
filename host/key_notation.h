// The key notation of key scripts and batch input.
//
// Plain characters stand for themselves. Special keys are written in braces:
// {Enter} {Esc} {Tab} {Bksp} {Up} {Down} {Left} {Right} {Home} {End} {PgUp}
// {PgDn} {Ins} {Del} {F1} .. {F10} {Ctrl-A} .. {Ctrl-Z} {Ctrl-Left}
// {Ctrl-Right} {Ctrl-Up} {Ctrl-Down} {Ctrl-Home} {Ctrl-End}; {{} is a
// literal "{". Line ends (CR, LF) in a script are ignored, so a script may be
// laid out on several lines; an Enter is always written {Enter}.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qdx {

// The key text of one brace name without the braces ("Enter", "F1",
// "Ctrl-O"); nullopt for an unknown name. Names ignore case.
std::optional<std::string> keyOfName(std::string_view name);

// All keys of a script. Returns false and sets `error` for an unknown name
// or an unclosed brace.
bool parseKeyScript(std::string_view script, std::vector<std::string>* keys, std::string* error);

}  // namespace qdx
