#pragma once

// A folder held open, its files read, written and removed by name relative to it: a folder
// replaced by a link to another after it was opened gets nothing written through the link.
// On Windows the folder is named by its path, and looked at for a link or junction before
// each write.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "input_file.h"
#include "output_file.h"

namespace files {

class FolderHandle {
public:
    FolderHandle() = default;
    ~FolderHandle();
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    // Opens `path` as a folder, not through a link at its own name; a handle that is not open
    // and the system's words in `why` when it cannot be.
    static FolderHandle open(const std::filesystem::path& path, std::string& why);

    bool isOpen() const;
    const std::filesystem::path& path() const { return path_; }

    // Whether the folder's path still leads to the folder held open, not through a link: a
    // path handed to another reader (the host's texture loader) names what was written here.
    bool stillAtItsPath() const;

    // readWholeFile for `name` in the folder, never through a link.
    InputRead read(const std::string& name, std::uintmax_t maxBytes) const;

    // writeWhole for `name` in the folder: through a temporary file beside it (named as
    // temporaryBeside names it), renamed in the folder. Throws as writeWhole does.
    std::uintmax_t writeWhole(const std::string& name, std::span<const unsigned char> bytes, WholeWrite how) const;

    // Removes `name` when it is a regular file; whether it went.
    bool removeFile(const std::string& name) const;

    // Marks `name` as written now, not through a link.
    void touch(const std::string& name) const;

private:
    std::filesystem::path path_;
#if !defined(_WIN32)
    int fd_ = -1;
#else
    bool open_ = false;
#endif
};

}  // namespace files
