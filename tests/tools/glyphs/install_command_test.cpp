// veltrona-glyphs install: the package's glyph set written into the host's data folder, the
// same bytes a copy gives.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "glyph_file.h"
#include "scratch_folder.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

// An unpacked package's data folder and a host's, each with a glyph folder.
class GlyphInstall : public testing::Test {
protected:
    // Both glyph folders are made before every test, so a refused install can later check that the
    // host's folder is still empty; fs::is_empty needs the folder to exist.
    GlyphInstall() {
        fs::create_directories(glyphFolder(package()));
        fs::create_directories(glyphFolder(data()));
        // Bytes a text-mode read would change: a carriage return, a NUL, a Ctrl-Z.
        writeFile(glyphFolder(package()) / "65.png", std::string("\x89PNG\r\n\x1a\n\0A", 10));
        writeFile(glyphFolder(package()) / "3042.png", "kana");
    }

    // Both roots lie in one scratch folder, whose top ("{root}" in the refused cases) has a data
    // folder of neither kind.
    fs::path package() const { return scratch.path() / "Veltrona" / "data"; }
    fs::path data() const { return scratch.path() / "Tessarin" / "data"; }

    // "install" is always the subcommand and the given arguments follow it. The pointers stay
    // valid because args outlives the call. Output is standard output followed by standard error,
    // so a search finds a message on either stream.
    int run(const std::vector<std::string>& args, std::string& output) {
        std::vector<const char*> argv{"veltrona-glyphs", "install"};
        for (const auto& arg : args) argv.push_back(arg.c_str());
        std::ostringstream out;
        std::ostringstream err;
        const int status = runCli(static_cast<int>(argv.size()), argv.data(), out, err, false);
        output = out.str() + err.str();
        return status;
    }

    int install(std::string& output) {
        return run({"--data", utf8(data()), "--from", utf8(package())}, output);
    }

    ScratchFolder scratch;
};

TEST_F(GlyphInstall, WritesThePackagesFilesAsTheyAreAndKeepsTheOthers) {
    // The host's folder is seeded so each outcome shows up: 65.png is in the package and counts as
    // replaced, 3042.png counts as new, and 1f525.png is not in the package and must survive,
    // giving "1 new, 1 replaced".
    writeFile(glyphFolder(data()) / "65.png", "an older A");
    writeFile(glyphFolder(data()) / "1f525.png", "drawn by the player");
    std::string output;

    ASSERT_EQ(install(output), kExitOk) << output;

    EXPECT_EQ(fileText(glyphFolder(data()) / "65.png"), fileText(glyphFolder(package()) / "65.png"));
    EXPECT_EQ(fileText(glyphFolder(data()) / "3042.png"), "kana");
    EXPECT_EQ(fileText(glyphFolder(data()) / "1f525.png"), "drawn by the player");
    // Three entries are 65.png, 3042.png and 1f525.png; any extra entry, such as a temporary file
    // left behind, raises the count.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(glyphFolder(data()))) ++files;
    EXPECT_EQ(files, 3u) << "no temporary file stays";
    EXPECT_NE(output.find("Installed 2 glyph images into " + utf8(glyphFolder(data())) + " in "),
              std::string::npos)
        << output;
    EXPECT_NE(output.find(": 1 new, 1 replaced."), std::string::npos) << output;
}

// A folder where an image goes is the player's: it stays, and the rest is written.
TEST_F(GlyphInstall, LeavesWhatIsNotAFileWhereAnImageGoes) {
    // A directory under an image's name blocks only that image: the install still exits with
    // kExitOk and writes 3042.png.
    fs::create_directory(glyphFolder(data()) / "65.png");
    std::string output;

    ASSERT_EQ(install(output), kExitOk) << output;

    EXPECT_TRUE(fs::is_directory(glyphFolder(data()) / "65.png"));
    EXPECT_EQ(fileText(glyphFolder(data()) / "3042.png"), "kana");
    EXPECT_NE(output.find("1 image was not written: something other than a file stands where it goes"),
              std::string::npos)
        << output;
}

struct RefusedInstall {
    const char* label;
    // Each of these three placeholders is replaced only when it is the whole argument.
    std::vector<std::string> args;  // {package} and {data} stand for the two folders
    const char* says;

    friend void PrintTo(const RefusedInstall& c, std::ostream* os) { *os << c.label; }
};

class GlyphInstallRefused : public GlyphInstall, public testing::WithParamInterface<RefusedInstall> {};

TEST_P(GlyphInstallRefused, WithStatusTwoAndNothingWritten) {
    std::vector<std::string> args;
    // arg is taken by value, so the placeholder is replaced in a copy and the shared parameter
    // stays as it is.
    for (auto arg : GetParam().args) {
        if (arg == "{package}") arg = utf8(package());
        if (arg == "{data}") arg = utf8(data());
        if (arg == "{root}") arg = utf8(scratch.path());
        args.push_back(arg);
    }
    std::string output;

    EXPECT_EQ(run(args, output), kExitUsage);

    EXPECT_NE(output.find(GetParam().says), std::string::npos) << output;
    // The host's glyph folder, which the fixture made empty, must still be empty after a refusal.
    EXPECT_TRUE(fs::is_empty(glyphFolder(data())));
}

// Each label becomes the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GlyphInstallRefused,
    testing::Values(RefusedInstall{"from_a_folder_without_a_set",
                                   {"--data", "{data}", "--from", "{root}"},
                                   "is not there; name the unpacked package's data folder with --from"},
                    RefusedInstall{"into_the_package_itself",
                                   {"--data", "{package}", "--from", "{package}"},
                                   "is the package's own data folder; name Tessarin's with --data"},
                    RefusedInstall{"without_a_data_folder", {"--from", "{package}"}, "--data is required"}),
    [](const testing::TestParamInfo<RefusedInstall>& info) { return std::string(info.param.label); });

}  // namespace
