// Channels and record files: random-access files of fixed-length records,
// numbered from 1, read and written a whole record at a time through the
// channel's record buffer.
//
// Names may carry a data-drive prefix ("C:CUSTOMER.QDX") and are matched
// without regard to case (host/os/os_files). Every operation reports its
// failures through reportFailure (failure.h) with the caller's location; when
// the handler decides to go on, the operation returns without effect.
#pragma once

#include <string>

#include "common/foundation/context.h"
#include "common/foundation/failure.h"

namespace qdx {

// Opens `name` on `channel` (1 to 7) as a record file of `recordLength` bytes
// (1 to 512), creating it empty when it does not exist. Exclusive fails with
// an access error while any other process has the file open; shared fails
// while another holds it exclusively. The buffer starts as zero bytes.
// Errors: 52 bad channel, 55 channel already open, 70 access refused,
// 64 bad name, 76 path not found.
void openRecordFile(Context& cx, int channel, const std::string& name, int recordLength,
                    ShareMode share = ShareMode::Exclusive, const Where& where = Where::current());

// Fills the buffer with record n (n >= 1; a floating number is rounded).
// A record past the end gives zero bytes and does not extend the file.
// Errors: 52 channel not a record file, 63 n below 1.
void readRecord(Context& cx, int channel, double n, const Where& where = Where::current());

// Writes the buffer as record n; writing past the end extends the file.
void writeRecord(Context& cx, int channel, double n, const Where& where = Where::current());

// Puts the records written so far on the disk itself (past the system's
// cache), for a file that must survive a power cut before it is renamed
// into place. Errors: 52 channel not open; a disk fault as its code.
void flushFile(Context& cx, int channel, const Where& where = Where::current());

// Length of the file in bytes (0 for a new file).
double fileLength(Context& cx, int channel, const Where& where = Where::current());

// The number of whole records in the file: floor(fileLength / recordLength).
int recordCount(Context& cx, int channel, const Where& where = Where::current());

// Closing a channel that is not open does nothing.
void closeFile(Context& cx, int channel);
void closeAllFiles(Context& cx);

// Fails with 53 when the file does not exist; 58 when `newName` exists.
void renameFile(Context& cx, const std::string& oldName, const std::string& newName,
                const Where& where = Where::current());
void deleteFile(Context& cx, const std::string& name, const Where& where = Where::current());

// True when a file of that name (case-insensitive, drive prefix allowed) exists.
bool fileExists(Context& cx, const std::string& name);

// The channel, for code that works on its buffer (field_layout); nullptr for
// a number outside 1 to 7.
Channel* channelFor(Context& cx, int channel);

}  // namespace qdx
