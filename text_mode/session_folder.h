#pragma once

#include <filesystem>

// A folder of Veltrona's own in the system's temporary folder, for the name images of one
// session when the cache folder cannot be written (a read-only data folder, a full disk): the
// host loads images only from files. Made when first asked, emptied and removed with the
// object, at unload.
class SessionFolder {
public:
    SessionFolder() = default;
    ~SessionFolder();
    SessionFolder(const SessionFolder&) = delete;
    SessionFolder& operator=(const SessionFolder&) = delete;

    // Makes the folder, with a name no other folder has: "veltrona-session-" and 16
    // hexadecimal digits. Throws std::runtime_error naming the temporary folder when it
    // cannot.
    void make();
    bool made() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
