/*
 * Maps suite file names to host paths and does the file work on descriptors, with 0 or a suite
 * error code as the result. A path comes from resolvePath, an open call turns it into a
 * descriptor, and the read, write and sync calls use that descriptor until closeFd. Reads and
 * writes pass their offset with each call, so they neither use nor move the descriptor's file
 * position.
 */
#include "host/os/os_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace qdx::os {

namespace {

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The directory a drive letter stands for.
std::string driveDirectory(char letter) {
  std::string var = "QDX_DRIVE_";
  var += letter;
  const char* dir = std::getenv(var.c_str());
  return dir && *dir ? std::string(dir) : std::string(".");
}

// The entry of `dir` whose name equals `name` without regard to case.
bool findInDirectory(const std::string& dir, const std::string& name, std::string* found) {
  // A directory that cannot be opened counts as no match, so resolvePath still succeeds with the
  // upper-case name.
  DIR* d = opendir(dir.c_str());
  if (!d) return false;
  bool ok = false;
  while (dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, name.c_str()) == 0) {
      *found = e->d_name;
      ok = true;
      if (name == e->d_name) break;  // an exact spelling wins over others
    }
  }
  closedir(d);
  return ok;
}

}  // namespace

int errorCodeOf(int e) {
  switch (e) {
    case ENOENT:
      return 53;
    case ENOTDIR:
      return 76;
    case EACCES:
    case EPERM:
    case EROFS:
      return 70;
    case EWOULDBLOCK:
      return 70;
    case ENOSPC:
    case EDQUOT:
      return 61;
    case EMFILE:
    case ENFILE:
      return 67;
    case ENAMETOOLONG:
      return 64;
    case EEXIST:
      return 58;
    case EIO:
      return 57;
    case EISDIR:
      return 75;
    default:
      return 75;
  }
}

int resolvePath(std::string_view name, std::string* path) {
  std::string dir = ".";
  if (name.size() >= 2 && name[1] == ':') {
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'Z') return 64;
    dir = driveDirectory(letter);
    name.remove_prefix(2);
  }
  if (name.empty() || name.find('\0') != std::string_view::npos) return 64;
  // Program-given names may carry a sub-directory (a note pad file typed by
  // the user); only the last component is matched without regard to case.
  std::string rest(name);
  for (char& c : rest)
    if (c == '\\') c = '/';
  std::size_t slash = rest.rfind('/');
  if (slash != std::string::npos) {
    // A path from the root replaces the drive directory, others go below it: with drive B at
    // "/data", "B:SUB\note.txt" gives dir "/data/SUB" and rest "note.txt". A slash at position 0
    // keeps "/" itself as the directory.
    dir = (rest[0] == '/') ? rest.substr(0, slash ? slash : 1) : dir + "/" + rest.substr(0, slash);
    rest = rest.substr(slash + 1);
    if (rest.empty()) return 64;
  }
  std::string found;
  if (!findInDirectory(dir, rest, &found)) found = upper(rest);
  *path = (dir == "." ? found : dir + "/" + found);
  return 0;
}

// stat follows symbolic links, so a link to a regular file counts. A directory, or a path that
// stat cannot reach, gives false.
bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int openLocked(const std::string& path, bool shared, int* fd) {
  int f = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (f < 0) return errorCodeOf(errno);
  // LOCK_NB makes a conflicting lock fail at once instead of waiting for the holder. The lock
  // lasts until the open file description is closed, so the caller keeps it by keeping *fd open.
  if (::flock(f, (shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
    // Saved first because close may change errno.
    int e = errno;
    ::close(f);
    return e == EWOULDBLOCK ? 70 : errorCodeOf(e);
  }
  *fd = f;
  return 0;
}

int openForReading(const std::string& path, int* fd) {
  int f = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (f < 0) return errorCodeOf(errno);
  struct stat st;
  // Opening a directory read-only succeeds, so it has to be caught here; it is reported like an
  // absent file.
  if (::fstat(f, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(f);
    return 53;
  }
  *fd = f;
  return 0;
}

int openForWriting(const std::string& path, int* fd) {
  int f = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (f < 0) return errorCodeOf(errno);
  if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
    ::close(f);
    return 70;
  }
  // Emptied only once the lock is held, and not by O_TRUNC in open, so a file locked by another
  // holder keeps its content.
  if (::ftruncate(f, 0) != 0) {
    int e = errno;
    ::close(f);
    return errorCodeOf(e);
  }
  *fd = f;
  return 0;
}

void closeFd(int fd) {
  if (fd >= 0) ::close(fd);
}

int readAt(int fd, std::uint64_t offset, void* data, std::size_t size, std::size_t* got) {
  std::size_t done = 0;
  auto* p = static_cast<char*>(data);
  while (done < size) {
    // One call may return less than asked, so each round asks for the rest: with 60 of 100 bytes
    // read, the next asks for 40 at offset + 60.
    ssize_t n = ::pread(fd, p + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errorCodeOf(errno);
    }
    // End of file is no error: the result is 0 and *got is below size. After a failed read *got is
    // not set.
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  *got = done;
  return 0;
}

int writeAt(int fd, std::uint64_t offset, const void* data, std::size_t size) {
  std::size_t done = 0;
  auto* p = static_cast<const char*>(data);
  while (done < size) {
    ssize_t n = ::pwrite(fd, p + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errorCodeOf(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int append(int fd, std::string_view bytes) {
  std::uint64_t size = 0;
  if (int code = fileSize(fd, &size)) return code;
  return writeAt(fd, size, bytes.data(), bytes.size());
}

int fileSize(int fd, std::uint64_t* size) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return errorCodeOf(errno);
  *size = static_cast<std::uint64_t>(st.st_size);
  return 0;
}

int readAll(int fd, std::string* data) {
  std::uint64_t size = 0;
  if (int code = fileSize(fd, &size)) return code;
  data->assign(size, '\0');
  std::size_t got = 0;
  if (int code = readAt(fd, 0, data->data(), size, &got)) return code;
  // Cuts off the zero filling if the file became shorter after its size was taken.
  data->resize(got);
  return 0;
}

int syncFile(int fd) {
  // Only an interrupted fsync is tried again; any other failure is returned at once.
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return errorCodeOf(errno);
  }
  return 0;
}

int renameTo(const std::string& from, const std::string& to) {
  if (!exists(from)) return 53;
  // rename would silently replace an existing file, so the target is checked before the call.
  if (exists(to)) return 58;
  if (::rename(from.c_str(), to.c_str()) != 0) return errorCodeOf(errno);
  return 0;
}

int removeFile(const std::string& path) {
  if (!exists(path)) return 53;
  if (::unlink(path.c_str()) != 0) return errorCodeOf(errno);
  return 0;
}

}  // namespace qdx::os
