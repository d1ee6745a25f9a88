// Writing items to the screen, the printer or a text output channel, with
// print zones, tab stops, the line breaking rule and print masks.
//
// Each destination keeps its own print position: the screen's is the cursor
// column, the printer's lives in the context, a channel's in the channel.
// Screen and printer lines hold 80 characters: an item that does not fit on
// the rest of the line starts at column 1 of the next one (unless already at
// column 1), and an item longer than a line is broken at column 80. Lines of
// text files have no limit. Printer failures (24 to 28) go to the handler,
// which may have the same write retried.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "common/foundation/context.h"
#include "common/foundation/failure.h"
#include "common/foundation/number_text.h"
#include "common/foundation/print_mask.h"

namespace qdx {

struct Out {
  enum class Kind { Screen, Printer, Channel } kind = Kind::Screen;
  int channel = 0;
};
inline constexpr Out kToScreen{Out::Kind::Screen, 0};
inline constexpr Out kToPrinter{Out::Kind::Printer, 0};
inline constexpr Out toChannel(int channel) { return Out{Out::Kind::Channel, channel}; }

// A text item, written as it is.
void printText(Context& cx, Out out, std::string_view text, const Where& where = Where::current());
// A number item: the free number form followed by one blank.
void printNumber(Context& cx, Out out, Num value, const Where& where = Where::current());
// The comma separator: to the start of the next 14-column zone (1, 15, 29,
// 43, 57, 71); from the last zone to column 1 of the next line.
void printZone(Context& cx, Out out, const Where& where = Where::current());
// Blanks up to `column`; when already past it, column `column` of the next line.
void printTab(Context& cx, Out out, int column, const Where& where = Where::current());
// The line end.
void printEnd(Context& cx, Out out, const Where& where = Where::current());
// The mask's output, each field with the literals just before it being one
// item for the line breaking rule; a line end follows unless `stayOnLine`.
void printMasked(Context& cx, Out out, std::string_view mask, std::span<const MaskValue> values,
                 bool stayOnLine = false, const Where& where = Where::current());
void printMasked(Context& cx, Out out, std::string_view mask, std::initializer_list<MaskValue> values,
                 bool stayOnLine = false, const Where& where = Where::current());
// A page eject: the single character 12 written as a line.
void printPageEject(Context& cx, Out out, const Where& where = Where::current());

// One element of a printItems list.
struct Item {
  enum class Kind { Text, Number, Zone, Tab, Stay } kind;
  std::string text;
  Num number{0};
  int column = 0;

  Item(const char* t) : kind(Kind::Text), text(t) {}
  Item(std::string t) : kind(Kind::Text), text(std::move(t)) {}
  Item(std::string_view t) : kind(Kind::Text), text(t) {}
  Item(Num n) : kind(Kind::Number), number(n) {}
  Item(int n) : kind(Kind::Number), number(n) {}
  Item(float n) : kind(Kind::Number), number(n) {}
  Item(double n) : kind(Kind::Number), number(n) {}

  static Item zone() { return Item(Kind::Zone); }
  static Item tab(int column) {
    Item i(Kind::Tab);
    i.column = column;
    return i;
  }
  // A trailing semicolon: no line end after the list.
  static Item stay() { return Item(Kind::Stay); }

 private:
  explicit Item(Kind k) : kind(k) {}
};

// Writes the items in order; a line end follows unless the list ends with
// a zone or stay.
void printItems(Context& cx, Out out, std::initializer_list<Item> items, const Where& where = Where::current());

// Writes out what the printer still holds (before a wait, a shell or the
// end of the program); a failing printer goes to the handler like any
// printer write, so the clerk gets the printer message and the retry.
void flushPrinter(Context& cx, const Where& where = Where::current());

// The current print position of a destination.
int printColumn(Context& cx, Out out);

}  // namespace qdx
