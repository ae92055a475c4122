#include "input_file.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace files {
namespace {

constexpr std::uintmax_t kKiB = 1024;
// Read in pieces no larger than this, so that a size the system cannot take in one call
// (a 32-bit count on Windows) is never asked for.
constexpr std::uintmax_t kReadChunk = 1u << 20;

InputRead failed(ReadFailure failure, std::string detail = {}) {
    InputRead read;
    read.failure = failure;
    read.detail = std::move(detail);
    return read;
}

#if defined(_WIN32)

using Native = HANDLE;
const Native kNoHandle = INVALID_HANDLE_VALUE;

void closeNative(Native handle) { CloseHandle(handle); }

std::string systemMessage(DWORD error) { return std::system_category().message(static_cast<int>(error)); }

#else

using Native = int;
constexpr Native kNoHandle = -1;

void closeNative(Native handle) { ::close(handle); }

std::string systemMessage(int error) { return std::generic_category().message(error); }

#endif

class Handle {
public:
    Handle() = default;
    ~Handle() {
        if (native != kNoHandle) closeNative(native);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    Native native = kNoHandle;
};

#if defined(_WIN32)

// A symbolic link or a junction, opened as itself: a cloud provider's placeholder is a
// reparse point too, and is the file itself.
bool isLink(HANDLE handle, const BY_HANDLE_FILE_INFORMATION& info) {
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return false;
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag)) return true;
    return tag.ReparseTag == IO_REPARSE_TAG_SYMLINK || tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT;
}

// Opens and checks; on success `size` is the file's size as the handle has it.
InputRead openChecked(const std::filesystem::path& path, std::uintmax_t maxBytes, Links links, Handle& handle,
                      std::uintmax_t& size) {
    // Backup semantics open a folder too, so that it is told as one; the reparse flag opens a
    // link or junction itself rather than what it leads to.
    DWORD flags = FILE_FLAG_BACKUP_SEMANTICS;
    if (links == Links::refuse) flags |= FILE_FLAG_OPEN_REPARSE_POINT;
    handle.native = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, flags, nullptr);
    if (handle.native == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return failed(ReadFailure::missing);
        return failed(ReadFailure::unreadable, systemMessage(error));
    }
    const DWORD type = GetFileType(handle.native);
    if (type == FILE_TYPE_PIPE) return failed(ReadFailure::notRegular, "a named pipe");
    if (type != FILE_TYPE_DISK) return failed(ReadFailure::notRegular, "a device");
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle.native, &info))
        return failed(ReadFailure::unreadable, systemMessage(GetLastError()));
    if (links == Links::refuse && isLink(handle.native, info)) return failed(ReadFailure::link);
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return failed(ReadFailure::notRegular, "a folder");
    size = (static_cast<std::uintmax_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > maxBytes) return failed(ReadFailure::tooLarge);
    return {};
}

// Bytes read into `at`; -1 with `error` set when the read failed.
long long readSome(Native handle, char* at, std::size_t count, std::string& error) {
    DWORD got = 0;
    if (!ReadFile(handle, at, static_cast<DWORD>(count), &got, nullptr)) {
        error = systemMessage(GetLastError());
        return -1;
    }
    return got;
}

#else

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "an unknown kind of file";
}

// `name` in the folder held open as `folder`, or a path (relative to the working folder) with
// AT_FDCWD.
InputRead openCheckedAt(int folder, const char* name, std::uintmax_t maxBytes, Links links, Handle& handle,
                        std::uintmax_t& size) {
    // Without blocking: opening a named pipe for reading otherwise waits for a writer.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (links == Links::refuse) flags |= O_NOFOLLOW;
    handle.native = ::openat(folder, name, flags);
    if (handle.native < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return failed(ReadFailure::missing);
        if (error == ELOOP && links == Links::refuse) return failed(ReadFailure::link);
        return failed(ReadFailure::unreadable, systemMessage(error));
    }
    struct stat status {};
    if (::fstat(handle.native, &status) != 0) return failed(ReadFailure::unreadable, systemMessage(errno));
    if (!S_ISREG(status.st_mode)) return failed(ReadFailure::notRegular, kindOf(status.st_mode));
    size = static_cast<std::uintmax_t>(status.st_size);
    if (size > maxBytes) return failed(ReadFailure::tooLarge);
    // A regular file: its reads wait for the disk as any file's do.
    const int fileFlags = ::fcntl(handle.native, F_GETFL);
    if (fileFlags == -1 || ::fcntl(handle.native, F_SETFL, fileFlags & ~O_NONBLOCK) == -1)
        return failed(ReadFailure::unreadable, systemMessage(errno));
    return {};
}

InputRead openChecked(const std::filesystem::path& path, std::uintmax_t maxBytes, Links links, Handle& handle,
                      std::uintmax_t& size) {
    return openCheckedAt(AT_FDCWD, path.c_str(), maxBytes, links, handle, size);
}

long long readSome(Native handle, char* at, std::size_t count, std::string& error) {
    for (;;) {
        const ssize_t got = ::read(handle, at, count);
        if (got >= 0) return got;
        if (errno == EINTR) continue;
        error = systemMessage(errno);
        return -1;
    }
}

#endif

InputRead readAll(const Handle& handle, std::uintmax_t maxBytes, std::uintmax_t size) {
    InputRead read;
    // One byte past the bound tells a file that grew past it from one at it.
    std::uintmax_t want = std::min(size, maxBytes) + 1;
    read.bytes.resize(static_cast<std::size_t>(want));
    std::uintmax_t have = 0;
    while (have < want) {
        const auto piece = static_cast<std::size_t>(std::min(want - have, kReadChunk));
        std::string error;
        const long long got = readSome(handle.native, read.bytes.data() + have, piece, error);
        if (got < 0) return failed(ReadFailure::unreadable, error);
        if (got == 0) break;
        have += static_cast<std::uintmax_t>(got);
        // The file grew since its size was taken: read on, up to one byte past the bound.
        if (have == want && want <= maxBytes) {
            want = std::min(want + kReadChunk, maxBytes + 1);
            read.bytes.resize(static_cast<std::size_t>(want));
        }
    }
    read.bytes.resize(static_cast<std::size_t>(have));
    if (have > maxBytes) return failed(ReadFailure::tooLarge);
    return read;
}

}  // namespace

InputRead readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes, Links links) {
    Handle handle;
    std::uintmax_t size = 0;
    auto checked = openChecked(path, maxBytes, links, handle, size);
    if (!checked.ok()) return checked;
    return readAll(handle, maxBytes, size);
}

InputRead checkInputFile(const std::filesystem::path& path, std::uintmax_t maxBytes, Links links) {
    Handle handle;
    std::uintmax_t size = 0;
    return openChecked(path, maxBytes, links, handle, size);
}

#if !defined(_WIN32)
InputRead readWholeFileAt(int folder, const std::string& name, std::uintmax_t maxBytes) {
    Handle handle;
    std::uintmax_t size = 0;
    auto checked = openCheckedAt(folder, name.c_str(), maxBytes, Links::refuse, handle, size);
    if (!checked.ok()) return checked;
    return readAll(handle, maxBytes, size);
}
#endif

std::string describeFailure(const InputRead& read, std::uintmax_t maxBytes) {
    switch (read.failure) {
        case ReadFailure::none:
            return {};
        case ReadFailure::missing:
            return "not found";
        case ReadFailure::link:
            return "a symbolic link, which is not followed";
        case ReadFailure::notRegular:
            return read.detail + ", not a regular file";
        case ReadFailure::tooLarge:
            if (maxBytes >= kKiB && maxBytes % kKiB == 0)
                return "larger than " + std::to_string(maxBytes / kKiB) + " KiB";
            return "larger than " + std::to_string(maxBytes) + " bytes";
        case ReadFailure::unreadable:
            return "cannot be read: " + read.detail;
    }
    return {};
}

}  // namespace files
