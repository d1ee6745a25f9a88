// Text files: lines ended by CR LF; a byte 26 ends the data.
//
// An input channel holds the file's data up to the first byte 26 and reads
// lines or comma-separated items from it; a line may also end in a bare LF
// (files edited on the host). An output channel creates or empties the file
// and is written through output.h (toChannel) or writeLine.
#pragma once

#include <string>
#include <string_view>

#include "common/foundation/context.h"
#include "common/foundation/failure.h"

namespace qdx {

// Opens an existing text file for reading; 53 when it does not exist.
void openTextInput(Context& cx, int channel, const std::string& name, const Where& where = Where::current());
// Creates or empties the file for writing.
void openTextOutput(Context& cx, int channel, const std::string& name, const Where& where = Where::current());

// True when nothing more can be read (also for a channel that is not a text
// input channel).
bool atEndOfFile(Context& cx, int channel);

// The next line without its line end; reading past the end is error 62.
std::string readLine(Context& cx, int channel, const Where& where = Where::current());

// The next comma-separated text item, across lines: leading blanks skipped;
// it ends at a comma or the line end, unless it starts with a double quote,
// in which case it runs to the closing quote. Error 62 past the end.
std::string readTextItem(Context& cx, int channel, const Where& where = Where::current());
// The next item read as a number (valueOfText of the text item).
double readNumberItem(Context& cx, int channel, const Where& where = Where::current());

// Writes the text and the line end.
void writeLine(Context& cx, int channel, std::string_view text, const Where& where = Where::current());

}  // namespace qdx
