#pragma once

// Reading a file that a player or another program may have put in place: opened first, without
// blocking, and only then checked on the open handle, so that nothing swapped in between a
// check and an open (a named pipe that would block for ever, a link to a device) is read.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace files {

// Whether a symbolic link (on Windows any reparse point) at the path itself is read through.
enum class Links { follow, refuse };

enum class ReadFailure {
    none,
    missing,     // nothing at the path
    link,        // a link where links are refused
    notRegular,  // a folder, a named pipe, a device, a socket
    tooLarge,    // more than the bound the reader set
    unreadable,  // the system refused it, or a read failed
};

struct InputRead {
    std::string bytes;
    ReadFailure failure = ReadFailure::none;
    // For notRegular, what stands there: "a folder", "a named pipe" ...; for unreadable, the
    // system's words.
    std::string detail;

    bool ok() const { return failure == ReadFailure::none; }
};

// The whole file, at most `maxBytes`, read through one handle that was opened without
// blocking and found to be a regular file. A file that grows while it is read is still read
// no further than the bound.
InputRead readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                        Links links = Links::follow);

// The same checks without reading: nothing when the file opens as a regular file of at most
// `maxBytes`, else the failure as readWholeFile gives it.
InputRead checkInputFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                         Links links = Links::follow);

#if !defined(_WIN32)
// readWholeFile for `name` in the folder held open as the descriptor `folder`, never through a
// link.
InputRead readWholeFileAt(int folder, const std::string& name, std::uintmax_t maxBytes);
#endif

// The failure in words that follow the file's name and a colon in a message: "not found",
// "a symbolic link, which is not followed", "a named pipe, not a regular file", "larger than
// 64 KiB", "cannot be read: " and the system's words.
std::string describeFailure(const InputRead& read, std::uintmax_t maxBytes);

}  // namespace files
