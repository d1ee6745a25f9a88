/*
 * Opening for input loads the file into the channel's textData, and the readers work on that copy.
 * They share the position textPos: readLine and readTextItem each go on where the last read
 * stopped, so the two can be mixed on one channel. Output channels keep only the open descriptor
 * here, and writeLine hands its text to the print routines. A channel has to be closed before it
 * can be opened again.
 */
#include "common/foundation/text_file.h"

#include "common/foundation/errors.h"
#include "common/foundation/output.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"
#include "host/os/os_files.h"

namespace qdx {

namespace {

// Gives 0 or an error code for guarded. The channel is filled in only after every step has
// succeeded, so a failed open leaves it closed.
int openChannel(Context& cx, int channel, const std::string& name, bool output) {
  Channel* ch = channelFor(cx, channel);
  if (!ch) return err::kBadFileNumber;
  if (ch->kind != ChannelKind::Closed) return err::kFileAlreadyOpen;
  if (cx.host)
    if (int fault = cx.host->fileFault(FileOp::Open, name)) return fault;
  std::string path;
  if (int code = os::resolvePath(name, &path)) return code;
  int fd = -1;
  std::string data;
  if (output) {
    if (int code = os::openForWriting(path, &fd)) return code;
  } else {
    if (!os::exists(path)) return err::kFileNotFound;
    if (int code = os::openForReading(path, &fd)) return code;
    int code = os::readAll(fd, &data);
    if (code) {
      // The descriptor does not belong to the channel yet, so closeFile could not release it
      // later.
      os::closeFd(fd);
      return code;
    }
    // Cutting the data here lets the readers treat the size of textData as the end of the file.
    std::size_t eof = data.find('\x1a');
    if (eof != std::string::npos) data.resize(eof);
  }
  *ch = Channel{};
  ch->kind = output ? ChannelKind::TextOutput : ChannelKind::TextInput;
  ch->name = name;
  ch->path = path;
  ch->fd = fd;
  ch->textData = std::move(data);
  return 0;
}

Channel* inputChannel(Context& cx, int channel) {
  Channel* ch = channelFor(cx, channel);
  return ch && ch->kind == ChannelKind::TextInput ? ch : nullptr;
}

}  // namespace

void openTextInput(Context& cx, int channel, const std::string& name, const Where& where) {
  guarded(cx, where, [&] { return openChannel(cx, channel, name, false); });
}

void openTextOutput(Context& cx, int channel, const std::string& name, const Where& where) {
  guarded(cx, where, [&] { return openChannel(cx, channel, name, true); });
}

bool atEndOfFile(Context& cx, int channel) {
  Channel* ch = inputChannel(cx, channel);
  // An unusable channel counts as ended, so a loop that reads until the end stops.
  return !ch || ch->textPos >= ch->textData.size();
}

std::string readLine(Context& cx, int channel, const Where& where) {
  Channel* ch = inputChannel(cx, channel);
  if (!ch) {
    (void)reportFailure(cx, err::kBadFileNumber, where);
    return {};
  }
  if (ch->textPos >= ch->textData.size()) {
    (void)reportFailure(cx, err::kInputPastEnd, where);
    return {};
  }
  const std::string& d = ch->textData;
  std::size_t end = d.find('\n', ch->textPos);
  std::size_t next = end == std::string::npos ? d.size() : end + 1;
  if (end == std::string::npos) end = d.size();
  // With "AB\r\nCD" read from 0, end is 3, next is 4 and stop is 2, which gives "AB". The test
  // against textPos keeps d[end - 1] inside the current line, and inside the data when an empty
  // line comes first.
  std::size_t stop = (end > ch->textPos && d[end - 1] == '\r') ? end - 1 : end;
  std::string line = d.substr(ch->textPos, stop - ch->textPos);
  ch->textPos = next;
  return line;
}

std::string readTextItem(Context& cx, int channel, const Where& where) {
  Channel* ch = inputChannel(cx, channel);
  if (!ch) {
    (void)reportFailure(cx, err::kBadFileNumber, where);
    return {};
  }
  const std::string& d = ch->textData;
  // A reference, so each step of p moves the channel's own position.
  std::size_t& p = ch->textPos;
  // Skip blanks and the line ends before the item.
  while (p < d.size() && (d[p] == ' ' || d[p] == '\r' || d[p] == '\n')) ++p;
  // Reached also when only blanks and line ends were left, where atEndOfFile still gave false
  // before the call.
  if (p >= d.size()) {
    (void)reportFailure(cx, err::kInputPastEnd, where);
    return {};
  }
  std::string item;
  if (d[p] == '"') {
    // Commas and line ends inside the quotes belong to the item; without a closing quote it takes
    // all the remaining data.
    std::size_t close = d.find('"', p + 1);
    std::size_t stop = close == std::string::npos ? d.size() : close;
    item = d.substr(p + 1, stop - p - 1);
    p = close == std::string::npos ? d.size() : close + 1;
    while (p < d.size() && d[p] == ' ') ++p;
  } else {
    std::size_t q = p;
    while (q < d.size() && d[q] != ',' && d[q] != '\r' && d[q] != '\n') ++q;
    item = trimRight(d.substr(p, q - p));
    p = q;
  }
  // The separator after the item: a comma or the line end.
  if (p < d.size() && d[p] == ',') {
    // Just one comma is taken, so "A,,B" gives "A", an empty item and "B".
    ++p;
  } else {
    if (p < d.size() && d[p] == '\r') ++p;
    if (p < d.size() && d[p] == '\n') ++p;
  }
  return item;
}

double readNumberItem(Context& cx, int channel, const Where& where) {
  // If the handler goes on after a failed read, the empty text becomes 0.
  return valueOfText(readTextItem(cx, channel, where));
}

void writeLine(Context& cx, int channel, std::string_view text, const Where& where) {
  printText(cx, toChannel(channel), text, where);
  printEnd(cx, toChannel(channel), where);
}

}  // namespace qdx
