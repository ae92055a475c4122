#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace files {

// A file that cannot be written; the message names the file, `why` is the system's words alone.
struct WriteError : std::runtime_error {
    explicit WriteError(const std::string& message, std::string why = {})
        : std::runtime_error(message), why(std::move(why)) {}
    std::string why;
};

// "cannot write 'PATH': WHY", the message of a WriteError.
std::string cannotWrite(const std::filesystem::path& path, const std::string& why);

// An output path where something other than a regular file stands (a folder, a link, a
// device), which a writer leaves as it is. The message is one line naming the path.
struct OutputRefused : WriteError {
    using WriteError::WriteError;
};

}  // namespace files
