/*
 * Places items on the screen, the printer or a text channel while following the print column,
 * which counts from 1. The item functions read the column through printColumn, end the line
 * through printEnd when the item needs it, and pass their bytes to emitRaw, which writes them and
 * moves the column on. Line breaks rest on that column alone, so printer or channel bytes sent
 * around these functions would put later breaks and tabs in the wrong place.
 */
#include "common/foundation/output.h"

#include <string>

#include "common/foundation/console.h"
#include "common/foundation/errors.h"
#include "common/foundation/record_file.h"
#include "host/os/os_files.h"

namespace qdx {

namespace {

constexpr int kLineWidth = 80;
constexpr int kZoneWidth = 14;
constexpr int kLastZoneStart = 71;

bool hasLineLimit(Out out) { return out.kind != Out::Kind::Channel; }

// Sends bytes to the printer as one write, retried as a whole when the
// handler asks for it.
void printerBytes(Context& cx, std::string_view bytes, const Where& where) {
  guarded(cx, where, [&] { return cx.host ? cx.host->printerWrite(bytes) : err::kDeviceUnavailable; });
}

// Null means the channel is not open for text output and the failure has been reported; callers
// then write nothing and leave the column alone.
Channel* outputChannel(Context& cx, Out out, const Where& where) {
  Channel* ch = channelFor(cx, out.channel);
  if (!ch || ch->kind != ChannelKind::TextOutput) {
    (void)reportFailure(cx, err::kBadFileNumber, where);
    return nullptr;
  }
  return ch;
}

void channelBytes(Context& cx, Channel& ch, std::string_view bytes, const Where& where) {
  int code = guarded(cx, where, [&] { return os::writeAt(ch.fd, ch.textPos, bytes.data(), bytes.size()); });
  // The offset moves only after success, so a retry writes over the same bytes instead of after
  // them.
  if (code == 0) ch.textPos += bytes.size();
}

// Writes bytes at the print position without any line breaking rule
// (except the hard break at column 80 on screen and printer lines).
void emitRaw(Context& cx, Out out, std::string_view bytes, const Where& where) {
  switch (out.kind) {
    case Out::Kind::Screen:
      putChars(cx, bytes);
      break;
    case Out::Kind::Printer: {
      // Most items fit on the line: they go out as they are.
      if (cx.printerColumn - 1 + static_cast<int>(bytes.size()) <= kLineWidth) {
        printerBytes(cx, bytes, where);
        // The column may rest at 81: six bytes from column 75 just fit and fill the line. The
        // break is left to whatever comes next, so a full line followed by printEnd gets one line
        // end, not two.
        cx.printerColumn += static_cast<int>(bytes.size());
        break;
      }
      std::string chunk;
      int column = cx.printerColumn;
      for (char c : bytes) {
        // Breaking before a character rather than after the 80th avoids an empty line at the end:
        // 200 bytes from column 1 break before the 81st and 161st and leave column 41.
        if (column > kLineWidth) {
          chunk += "\r\n";
          column = 1;
        }
        chunk += c;
        ++column;
      }
      printerBytes(cx, chunk, where);
      cx.printerColumn = column;
      break;
    }
    case Out::Kind::Channel:
      if (Channel* ch = outputChannel(cx, out, where)) {
        channelBytes(cx, *ch, bytes, where);
        ch->column += static_cast<int>(bytes.size());
      }
      break;
  }
}

// One item under the line breaking rule.
void emitItem(Context& cx, Out out, std::string_view bytes, const Where& where) {
  int column = printColumn(cx, out);
  // At column 70 an item of 12 bytes would need 69 + 12 = 81 columns, so it moves to the next
  // line. Without the test for column 1, an item longer than a line would first produce an empty
  // one.
  if (hasLineLimit(out) && column > 1 && column - 1 + static_cast<int>(bytes.size()) > kLineWidth)
    printEnd(cx, out, where);
  emitRaw(cx, out, bytes, where);
}

}  // namespace

void flushPrinter(Context& cx, const Where& where) {
  // Inside a handler (its printer message waiting for Enter, say) the flush
  // waits for the handler's decision, which retries the failed step.
  if (cx.host && cx.handlingFailure == 0) guarded(cx, where, [&] { return cx.host->printerFlush(); });
}

int printColumn(Context& cx, Out out) {
  switch (out.kind) {
    case Out::Kind::Screen:
      return cx.screen.column;
    case Out::Kind::Printer:
      return cx.printerColumn;
    case Out::Kind::Channel: {
      Channel* ch = channelFor(cx, out.channel);
      // An unknown channel counts as column 1 without a report; the write that follows reports it.
      return ch ? ch->column : 1;
    }
  }
  return 1;
}

void printText(Context& cx, Out out, std::string_view text, const Where& where) { emitItem(cx, out, text, where); }

void printNumber(Context& cx, Out out, Num value, const Where& where) {
  // The blank belongs to the item and counts toward its width.
  emitItem(cx, out, numberText(value) + " ", where);
}

void printEnd(Context& cx, Out out, const Where& where) {
  switch (out.kind) {
    case Out::Kind::Screen:
      newLine(cx);
      refreshDuringOutput(cx);
      break;
    case Out::Kind::Printer:
      printerBytes(cx, "\r\n", where);
      cx.printerColumn = 1;
      break;
    case Out::Kind::Channel:
      if (Channel* ch = outputChannel(cx, out, where)) {
        channelBytes(cx, *ch, "\r\n", where);
        ch->column = 1;
      }
      break;
  }
}

void printZone(Context& cx, Out out, const Where& where) {
  int column = printColumn(cx, out);
  // A position already on a zone start moves a whole zone: column 14 goes to 15, but column 15
  // goes to 29.
  int zoneStart = ((column - 1) / kZoneWidth + 1) * kZoneWidth + 1;
  if (hasLineLimit(out) && zoneStart > kLastZoneStart) {
    // From the last zone (column 71 on) to column 1 of the next line.
    printEnd(cx, out, where);
    return;
  }
  emitRaw(cx, out, std::string(static_cast<std::size_t>(zoneStart - column), ' '), where);
}

void printTab(Context& cx, Out out, int column, const Where& where) {
  if (column < 1) column = 1;
  if (hasLineLimit(out) && column > kLineWidth) column = kLineWidth;
  int at = printColumn(cx, out);
  // Being exactly at the column writes no blanks. Going to a new line when past it also keeps the
  // blank count below from turning negative.
  if (at > column) {
    printEnd(cx, out, where);
    at = 1;
  }
  emitRaw(cx, out, std::string(static_cast<std::size_t>(column - at), ' '), where);
}

void printMasked(Context& cx, Out out, std::string_view mask, std::span<const MaskValue> values, bool stayOnLine,
                 const Where& where) {
  // A line can break between chunks but not inside one that fits on a line. The mask "## " with 1,
  // 2 and 3 gives " 1", "  2", "  3" and a last " ".
  for (const std::string& chunk : formatMaskChunks(mask, values)) emitItem(cx, out, chunk, where);
  if (!stayOnLine) printEnd(cx, out, where);
}

void printMasked(Context& cx, Out out, std::string_view mask, std::initializer_list<MaskValue> values, bool stayOnLine,
                 const Where& where) {
  printMasked(cx, out, mask, std::span<const MaskValue>(values.begin(), values.size()), stayOnLine, where);
}

void printPageEject(Context& cx, Out out, const Where& where) {
  // An unfinished line is ended first, so that the form feed starts its own line.
  if (printColumn(cx, out) > 1) printEnd(cx, out, where);
  emitRaw(cx, out, "\f", where);
  printEnd(cx, out, where);
}

void printItems(Context& cx, Out out, std::initializer_list<Item> items, const Where& where) {
  bool lineEnd = true;
  // Each item sets the flag afresh, so only the last one decides: a zone followed by text still
  // ends the line, and an empty list writes just a line end.
  for (const Item& item : items) {
    lineEnd = true;
    switch (item.kind) {
      case Item::Kind::Text:
        printText(cx, out, item.text, where);
        break;
      case Item::Kind::Number:
        printNumber(cx, out, item.number, where);
        break;
      case Item::Kind::Zone:
        printZone(cx, out, where);
        lineEnd = false;
        break;
      case Item::Kind::Tab:
        printTab(cx, out, item.column, where);
        break;
      case Item::Kind::Stay:
        lineEnd = false;
        break;
    }
  }
  if (lineEnd) printEnd(cx, out, where);
}

}  // namespace qdx
