// Damaging an installation on purpose: byte patches, cut files and copies
// of a demo installation, for tests of what the programs and the check do
// with broken data. All names are in the current directory unless a path
// is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qdx::testing {

// Overwrites bytes of `file` from `offset` (extending it when the patch
// reaches past its end).
void patchFile(const std::string& file, std::size_t offset, std::string_view bytes);

// Cuts `file` to `size` bytes.
void cutFile(const std::string& file, std::size_t size);

// The two bytes of a stored integer (low byte first).
std::string int16Bytes(int value);
// The integer stored at `offset` of `file`.
int int16At(const std::string& file, std::size_t offset);

// Copies every file of directory `from` into directory `to` (created when
// absent), replacing what is there.
void copyInstallation(const std::string& from, const std::string& to);

// Makes the demo installation of qdxtool (fixed date and seed) in `dir`.
void makeDemoInstallation(const std::string& dir, int customers = 60);

}  // namespace qdx::testing
