#include "session_folder.h"

#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "path_text.h"

namespace {

namespace fs = std::filesystem;

constexpr char kNamePrefix[] = "veltrona-session-";
// Names already taken are passed over; this many taken in a row is no chance.
constexpr int kTries = 16;

}  // namespace

void SessionFolder::make() {
    if (made()) return;
    std::error_code error;
    const auto temporary = fs::temp_directory_path(error);
    if (error) throw std::runtime_error("the system has no temporary folder: " + error.message());
    std::mt19937_64 random{std::random_device{}()};
    for (int i = 0; i < kTries; ++i) {
        char suffix[17];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
        const auto folder = temporary / (std::string(kNamePrefix) + suffix);
        // Made here, not found: a folder that stood there already is someone else's.
        if (fs::create_directory(folder, error)) {
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
            path_ = folder;
            return;
        }
        if (error) break;
    }
    throw std::runtime_error("no folder for this session's name images can be made in " + quoted(temporary) +
                             (error ? ": " + error.message() : std::string()));
}

SessionFolder::~SessionFolder() {
    if (!made()) return;
    std::error_code error;
    // Only the folder made here: if a link stands in its place, the link goes, not what it
    // leads to.
    if (fs::symlink_status(path_, error).type() == fs::file_type::directory) {
        fs::remove_all(path_, error);
    } else {
        fs::remove(path_, error);
    }
}
