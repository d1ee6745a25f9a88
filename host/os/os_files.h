// The operating-system file layer: the only code that opens, reads, writes,
// renames and deletes files. Every call returns 0 or one of the suite's file
// error codes (errors.h); errno is turned into those codes in one place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qdx::os {

// Where a suite file name lives on the host: a drive prefix "X:" (A to F)
// maps to the directory in QDX_DRIVE_X, or to the current directory when
// that is unset; the name is then matched without regard to case in that
// directory. A name with no match resolves to its upper-case spelling (the
// name a new file is created under). Returns 64 for a name that cannot be a
// file name (empty, or a bad drive).
int resolvePath(std::string_view name, std::string* path);

// True when `path` names an existing regular file.
bool exists(const std::string& path);

// Opens (creating when absent) for reading and writing, with an advisory
// lock: exclusive fails with 70 while any other open file description holds
// a lock, shared fails while another holds it exclusively.
int openLocked(const std::string& path, bool shared, int* fd);
// Opens an existing file for reading only (no lock); 53 when absent.
int openForReading(const std::string& path, int* fd);
// Creates or empties the file for writing (exclusive lock).
int openForWriting(const std::string& path, int* fd);
void closeFd(int fd);

// Reads up to `size` bytes at `offset`; *got tells how many were there.
int readAt(int fd, std::uint64_t offset, void* data, std::size_t size, std::size_t* got);
// Writes all `size` bytes at `offset`, extending the file as needed.
int writeAt(int fd, std::uint64_t offset, const void* data, std::size_t size);
// Appends all bytes at the end.
int append(int fd, std::string_view bytes);
int fileSize(int fd, std::uint64_t* size);
// The whole content of an open file.
int readAll(int fd, std::string* data);
// Waits until the file's data written so far is on the disk itself, not
// only in the system's cache, so that it survives a power cut.
int syncFile(int fd);

// 53 when `from` is absent, 58 when `to` exists.
int renameTo(const std::string& from, const std::string& to);
int removeFile(const std::string& path);

// The suite's error code for an errno value.
int errorCodeOf(int errnoValue);

}  // namespace qdx::os
