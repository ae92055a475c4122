#pragma once

// Writing a file whole or not at all: the bytes go to one temporary file beside the target,
// which is renamed to it only once it is complete.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "path_text.h"

namespace files {

// What stands at `path` when it is something a writer must not replace: "a folder",
// "a symbolic link", "a device", "a named pipe" ... Nothing when the path is free or holds
// a regular file. A link is refused whatever it points to: replacing it would turn it into
// a plain file.
std::optional<std::string> unreplaceableKind(const std::filesystem::path& path);

// "PATH: is a symbolic link, not a regular file; it is left as it is": the one line a
// refusal gives.
std::string refusalMessage(const std::filesystem::path& path, const std::string& kind);

// What a whole write does about something already standing at its path.
enum class WhenTaken {
    // A regular file is replaced; anything else is refused.
    replace,
    // Whatever stands there is kept and nothing is written: for files that any of several
    // processes may make alike, where the first one there stays.
    keep,
};

struct WholeWrite {
    WhenTaken whenTaken = WhenTaken::replace;
    // The bytes reach the disk before the rename, so that a power cut leaves the old file or
    // the new one, never an empty one: for files read back later, not for thousands made at
    // once.
    bool flush = false;
    // With replace: the caller has listed the folder and found at the path nothing, or a
    // regular file, so the look before writing is left out. For thousands of files written
    // into one folder, where each look costs much under Wine.
    bool pathListed = false;
};

// The temporary file a write to `path` goes through: hidden, beside it, as
// ".<file name>.<16 hexadecimal digits>.tmp", unique among the threads and processes writing
// into one folder at once. Whoever cleans up after a crash goes by this name.
std::filesystem::path temporaryBeside(const std::filesystem::path& path);

// Writes `bytes` as the file at `path` through one temporary file (temporaryBeside). Returns
// the bytes written; 0 when `keep` found something at the path, which is left as it is.
// Throws OutputRefused when `replace` finds something other than a regular file there, and
// WriteError naming the path when it cannot be written; either way what was there is left
// whole and no temporary file remains.
std::uintmax_t writeWhole(const std::filesystem::path& path, std::span<const unsigned char> bytes,
                          WholeWrite how = {});

}  // namespace files
