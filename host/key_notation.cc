/*
 * Turns a key script into key texts: one character for a plain key, or code 0 and a scan code for
 * a special one. parseKeyScript walks the script and hands each brace name to keyOfName, which
 * tries the fixed table first, then the function keys, then Ctrl with a letter.
 */
#include "host/key_notation.h"

#include <algorithm>
#include <cctype>

namespace qdx {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string scan(int code) { return std::string{'\0', static_cast<char>(code)}; }

}  // namespace

std::optional<std::string> keyOfName(std::string_view name) {
  std::string n = lower(name);
  struct Named {
    const char* name;
    int code;  // below 256: a character; 256 + n: code 0 and scan code n
  };
  static constexpr Named kNames[] = {
      {"enter", 13},
      {"esc", 27},
      {"tab", 9},
      {"bksp", 8},
      {"backspace", 8},
      {"home", 256 + 71},
      {"up", 256 + 72},
      {"pgup", 256 + 73},
      {"left", 256 + 75},
      {"right", 256 + 77},
      {"end", 256 + 79},
      {"down", 256 + 80},
      {"pgdn", 256 + 81},
      {"ins", 256 + 82},
      {"del", 256 + 83},
      {"ctrl-left", 256 + 115},
      {"ctrl-right", 256 + 116},
      {"ctrl-end", 256 + 117},
      {"ctrl-home", 256 + 119},
      {"ctrl-up", 256 + 141},
      {"ctrl-down", 256 + 145},
      {"{", '{'},
  };
  for (const Named& k : kNames)
    if (n == k.name) return k.code < 256 ? std::string(1, static_cast<char>(k.code)) : scan(k.code - 256);
  if (n.size() >= 2 && n[0] == 'f' && std::isdigit(static_cast<unsigned char>(n[1]))) {
    int f = 0;
    for (std::size_t i = 1; i < n.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(n[i]))) return std::nullopt;
      // The cap keeps a long run of digits from overflowing int; leading zeros are accepted, so
      // "f01" is F1.
      f = std::min(f * 10 + (n[i] - '0'), 100);  // any longer number is no key either
    }
    // F1 gives scan code 59 and F10 gives 68; F0 and F11 upwards are unknown names.
    if (f >= 1 && f <= 10) return scan(58 + f);
    return std::nullopt;
  }
  // The letter's place in the alphabet is the control code: "ctrl-c" gives 'c' - 'a' + 1 = 3.
  if (n.size() == 6 && n.compare(0, 5, "ctrl-") == 0 && n[5] >= 'a' && n[5] <= 'z')
    return std::string(1, static_cast<char>(n[5] - 'a' + 1));
  return std::nullopt;
}

bool parseKeyScript(std::string_view script, std::vector<std::string>* keys, std::string* error) {
  for (std::size_t i = 0; i < script.size(); ++i) {
    char c = script[i];
    if (c == '\r' || c == '\n') continue;
    if (c != '{') {
      keys->push_back(std::string(1, c));
      continue;
    }
    // The search skips the character after the brace, so a name has at least one character and the
    // "}" in "{}" does not close it.
    std::size_t close = script.find('}', i + 2);
    if (script.substr(i, 3) == "{{}") close = i + 2;
    if (close == std::string_view::npos) {
      *error = "unclosed { in key script";
      return false;
    }
    std::string_view name = script.substr(i + 1, close - i - 1);
    auto k = keyOfName(name);
    if (!k) {
      *error = "unknown key {" + std::string(name) + "}";
      return false;
    }
    keys->push_back(*k);
    i = close;
  }
  return true;
}

}  // namespace qdx
