#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace files {

// A file of this type as messages call it when it is not what a tool wants: "a folder",
// "a symbolic link", "a device", "a named pipe", "a socket". Nothing for a regular file, for
// nothing at all, and for a type that could not be found out.
std::optional<std::string> describeFileType(std::filesystem::file_type type);

// A symbolic link, or on Windows any reparse point (a junction is not a symbolic link to the
// standard library).
bool isLinked(const std::filesystem::path& path);

}  // namespace files
