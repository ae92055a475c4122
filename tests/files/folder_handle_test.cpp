// A folder held open: files written, read and removed by name in the folder that was opened,
// whatever its path leads to since.

#include "folder_handle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using files::FolderHandle;

// Tests FolderHandle on a "cache" folder that each HeldFolder test opens first: a write in keep
// mode returns the bytes written, or 0 when a file already stands at the name, leaving that file
// as it was; removal takes only regular files; and on systems with symbolic links the handle keeps
// writing to the folder it opened after the path is swapped for a link, refuses a link as the
// folder itself, and neither reads nor removes a link inside it.
const std::vector<unsigned char> kBytes = {'n', 'e', 'w'};

// Reads the file as raw bytes; a missing file yields an empty string.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Names come in directory order, which is unspecified, so callers only compare a count or a single
// name.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

class HeldFolder : public testing::Test {
protected:
    // The folder must exist before open is called; EXPECT is used because a constructor cannot
    // ASSERT, and why carries open's reason on failure.
    HeldFolder() {
        fs::create_directories(folderPath);
        std::string why;
        folder = FolderHandle::open(folderPath, why);
        EXPECT_TRUE(folder.isOpen()) << why;
    }

    ScratchFolder scratch;
    // Declared after scratch, so it is built from the scratch path that is already made.
    fs::path folderPath = scratch.path() / "cache";
    FolderHandle folder;
};

TEST_F(HeldFolder, WritesWholeAndKeepsWhatStandsThere) {
    EXPECT_EQ(folder.writeWhole("a.png", kBytes, {.whenTaken = files::WhenTaken::keep}), kBytes.size());
    EXPECT_EQ(contents(folderPath / "a.png"), "new");
    std::ofstream(folderPath / "b.png", std::ios::binary) << "theirs";
    // A file already at the name is kept, and 0 bytes are reported written.
    EXPECT_EQ(folder.writeWhole("b.png", kBytes, {.whenTaken = files::WhenTaken::keep}), 0u);
    EXPECT_EQ(contents(folderPath / "b.png"), "theirs");
    // No temporary file is left beside them.
    EXPECT_EQ(namesIn(folderPath).size(), 2u);
    const auto read = folder.read("a.png", 16);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.bytes, "new");
}

TEST_F(HeldFolder, RemovesOnlyRegularFiles) {
    fs::create_directory(folderPath / "folder.png");
    std::ofstream(folderPath / "file.png") << "x";
    EXPECT_FALSE(folder.removeFile("folder.png"));
    EXPECT_FALSE(folder.removeFile("missing.png"));
    EXPECT_TRUE(folder.removeFile("file.png"));
    EXPECT_EQ(namesIn(folderPath), std::vector<std::string>{"folder.png"});
}

#if !defined(_WIN32)
// Swapped for a link to another folder: writes still go to the folder held, which the path no
// longer leads to, and the link's folder gets nothing.
TEST_F(HeldFolder, AFolderReplacedByALinkGetsNothingThroughIt) {
    const auto elsewhere = scratch.path() / "elsewhere";
    fs::create_directory(elsewhere);
    EXPECT_TRUE(folder.stillAtItsPath());
    // The held folder moves to "moved" and a link to elsewhere takes its old path.
    fs::rename(folderPath, scratch.path() / "moved");
    fs::create_directory_symlink(elsewhere, folderPath);
    EXPECT_FALSE(folder.stillAtItsPath());
    EXPECT_EQ(folder.writeWhole("a.png", kBytes, {}), kBytes.size());
    EXPECT_TRUE(fs::is_empty(elsewhere));
    EXPECT_EQ(contents(scratch.path() / "moved" / "a.png"), "new");
}

TEST(FolderHandle, ALinkIsNotOpenedAsTheFolder) {
    ScratchFolder scratch;
    fs::create_directory(scratch.path() / "real");
    fs::create_directory_symlink(scratch.path() / "real", scratch.path() / "link");
    std::string why;
    EXPECT_FALSE(FolderHandle::open(scratch.path() / "link", why).isOpen());
    // The exact reason text that open puts in why.
    EXPECT_EQ(why, "it is a symbolic link");
}

TEST_F(HeldFolder, ReadsNoLinkInIt) {
    std::ofstream(scratch.path() / "theirs.png") << "x";
    fs::create_symlink(scratch.path() / "theirs.png", folderPath / "a.png");
    // Reading through the link is refused with the link failure, and removeFile leaves the link in
    // place.
    EXPECT_EQ(folder.read("a.png", 16).failure, files::ReadFailure::link);
    EXPECT_FALSE(folder.removeFile("a.png"));
    EXPECT_TRUE(fs::is_symlink(folderPath / "a.png"));
}
#endif

}  // namespace
