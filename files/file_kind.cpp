/*
 * Turns a file type into the words a refusal message uses, and tells whether a path is itself a
 * link. On Windows that means the reparse attribute; elsewhere it means a status taken without
 * following the link.
 */
#include "file_kind.h"

#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace files {

std::optional<std::string> describeFileType(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    switch (type) {
        case file_type::none:
        case file_type::not_found:
        case file_type::regular:
            return std::nullopt;
        case file_type::directory:
            return "a folder";
        case file_type::symlink:
            return "a symbolic link";
        case file_type::block:
        case file_type::character:
            return "a device";
        case file_type::fifo:
            return "a named pipe";
        case file_type::socket:
            return "a socket";
        // file_type::unknown, and any type an implementation adds of its own, lands here.
        default:
            return "an unknown kind of file";
    }
}

bool isLinked(const std::filesystem::path& path) {
#if defined(_WIN32)
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
#else
    // When the status cannot be taken, its type is none or not_found rather than symlink, so an
    // unreadable path counts as unlinked.
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::symlink;
#endif
}

}  // namespace files
