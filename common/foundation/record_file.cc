#include "common/foundation/record_file.h"

#include <algorithm>
#include <cmath>

#include "common/foundation/errors.h"
#include "host/os/os_files.h"

namespace qdx {

namespace {

bool validChannel(int channel) { return channel >= 1 && channel < kChannelCount; }

// The block read ahead on an exclusive channel: a report that reads the
// file record by record costs one system call per block, not per record.
// Reads here and there gain too: copying a block from the system's cache
// costs less than a call per record, and the block often holds the next
// record asked for.
constexpr std::size_t kReadAheadBytes = 64 * 1024;

// Fills the buffer with the bytes at `offset`, through the read-ahead block
// when the channel is exclusive; `got` is how many bytes the file had there.
int readBytes(Channel& ch, std::uint64_t offset, std::size_t* got) {
  const std::size_t length = ch.buffer.size();
  if (ch.share != ShareMode::Exclusive) return os::readAt(ch.fd, offset, ch.buffer.data(), length, got);
  if (offset < ch.readAheadOffset || offset + length > ch.readAheadOffset + ch.readAhead.size()) {
    ch.readAhead.resize(std::max(kReadAheadBytes, length));
    std::size_t have = 0;
    if (int code = os::readAt(ch.fd, offset, ch.readAhead.data(), ch.readAhead.size(), &have)) {
      ch.readAhead.clear();
      return code;
    }
    ch.readAhead.resize(have);
    ch.readAheadOffset = offset;
  }
  // Past the end the block is short: only the bytes the file has are given.
  const std::uint64_t end = ch.readAheadOffset + ch.readAhead.size();
  *got = offset >= end ? 0 : static_cast<std::size_t>(std::min<std::uint64_t>(length, end - offset));
  std::copy_n(ch.readAhead.begin() + static_cast<std::ptrdiff_t>(offset - ch.readAheadOffset), *got, ch.buffer.begin());
  return 0;
}

int hostFault(Context& cx, FileOp op, std::string_view name) { return cx.host ? cx.host->fileFault(op, name) : 0; }

}  // namespace

Channel* channelFor(Context& cx, int channel) {
  return validChannel(channel) ? &cx.channels[static_cast<std::size_t>(channel)] : nullptr;
}

void openRecordFile(Context& cx, int channel, const std::string& name, int recordLength, ShareMode share,
                    const Where& where) {
  guarded(cx, where, [&]() -> int {
    if (!validChannel(channel)) return err::kBadFileNumber;
    Channel& ch = *channelFor(cx, channel);
    if (ch.kind != ChannelKind::Closed) return err::kFileAlreadyOpen;
    if (recordLength < 1 || recordLength > 32767) return err::kBadFileMode;
    if (int fault = hostFault(cx, FileOp::Open, name)) return fault;
    std::string path;
    if (int code = os::resolvePath(name, &path)) return code;
    int fd = -1;
    if (int code = os::openLocked(path, share == ShareMode::Shared, &fd)) return code;
    ch = Channel{};
    ch.kind = ChannelKind::Record;
    ch.name = name;
    ch.path = path;
    ch.fd = fd;
    ch.share = share;
    ch.recordLength = recordLength;
    ch.buffer.assign(static_cast<std::size_t>(recordLength), 0);
    return 0;
  });
}

namespace {

// The record number as a whole number, or 0 when it is not a valid one.
std::int64_t recordNumber(double n) {
  if (!std::isfinite(n)) return 0;
  double r = std::nearbyint(n);
  if (r < 1 || r > 1e12) return 0;
  return static_cast<std::int64_t>(r);
}

}  // namespace

void readRecord(Context& cx, int channel, double n, const Where& where) {
  guarded(cx, where, [&]() -> int {
    Channel* c = channelFor(cx, channel);
    if (!c || c->kind != ChannelKind::Record) return err::kBadFileNumber;
    Channel& ch = *c;
    std::int64_t rec = recordNumber(n);
    if (rec == 0) return err::kBadRecordNumber;
    if (int fault = hostFault(cx, FileOp::Read, ch.name)) return fault;
    std::size_t got = 0;
    std::uint64_t offset = static_cast<std::uint64_t>(rec - 1) * static_cast<std::uint64_t>(ch.recordLength);
    if (int code = readBytes(ch, offset, &got)) return code;
    // A record past the end (or the short tail of a damaged file) reads as
    // zero bytes.
    std::fill(ch.buffer.begin() + static_cast<std::ptrdiff_t>(got), ch.buffer.end(), 0);
    return 0;
  });
}

void writeRecord(Context& cx, int channel, double n, const Where& where) {
  guarded(cx, where, [&]() -> int {
    Channel* c = channelFor(cx, channel);
    if (!c || c->kind != ChannelKind::Record) return err::kBadFileNumber;
    Channel& ch = *c;
    std::int64_t rec = recordNumber(n);
    if (rec == 0) return err::kBadRecordNumber;
    if (int fault = hostFault(cx, FileOp::Write, ch.name)) return fault;
    std::uint64_t offset = static_cast<std::uint64_t>(rec - 1) * static_cast<std::uint64_t>(ch.recordLength);
    ch.readAhead.clear();
    return os::writeAt(ch.fd, offset, ch.buffer.data(), ch.buffer.size());
  });
}

void flushFile(Context& cx, int channel, const Where& where) {
  guarded(cx, where, [&]() -> int {
    Channel* ch = channelFor(cx, channel);
    if (!ch || ch->kind == ChannelKind::Closed || ch->fd < 0) return err::kBadFileNumber;
    if (int fault = hostFault(cx, FileOp::Flush, ch->name)) return fault;
    return os::syncFile(ch->fd);
  });
}

double fileLength(Context& cx, int channel, const Where& where) {
  std::uint64_t size = 0;
  int code = guarded(cx, where, [&]() -> int {
    Channel* ch = channelFor(cx, channel);
    if (!ch || ch->kind == ChannelKind::Closed || ch->fd < 0) return err::kBadFileNumber;
    return os::fileSize(ch->fd, &size);
  });
  return code ? 0.0 : static_cast<double>(size);
}

int recordCount(Context& cx, int channel, const Where& where) {
  double length = fileLength(cx, channel, where);
  const Channel* ch = channelFor(cx, channel);
  if (!ch || ch->recordLength <= 0) return 0;
  double count = std::floor(length / ch->recordLength);
  return count > 2147483647.0 ? 2147483647 : static_cast<int>(count);
}

void closeFile(Context& cx, int channel) {
  if (!validChannel(channel)) return;
  Channel& ch = *channelFor(cx, channel);
  if (ch.kind == ChannelKind::Closed) return;
  os::closeFd(ch.fd);
  ch = Channel{};
}

void closeAllFiles(Context& cx) {
  for (int c = 1; c < kChannelCount; ++c) closeFile(cx, c);
}

void renameFile(Context& cx, const std::string& oldName, const std::string& newName, const Where& where) {
  guarded(cx, where, [&]() -> int {
    if (int fault = hostFault(cx, FileOp::Rename, oldName)) return fault;
    std::string from, to;
    if (int code = os::resolvePath(oldName, &from)) return code;
    if (int code = os::resolvePath(newName, &to)) return code;
    return os::renameTo(from, to);
  });
}

void deleteFile(Context& cx, const std::string& name, const Where& where) {
  guarded(cx, where, [&]() -> int {
    if (int fault = hostFault(cx, FileOp::Delete, name)) return fault;
    std::string path;
    if (int code = os::resolvePath(name, &path)) return code;
    return os::removeFile(path);
  });
}

bool fileExists(Context&, const std::string& name) {
  std::string path;
  return os::resolvePath(name, &path) == 0 && os::exists(path);
}

}  // namespace qdx
