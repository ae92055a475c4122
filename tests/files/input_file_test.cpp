// Files read as they stand on disk: whatever was put at the path, the open neither blocks nor
// reads through a link it was told to refuse, and the checks are made on what was opened.

#include "input_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using files::Links;
using files::ReadFailure;

constexpr std::uintmax_t kBound = 16;

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct StandingCase {
    const char* label;
    std::function<void(const fs::path& at, const fs::path& folder)> make;
    Links links;
    ReadFailure failure;
    const char* words;  // describeFailure's, or the bytes read

    friend void PrintTo(const StandingCase& c, std::ostream* os) { *os << c.label; }
};

class WhatStandsThere : public testing::TestWithParam<StandingCase> {};

TEST_P(WhatStandsThere, IsReadOrRefusedInOneLine) {
    const auto& c = GetParam();
    ScratchFolder folder;
    const auto at = folder.path() / "file";
    c.make(at, folder.path());
    const auto read = files::readWholeFile(at, kBound, c.links);
    EXPECT_EQ(read.failure, c.failure);
    if (read.ok()) {
        EXPECT_EQ(read.bytes, c.words);
    } else {
        EXPECT_EQ(files::describeFailure(read, kBound), c.words);
        EXPECT_TRUE(read.bytes.empty());
    }
    // The check alone opens and looks as the read does.
    EXPECT_EQ(files::checkInputFile(at, kBound, c.links).failure, c.failure);
}

const auto regular = [](const fs::path& at, const fs::path&) { writeText(at, "text"); };
#if !defined(_WIN32)
const auto linkedRegular = [](const fs::path& at, const fs::path& folder) {
    writeText(folder / "target", "linked");
    fs::create_symlink(folder / "target", at);
};
#endif

std::string caseName(const testing::TestParamInfo<StandingCase>& info) { return info.param.label; }

INSTANTIATE_TEST_SUITE_P(
    InputFile, WhatStandsThere,
    testing::Values(
        StandingCase{"regular", regular, Links::refuse, ReadFailure::none, "text"},
        StandingCase{"empty", [](const fs::path& at, const fs::path&) { writeText(at, ""); }, Links::refuse,
                     ReadFailure::none, ""},
        StandingCase{"at_the_bound",
                     [](const fs::path& at, const fs::path&) { writeText(at, std::string(kBound, 'x')); },
                     Links::refuse, ReadFailure::none, "xxxxxxxxxxxxxxxx"},
        StandingCase{"one_past_the_bound",
                     [](const fs::path& at, const fs::path&) { writeText(at, std::string(kBound + 1, 'x')); },
                     Links::refuse, ReadFailure::tooLarge, "larger than 16 bytes"},
        StandingCase{"missing", [](const fs::path&, const fs::path&) {}, Links::follow, ReadFailure::missing,
                     "not found"},
        StandingCase{"folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); },
                     Links::follow, ReadFailure::notRegular, "a folder, not a regular file"},
        StandingCase{"folder_refused_too", [](const fs::path& at, const fs::path&) { fs::create_directory(at); },
                     Links::refuse, ReadFailure::notRegular, "a folder, not a regular file"}),
    caseName);

#if !defined(_WIN32)
// Links and special files: Wine makes neither.
INSTANTIATE_TEST_SUITE_P(
    Special, WhatStandsThere,
    testing::Values(
        StandingCase{"link_followed", linkedRegular, Links::follow, ReadFailure::none, "linked"},
        StandingCase{"link_refused", linkedRegular, Links::refuse, ReadFailure::link,
                     "a symbolic link, which is not followed"},
        StandingCase{"dangling_link",
                     [](const fs::path& at, const fs::path& folder) { fs::create_symlink(folder / "gone", at); },
                     Links::follow, ReadFailure::missing, "not found"},
        // Opened for reading, a pipe without a writer would wait for one for ever.
        StandingCase{"named_pipe", [](const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0600); },
                     Links::follow, ReadFailure::notRegular, "a named pipe, not a regular file"},
        StandingCase{"link_to_a_pipe",
                     [](const fs::path& at, const fs::path& folder) {
                         ::mkfifo((folder / "pipe").c_str(), 0600);
                         fs::create_symlink(folder / "pipe", at);
                     },
                     Links::follow, ReadFailure::notRegular, "a named pipe, not a regular file"},
        // A device that never ends is not read at all.
        StandingCase{"link_to_dev_zero",
                     [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/zero", at); },
                     Links::follow, ReadFailure::notRegular, "a device, not a regular file"}),
    caseName);
#endif

// A bound far below the file's size is kept even for a file as large as a font.
TEST(InputFile, ReadsALargeFileWholeInPieces) {
    ScratchFolder folder;
    const auto at = folder.path() / "large";
    std::string bytes(3u << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    writeText(at, bytes);
    const auto read = files::readWholeFile(at, bytes.size());
    ASSERT_TRUE(read.ok()) << files::describeFailure(read, bytes.size());
    EXPECT_EQ(read.bytes, bytes);
    EXPECT_EQ(files::readWholeFile(at, 1u << 20).failure, ReadFailure::tooLarge);
}

}  // namespace
