#include "output_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <system_error>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "file_error.h"
#include "file_kind.h"

namespace files {
namespace {

namespace fs = std::filesystem;

// The file's bytes onto the disk, through the system's own call: a standard stream cannot
// ask for it.
bool flushToDisk(const fs::path& path) {
#if defined(_WIN32)
    const int file = _wopen(path.c_str(), _O_WRONLY | _O_BINARY);
    if (file < 0) return false;
    const bool flushed = _commit(file) == 0;
    _close(file);
#else
    const int file = ::open(path.c_str(), O_RDONLY);
    if (file < 0) return false;
    const bool flushed = ::fsync(file) == 0;
    ::close(file);
#endif
    return flushed;
}

// The temporary file renamed over the target. On Windows one MoveFileExW: the standard
// library's rename first looks at both paths, and each look costs much where a folder holds
// tens of thousands of files under Wine.
void renameOver(const fs::path& from, const fs::path& to, std::error_code& error) {
#if defined(_WIN32)
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        error.clear();
        return;
    }
    error.assign(static_cast<int>(GetLastError()), std::system_category());
#else
    fs::rename(from, to, error);
#endif
}

// Anything at all: a link, a folder or someone else's file is kept as much as a file made
// alike.
bool taken(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

}  // namespace

std::optional<std::string> unreplaceableKind(const fs::path& path) {
    std::error_code error;
    return files::describeFileType(fs::symlink_status(path, error).type());
}

std::string refusalMessage(const fs::path& path, const std::string& kind) {
    std::string message = displayText(path);
    message += ": is ";
    message += kind;
    message += ", not a regular file; it is left as it is";
    return message;
}

fs::path temporaryBeside(const fs::path& path) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
    auto name = fs::path(".");
    name += path.filename();
    name += suffix;
    return path.parent_path() / name;
}

std::uintmax_t writeWhole(const fs::path& path, std::span<const unsigned char> bytes, WholeWrite how) {
    const bool keep = how.whenTaken == WhenTaken::keep;
    if (keep && taken(path)) return 0;
    if (!keep && !how.pathListed) {
        if (auto kind = unreplaceableKind(path)) throw OutputRefused(refusalMessage(path, *kind));
    }
    const auto temporary = temporaryBeside(path);
    // Unbuffered: the bytes are whole already, and go out in one write without a copy.
    std::ofstream file;
    file.rdbuf()->pubsetbuf(nullptr, 0);
    file.open(temporary, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (file) file.close();
    std::error_code error;
    if (file && how.flush && !flushToDisk(temporary)) file.setstate(std::ios::failbit);
    if (!file) {
        const std::string why = std::strerror(errno);
        fs::remove(temporary, error);
        throw WriteError(cannotWrite(path, why), why);
    }
    if (keep && taken(path)) {
        fs::remove(temporary, error);
        return 0;
    }
    // When keeping, another process may write the same path between that look and this
    // rename, and its file is then replaced by one made alike: harmless, where a rename that
    // never replaces is not to be had on every platform.
    renameOver(temporary, path, error);
    if (error) {
        const auto why = error.message();
        fs::remove(temporary, error);
        throw WriteError(cannotWrite(path, why), why);
    }
    return bytes.size();
}

std::string cannotWrite(const std::filesystem::path& path, const std::string& why) {
    std::string message = "cannot write '";
    message += displayText(path);
    message += "': ";
    message += why;
    return message;
}

}  // namespace files
