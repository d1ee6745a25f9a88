/*
 * Alters data files at byte level and sets up whole installations for tests to damage. A patch
 * reads the file into memory and rewrites all of it, while a cut works on disk. Stored integers
 * are 16 bits wide.
 */
#include "tests/support/damaged_files.h"

#include <filesystem>
#include <stdexcept>

#include "tests/support/installation.h"
#include "tools/qdxtool/demo.h"

namespace qdx::testing {

void patchFile(const std::string& file, std::size_t offset, std::string_view bytes) {
  std::string content = readFile(file);
  // Zero bytes fill a gap: 2 bytes patched at offset 10 of a 4-byte file make it 12 long.
  if (content.size() < offset + bytes.size()) content.resize(offset + bytes.size(), '\0');
  content.replace(offset, bytes.size(), bytes);
  writeFile(file, content);
}

void cutFile(const std::string& file, std::size_t size) { std::filesystem::resize_file(file, size); }

std::string int16Bytes(int value) {
  // Wraps to 16 bits, so 300 gives 2C 01 and -1 gives FF FF.
  const auto v = static_cast<std::uint16_t>(value);
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

int int16At(const std::string& file, std::size_t offset) {
  std::string content = readFile(file);
  if (content.size() < offset + 2) throw std::runtime_error(file + ": too short");
  // As plain signed chars, bytes from 80 hex up would sign-extend and spoil the combined value.
  auto lo = static_cast<unsigned char>(content[offset]), hi = static_cast<unsigned char>(content[offset + 1]);
  return static_cast<std::int16_t>(lo | (hi << 8));
}

void copyInstallation(const std::string& from, const std::string& to) {
  namespace fs = std::filesystem;
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void makeDemoInstallation(const std::string& dir, int customers) {
  tool::DemoOptions options;
  tool::parseToday("01/15/2025", options);
  options.customers = customers;
  options.seed = 7;
  tool::runDemo(dir, options);
}

}  // namespace qdx::testing
