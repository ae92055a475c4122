/*
 * Holds a folder so that its files are read, written, removed and touched by name within it. On
 * POSIX systems the folder is an open descriptor, and each call works relative to it through the
 * *at functions, with no link followed at the name. On Windows only the path and an open flag are
 * kept, and the path is looked at again before each write, remove and touch. A handle that failed
 * to open writes, removes and touches nothing.
 */
#include "folder_handle.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "file_error.h"
#include "path_text.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace files {

namespace fs = std::filesystem;

#if defined(_WIN32)

namespace {

// A path whose attributes cannot be read counts as no reparse point, so a missing path falls
// through to the checks after it.
bool isReparsePoint(const fs::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

}  // namespace

FolderHandle::~FolderHandle() = default;
FolderHandle::FolderHandle(FolderHandle&& other) noexcept
    : path_(std::move(other.path_)), open_(std::exchange(other.open_, false)) {}
FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    path_ = std::move(other.path_);
    open_ = std::exchange(other.open_, false);
    return *this;
}

// The reparse look comes first because is_directory follows a link or junction and would accept
// one that leads to a folder.
FolderHandle FolderHandle::open(const fs::path& path, std::string& why) {
    FolderHandle folder;
    std::error_code error;
    if (isReparsePoint(path)) {
        why = "it is a link or a junction";
        return folder;
    }
    if (!fs::is_directory(path, error)) {
        why = error ? error.message() : "it is not a folder";
        return folder;
    }
    folder.path_ = path;
    folder.open_ = true;
    return folder;
}

bool FolderHandle::isOpen() const { return open_; }

// Windows can only look at the path again: a handle not open, a reparse point at the path, or
// anything but a folder there all count as moved.
bool FolderHandle::stillAtItsPath() const {
    std::error_code error;
    return open_ && !isReparsePoint(path_) && fs::is_directory(path_, error);
}

// Links::refuse stops a link at the file's own name from being read through.
InputRead FolderHandle::read(const std::string& name, std::uintmax_t maxBytes) const {
    return readWholeFile(path_ / pathFromUtf8(name), maxBytes, Links::refuse);
}

std::uintmax_t FolderHandle::writeWhole(const std::string& name, std::span<const unsigned char> bytes,
                                        WholeWrite how) const {
    const auto target = path_ / pathFromUtf8(name);
    // Looked at before each write, the nearest a path allows to writing through the folder held.
    if (!stillAtItsPath()) {
        const std::string why = "its folder was replaced by a link, a junction or something else";
        throw WriteError(cannotWrite(target, why), why);
    }
    return files::writeWhole(target, bytes, how);
}

bool FolderHandle::removeFile(const std::string& name) const {
    const auto target = path_ / pathFromUtf8(name);
    std::error_code error;
    // symlink_status does not see a junction as a link, hence the separate reparse look before
    // removing.
    if (!stillAtItsPath() || fs::symlink_status(target, error).type() != fs::file_type::regular ||
        isReparsePoint(target))
        return false;
    return fs::remove(target, error);
}

void FolderHandle::touch(const std::string& name) const {
    std::error_code error;
    // Errors are dropped, so a failed touch leaves the time as it was.
    if (stillAtItsPath()) fs::last_write_time(path_ / pathFromUtf8(name), fs::file_time_type::clock::now(), error);
}

#else

FolderHandle::~FolderHandle() {
    if (fd_ >= 0) ::close(fd_);
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    // Without this check, a self-move would close the descriptor and then keep it as though it
    // were still open.
    if (this == &other) return *this;
    if (fd_ >= 0) ::close(fd_);
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
    return *this;
}

FolderHandle FolderHandle::open(const fs::path& path, std::string& why) {
    FolderHandle folder;
    // O_NOFOLLOW fails on a link at the last component and O_DIRECTORY fails on anything but a
    // folder; the descriptor serves only as the base for later *at calls.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A link fails as a loop or as no folder, whichever the system finds first.
        struct stat standing {};
        const bool link = ::lstat(path.c_str(), &standing) == 0 && S_ISLNK(standing.st_mode);
        why = link ? "it is a symbolic link" : std::generic_category().message(error);
        return folder;
    }
    folder.path_ = path;
    folder.fd_ = fd;
    return folder;
}

bool FolderHandle::isOpen() const { return fd_ >= 0; }

bool FolderHandle::stillAtItsPath() const {
    if (fd_ < 0) return false;
    struct stat held {};
    struct stat named {};
    if (::fstat(fd_, &held) != 0 || ::lstat(path_.c_str(), &named) != 0) return false;
    // The path, not followed, must be a folder with the held descriptor's device and inode, so a
    // folder renamed away and replaced at its path fails.
    return S_ISDIR(named.st_mode) && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

InputRead FolderHandle::read(const std::string& name, std::uintmax_t maxBytes) const {
    if (fd_ < 0) {
        InputRead read;
        read.failure = ReadFailure::missing;
        return read;
    }
    return readWholeFileAt(fd_, name, maxBytes);
}

std::uintmax_t FolderHandle::writeWhole(const std::string& name, std::span<const unsigned char> bytes,
                                        WholeWrite how) const {
    // target serves only to name the file in messages.
    const auto target = path_ / name;
    // fail removes the temporary when one was made and then throws, so each call ends the write.
    const auto fail = [&](int error, const std::string& temporary) {
        const std::string why = std::generic_category().message(error);
        if (!temporary.empty()) ::unlinkat(fd_, temporary.c_str(), 0);
        throw WriteError(cannotWrite(target, why), why);
    };
    if (fd_ < 0) fail(EBADF, {});
    struct stat standing {};
    // AT_SYMLINK_NOFOLLOW makes a link at the name count as taken, and with replace it is refused
    // rather than followed.
    const bool taken = ::fstatat(fd_, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0;
    if (taken && how.whenTaken == WhenTaken::keep) return 0;
    if (taken && !S_ISREG(standing.st_mode)) {
        throw OutputRefused(refusalMessage(target, S_ISLNK(standing.st_mode) ? "a symbolic link" : "not a file"));
    }
    // Only the temporary's file name is kept, since it is opened relative to the descriptor:
    // "a.png" becomes ".a.png.<16 hex digits>.tmp".
    const auto temporary = temporaryBeside(fs::path(name)).filename().string();
    // O_EXCL with O_NOFOLLOW makes a fresh file and never opens anything already standing at that
    // name.
    const int file = ::openat(fd_, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0) fail(errno, {});
    std::size_t written = 0;
    // write may take fewer bytes than asked for; EINTR is retried, and a return of 0 is treated as
    // EIO so the loop cannot spin.
    while (written < bytes.size()) {
        const ssize_t wrote = ::write(file, bytes.data() + written, bytes.size() - written);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            const int error = wrote < 0 ? errno : EIO;
            ::close(file);
            fail(error, temporary);
        }
        written += static_cast<std::size_t>(wrote);
    }
    if (how.flush && ::fsync(file) != 0) {
        const int error = errno;
        ::close(file);
        fail(error, temporary);
    }
    if (::close(file) != 0) fail(errno, temporary);
    // With keep, the name is looked at again after writing: a file another writer put there first
    // stays, and this temporary is dropped.
    if (how.whenTaken == WhenTaken::keep && ::fstatat(fd_, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0) {
        ::unlinkat(fd_, temporary.c_str(), 0);
        return 0;
    }
    if (::renameat(fd_, temporary.c_str(), fd_, name.c_str()) != 0) fail(errno, temporary);
    return bytes.size();
}

bool FolderHandle::removeFile(const std::string& name) const {
    struct stat standing {};
    // Only a regular file standing directly at the name is unlinked; a link there is left alone.
    if (fd_ < 0 || ::fstatat(fd_, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(standing.st_mode))
        return false;
    return ::unlinkat(fd_, name.c_str(), 0) == 0;
}

void FolderHandle::touch(const std::string& name) const {
    // Null times set both times to now, AT_SYMLINK_NOFOLLOW touches a link itself rather than what
    // it leads to, and errors are dropped.
    if (fd_ >= 0) ::utimensat(fd_, name.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
}

#endif

}  // namespace files
