// The player's choices written, read back, and set aside whole when a file is damaged.

#include "settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "scratch_folder.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;

// A data folder of its own, so that whatever else a writer leaves in it shows.
class SettingsFolder : public testing::Test {
protected:
    // Writes raw bytes straight to the settings file in binary mode, so "\r\n" and the byte-order
    // mark reach it unchanged; the temporary stream closes at the end of the statement, before any
    // read.
    void write(const std::string& bytes) const { std::ofstream(file, std::ios::binary) << bytes; }

    // Lists every path under the data folder recursively, so a test can see anything a reader or
    // writer left behind, such as a temporary file or an extra folder.
    std::vector<fs::path> everything() const {
        std::vector<fs::path> paths;
        for (const auto& entry : fs::recursive_directory_iterator(data)) paths.push_back(entry.path());
        return paths;
    }

    // Declared before data and file because members are initialised in declaration order and data
    // reads scratch.path().
    ScratchFolder scratch;
    fs::path data = scratch.path();
    fs::path file = data / "settings.txt";
};

// The hand-written cases pin these defaults down: after only "names=text" the result is scaled and
// text, and after only "layout=fixed" it is fixed and glyphs, so the defaults are the scaled
// layout with glyph names.
const Settings kDefaults{};

class RoundTrip : public SettingsFolder, public testing::WithParamInterface<Settings> {};

// Besides the round trip, the folder must afterwards hold the settings file alone, so a writer
// that leaves a temporary file or an extra folder fails here.
TEST_P(RoundTrip, ReadsBackWhatWasWritten) {
    writeSettings(file, GetParam());
    const auto read = readSettings(file);
    EXPECT_EQ(read.state, SettingsState::read) << read.problem;
    EXPECT_TRUE(read.settings == GetParam());
    EXPECT_EQ(everything(), std::vector{file});
}

INSTANTIATE_TEST_SUITE_P(EveryChoice, RoundTrip,
                         testing::Values(Settings{layout::Choice::scaled, NamesChoice::glyphs},
                                         Settings{layout::Choice::scaled, NamesChoice::text},
                                         Settings{layout::Choice::fixed, NamesChoice::glyphs},
                                         Settings{layout::Choice::fixed, NamesChoice::text},
                                         Settings{layout::Choice::fixed, NamesChoice::allGlyphs}));

struct ReadCase {
    const char* label;
    std::string content;
    Settings expected;

    // Printing only the label keeps gtest's messages readable when the content holds a byte-order
    // mark or control bytes.
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.label; }
};

class HandWritten : public SettingsFolder, public testing::WithParamInterface<ReadCase> {};

TEST_P(HandWritten, IsUnderstood) {
    write(GetParam().content);
    const auto read = readSettings(file);
    EXPECT_EQ(read.state, SettingsState::read) << read.problem;
    EXPECT_TRUE(read.settings == GetParam().expected);
}

// Each test is named by its label, so labels must stay unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Settings, HandWritten,
                         testing::Values(ReadCase{"empty", "", kDefaults},
                                         ReadCase{"comments_and_blank_lines",
                                                  "# mine\n\n   \n  # indented\nnames=text\n",
                                                  {layout::Choice::scaled, NamesChoice::text}},
                                         ReadCase{"windows_line_ends_and_bom",
                                                  "\xEF\xBB\xBFlayout=fixed\r\nnames=text\r\n",
                                                  {layout::Choice::fixed, NamesChoice::text}},
                                         ReadCase{"spaces_tabs_and_case",
                                                  "  Layout\t =  FIXED \nNAMES=Text",
                                                  {layout::Choice::fixed, NamesChoice::text}},
                                         ReadCase{"a_missing_key_keeps_its_default",
                                                  "layout=fixed\n",
                                                  {layout::Choice::fixed, NamesChoice::glyphs}}),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                             return std::string(info.param.label);
                         });

struct DamagedCase {
    const char* label;
    std::string content;
    const char* problem;

    friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.label; }
};

class Damaged : public SettingsFolder, public testing::WithParamInterface<DamagedCase> {};

// A choice read before the damage is not kept either: the whole file is set aside.
TEST_P(Damaged, GivesTheDefaultsAndSaysWhy) {
    write(GetParam().content);
    const auto read = readSettings(file);
    // The state must be damaged rather than missing, and the settings must be the defaults even
    // when earlier lines held valid choices.
    EXPECT_EQ(read.state, SettingsState::damaged);
    EXPECT_TRUE(read.settings == kDefaults);
    EXPECT_EQ(read.problem, GetParam().problem);
}

// Line numbers count blank lines, and "\r\n" ends one line: in key_twice, layout=fixed is 1,
// names=text is 2, the empty line is 3 and layout=scaled is 4. In too_large the 13 bytes of
// "layout=fixed\n" plus 4096 '#' make 4109 bytes, so the size check fails before any line is
// judged.
INSTANTIATE_TEST_SUITE_P(
    Settings, Damaged,
    testing::Values(
        DamagedCase{"key_twice", "layout=fixed\nnames=text\r\n\nlayout=scaled\n",
                    "line 4: layout given twice"},
        DamagedCase{"value_of_the_other_key", "layout=text\n", "line 1: unknown value \"text\" for layout"},
        DamagedCase{"wrong_value", "names=text\nlayout = wide\n",
                    "line 2: unknown value \"wide\" for layout"},
        DamagedCase{"empty_value", "names=\n", "line 1: unknown value \"\" for names"},
        DamagedCase{"unknown_key", "layout=fixed\n# x\ncolour=red\n", "line 3: unknown key \"colour\""},
        DamagedCase{"no_equals", "layout=fixed\nfixed\n", "line 2: no \"=\" in \"fixed\""},
        DamagedCase{"controls_escaped", "layout=fi\x1b[2Jxed\n",
                    "line 1: unknown value \"fi\\x1b[2Jxed\" for layout"},
        DamagedCase{"too_large", "layout=fixed\n" + std::string(4096, '#'), "larger than 4 KiB"}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.label); });

// A missing file is told apart from a damaged one by its own state and an empty problem.
TEST_F(SettingsFolder, AMissingFileGivesTheDefaults) {
    const auto read = readSettings(file);
    EXPECT_EQ(read.state, SettingsState::missing);
    EXPECT_TRUE(read.settings == kDefaults);
    EXPECT_EQ(read.problem, "");
}

// Whatever stands in the file's place is looked at on the open file, and never waited on: a
// named pipe would hold the game thread at load for ever.
struct InPlaceCase {
    const char* label;
    // Builds whatever should stand at the settings path in place of a regular file.
    void (*make)(const fs::path& file);
    const char* problem;
};

class InItsPlace : public SettingsFolder, public testing::WithParamInterface<InPlaceCase> {};

TEST_P(InItsPlace, IsDamagedWithoutWaiting) {
    GetParam().make(file);
    const auto read = readSettings(file);
    EXPECT_EQ(read.state, SettingsState::damaged);
    EXPECT_TRUE(read.settings == kDefaults);
    EXPECT_EQ(read.problem, GetParam().problem);
}

#if !defined(_WIN32)
// The link's target holds a valid choice, so reading "names=text" would show the link was
// followed; defaults with a damaged state show it was not.
void linkToChoices(const fs::path& file) {
    std::ofstream(file.parent_path() / "elsewhere.txt") << "names=text\n";
    fs::create_symlink(file.parent_path() / "elsewhere.txt", file);
}
#endif

// Only the folder case is built on every platform; the link and pipe cases need symbolic links and
// mkfifo.
const InPlaceCase kInPlaceCases[] = {
    {"folder", [](const fs::path& file) { fs::create_directory(file); }, "a folder, not a regular file"},
#if !defined(_WIN32)
    // Written files never go through a link, and read ones do not either. Wine makes no links.
    {"link", linkToChoices, "a symbolic link, which is not followed"},
    {"named_pipe", [](const fs::path& file) { ::mkfifo(file.c_str(), 0600); }, "a named pipe, not a regular file"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Settings, InItsPlace, testing::ValuesIn(kInPlaceCases),
                         [](const testing::TestParamInfo<InPlaceCase>& info) { return std::string(info.param.label); });

// The 11 bytes of "names=text\n" plus 4085 newlines make exactly 4096 bytes, so with too_large
// this places the limit at 4096 bytes, inclusive.
TEST_F(SettingsFolder, AFileAtTheLimitIsRead) {
    const std::string choice = "names=text\n";
    write(choice + std::string(4096 - choice.size(), '\n'));
    EXPECT_EQ(readSettings(file).state, SettingsState::read);
}

// The existing file is damaged ("wide" is no layout), and writing must replace it whole rather
// than refuse.
TEST_F(SettingsFolder, WritingReplacesADamagedFile) {
    write("layout=wide\n");
    const Settings chosen{layout::Choice::fixed, NamesChoice::text};
    writeSettings(file, chosen);
    const auto read = readSettings(file);
    EXPECT_EQ(read.state, SettingsState::read) << read.problem;
    EXPECT_TRUE(read.settings == chosen);
}

// The scratch folder starts empty, so writeSettings must create the "veltrona" folder before it
// writes the file.
TEST_F(SettingsFolder, WritingCreatesVeltronasFolder) {
    const auto target = settingsFile(data);
    EXPECT_EQ(target, data / "veltrona" / "settings.txt");
    writeSettings(target, {layout::Choice::fixed, NamesChoice::glyphs});
    EXPECT_EQ(readSettings(target).state, SettingsState::read);
}

struct FailedWriteCase {
    const char* label;
    // Each case builds its obstacle inside the data folder before the write.
    fs::path (*prepare)(const fs::path& data);  // gives the file to write

    friend void PrintTo(const FailedWriteCase& c, std::ostream* os) { *os << c.label; }
};

class FailedWrite : public SettingsFolder, public testing::WithParamInterface<FailedWriteCase> {};

TEST_P(FailedWrite, NamesTheFileAndLeavesNothing) {
    const auto target = GetParam().prepare(data);
    // The snapshot taken before the write is compared afterwards, so a failed write must leave no
    // partial or temporary file and no new folder.
    const auto before = everything();
    try {
        writeSettings(target, {layout::Choice::fixed, NamesChoice::text});
        // A write that returns normally is recorded as a failure, but the folder check below still
        // runs; an exception other than runtime_error escapes and fails the test.
        ADD_FAILURE() << "wrote " << target;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("settings.txt"), std::string::npos) << e.what();
    }
    EXPECT_EQ(everything(), before);
}

const FailedWriteCase kFailedWrites[] = {
    {"target_is_a_folder",
     [](const fs::path& data) {
         // A folder occupies the very path the file would take.
         fs::create_directories(data / "settings.txt");
         return data / "settings.txt";
     }},
    {"parent_is_a_file",
     [](const fs::path& data) {
         // A plain file named veltrona stands where the folder should be created.
         std::ofstream(data / "veltrona") << "x";
         return data / "veltrona" / "settings.txt";
     }},
#if !defined(_WIN32)
    // Veltrona's folder linked elsewhere: written through no more than the cache is.
    {"own_folder_is_a_link",
     [](const fs::path& data) {
         fs::create_directories(data / "elsewhere");
         // Because elsewhere lies inside the data folder, the snapshot lists it directly, so a
         // file written through the link would show as a change.
         fs::create_directory_symlink(data / "elsewhere", data / "veltrona");
         return data / "veltrona" / "settings.txt";
     }},
#endif
};

INSTANTIATE_TEST_SUITE_P(Settings, FailedWrite, testing::ValuesIn(kFailedWrites),
                         [](const testing::TestParamInfo<FailedWriteCase>& info) {
                             return std::string(info.param.label);
                         });

}  // namespace
