/*
 * These tests drive the glyph check and its command line: checkNames maps each name to the glyph
 * codes and files the plugin would load, runCheck prints the report and returns an exit status,
 * buildLineFor forms the suggested build command, and runCli runs whole argument lists. Most
 * fixtures derive from GlyphCheck, which gives each test its own data folder holding only 65.png,
 * and pass fonts through fixedFonts so results do not depend on installed fonts. A typical test
 * writes files on disk, runs check, then compares the printed text or status. Guards skip cases
 * that need links, named pipes, POSIX quoting or a 64-bit long.
 */
#include "check_command.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "build_line.h"
#include "cli.h"
#include "glyph_code_splitter.h"
#include "glyph_files.h"
#include "path_text.h"
#include "scratch_folder.h"
#include "settings_file.h"
#include "test_fonts.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace {

// A data folder that holds the letter A's image and nothing else.
class GlyphCheck : public testing::Test {
protected:
    // The file's bytes are a placeholder; the tests still count it as present, so check here looks
    // at names and existence, not image content.
    GlyphCheck() {
        std::filesystem::create_directories(glyphFolder(data.path()));
        std::ofstream(glyphFolder(data.path()) / "65.png") << "png";
    }

    // A fixture is built anew for every test, so files one case writes do not reach another case.
    ScratchFolder data;
};

// Fonts as the test gives them, without the machine's: what check says does not depend on
// what is installed. No chain: no font opens.
FontsOpener fixedFonts(std::vector<FontSource> chain, int* opened = nullptr) {
    // The chain is captured by value and the counter by pointer, so the counter must outlive the
    // opener; counting each call lets OpensNoFontForPlainNames prove no font was opened, and an
    // empty chain models a machine with no usable font.
    return [chain, opened](FontsReport&, const std::atomic<bool>&) -> std::unique_ptr<TextFonts> {
        if (opened != nullptr) ++*opened;
        if (chain.empty()) return nullptr;
        return std::make_unique<TextFonts>(chain);
    };
}

TEST_F(GlyphCheck, ListsEachGlyphsCodeAndFileAndWhetherItIsThere) {
    // One result per name, in the order given. ASCII codes are decimal ("65"), others hex with a
    // "u\" prefix, and file stems drop that prefix.
    auto checks = checkNames({"A\xE3\x81\x82", "\x80"}, data.path());
    ASSERT_EQ(checks.size(), 2u);
    ASSERT_EQ(checks[0].glyphs.size(), 2u);
    EXPECT_EQ(checks[0].glyphs[0].code, "65");
    EXPECT_EQ(checks[0].glyphs[0].file, glyphFolder(data.path()) / "65.png");
    EXPECT_TRUE(checks[0].glyphs[0].present);
    EXPECT_EQ(checks[0].glyphs[1].code, "u\\3042");
    EXPECT_EQ(checks[0].glyphs[1].file, glyphFolder(data.path()) / "3042.png");
    EXPECT_FALSE(checks[0].glyphs[1].present);
    // Whatever the bytes, the files are the ones the plugin's splitter names.
    ASSERT_EQ(checks[1].glyphs.size(), 1u);
    // The lone byte 0x80 is named as if sign-extended to 32 bits: ffffff80, as 0xFF becomes
    // ffffffff in the printed report.
    EXPECT_EQ(checks[1].glyphs[0].file.filename(), "ffffff80.png");
}

// What the plugin draws, no more: no cell for a variation selector, 128 glyphs at most.
TEST_F(GlyphCheck, ChecksTheGlyphsThePluginDraws) {
    // The first name is a character, a variation selector, then "A": the selector gets no glyph,
    // so two are expected. The second name's 200 characters exceed the cap.
    auto checks = checkNames({"\xE2\x9D\xA4\xEF\xB8\x8F"
                              "A",
                              std::string(200, 'x')},
                             data.path());
    ASSERT_EQ(checks.size(), 2u);
    ASSERT_EQ(checks[0].glyphs.size(), 2u);
    EXPECT_EQ(checks[0].glyphs[0].code, "u\\2764");
    EXPECT_EQ(checks[0].glyphs[1].code, "65");
    // Only the first 128 of the 200 characters are checked.
    EXPECT_EQ(checks[1].glyphs.size(), 128u);
}

// ---- Which file the plugin loads for a character that shares an ASCII character's file
// name: its own where that is a regular file, the shared one otherwise.

enum class Own { Absent, File, Folder, Link };

// One row of the own-file table: how the folder is laid out, and which file, presence flag and
// missing own file check must report.
struct ChoiceCase {
    const char* label;
    std::string name;
    Own own;
    // Whether the ASCII-named file with the same stem exists, e.g. 105.png for "i" beside U+0105's
    // stem "105".
    bool sharedThere;
    const char* loads;  // file name
    // Expected present flag of the glyph after the choice.
    bool present;
    const char* missingOwn;  // file name, or "" when the character is complete

    // gtest prints a parameter through this, so failures show the label instead of a byte dump.
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.label; }
};

class OwnFileChoice : public GlyphCheck, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(OwnFileChoice, FollowsThePlugin) {
    const auto& c = GetParam();
    const auto folder = glyphFolder(data.path());
    // The stem of the first code decides both names: for U+0105 the stem is "105", so its own file
    // is u105.png and the shared one is "i"'s 105.png.
    const auto code = GlyphCodeSplitter{}.split(c.name).at(0);
    const auto own = folder / ("u" + glyphFileStem(code) + ".png");
    // The shared file is written before the own path, so each case can combine them freely.
    if (c.sharedThere) std::ofstream(folder / (glyphFileStem(code) + ".png")) << "png";
    switch (c.own) {
        case Own::File:
            std::ofstream(own) << "png";
            break;
        case Own::Folder:
            std::filesystem::create_directory(own);
            break;
        case Own::Link:
            std::ofstream(folder / "elsewhere.png") << "png";
            // The target is relative, so the link resolves inside the glyph folder to the regular
            // file written just above.
            std::filesystem::create_symlink("elsewhere.png", own);
            break;
        case Own::Absent:
            break;
    }

    auto checks = checkNames({c.name}, data.path());
    ASSERT_EQ(checks.at(0).glyphs.size(), 1u);
    const auto& glyph = checks[0].glyphs[0];
    EXPECT_EQ(glyph.file, folder / c.loads);
    EXPECT_EQ(glyph.present, c.present);
    // An empty path means the character has nothing of its own missing.
    EXPECT_EQ(glyph.missingOwnFile,
              std::string(c.missingOwn).empty() ? std::filesystem::path{} : folder / c.missingOwn);
}

// Only a regular own file wins: a folder there falls back to the shared file, and with nothing
// there the shared name is still reported even when absent. "i" itself keeps 105.png though
// u105.png exists. A stem such as "10a", which no decimal ASCII code gives, loads 10a.png and
// ignores u10a.png.
INSTANTIATE_TEST_SUITE_P(
    Cases, OwnFileChoice,
    testing::Values(ChoiceCase{"own_file_there", "\xC4\x85", Own::File, true, "u105.png", true, ""},
                    ChoiceCase{"own_file_absent", "\xC4\x85", Own::Absent, true, "105.png", true, "u105.png"},
                    ChoiceCase{"both_absent", "\xC4\x85", Own::Absent, false, "105.png", false, "u105.png"},
                    ChoiceCase{"folder_in_its_place", "\xC4\x85", Own::Folder, true, "105.png", true,
                               "u105.png"},
                    ChoiceCase{"control_character", "\xC2\x80", Own::File, false, "u80.png", true, ""},
                    ChoiceCase{"malformed_run", "\xC1\xA4", Own::Absent, true, "64.png", true, "u64.png"},
                    ChoiceCase{"never_shares", "\xC4\x8A", Own::File, false, "10a.png", false, ""},
                    ChoiceCase{"ascii_itself", "i", Own::File, true, "105.png", true, ""}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.label; });

// Wine cannot make links.
#if !defined(_WIN32)
INSTANTIATE_TEST_SUITE_P(Links, OwnFileChoice,
                         testing::Values(ChoiceCase{"link_to_a_file", "\xC4\x85", Own::Link, false,
                                                    "u105.png", true, ""}),
                         [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.label; });
#endif

// ---- What check prints.

// Written out whole: the columns, the notes, the list of missing files and the build line
// are what a user reads. {f} stands for the glyph folder, {d} for the data folder, {ff} for
// a lone 0xFF byte.
constexpr char kCheckOutput[] = R"(Glyph folder "{f}"
Ваня🔥  (set as text: glyph files missing; no font here has 🔥 U+1F525)
  412.png       В U+0412
  430.png       а U+0430
  43d.png       н U+043D
  44f.png       я U+044F  MISSING
  1f525.png     🔥 U+1F525  MISSING
Aą
  65.png        A U+0041
  105.png       ą U+0105  own file u105.png MISSING; i's 105.png stands in
{ff}  (set as text: glyph files missing)
  ffffffff.png  bytes that are not UTF-8 (u\ffffffff)  MISSING
🔥Ąą  (set as text: glyph files missing; no font here has 🔥 U+1F525)
  1f525.png     🔥 U+1F525  MISSING
  104.png       Ą U+0104  MISSING, and so is its own file u104.png
  105.png       ą U+0105  own file u105.png MISSING; i's 105.png stands in
4 names need 9 glyph files; 5 missing:
  1f525.png     for 🔥 U+1F525 in "Ваня🔥" and 1 other name
  44f.png       for я U+044F in "Ваня🔥"
  ffffffff.png  for bytes that are not UTF-8 (u\ffffffff) in "{ff}"
  u104.png      for Ą U+0104 in "🔥Ąą"
  u105.png      for ą U+0105 in "Aą" and 1 other name; i's 105.png stands in
0 of 4 names (0.0 %) drawn whole.
On this machine the plugin draws 1 name from glyph files and sets 3 as text; 3 with gaps (a character drawn neither way).
Fonts for names set as text: "{font}"; the machine's other fonts for what they lack.
To draw the missing files:
veltrona-glyphs build --data "{d}" --missing --chars U+0104-U+0105,U+044F,U+1F525
)";

// Each search resumes after the inserted value, so a value that itself holds the token is not
// expanded again.
std::string replaceAll(std::string text, const std::string& token, const std::string& value) {
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
    return text;
}

// With 65, 105, 412, 430 and 43d present, the four names need 9 distinct files (the "u" one for
// U+0104 and U+0105), of which 5 are missing, so check fails with status 1.
TEST_F(GlyphCheck, LinesUpItsColumnsAndNamesWhatEachMissingFileIsFor) {
    const auto folder = glyphFolder(data.path());
    for (const char* stem : {"105", "412", "430", "43d"}) {
        std::ofstream(folder / (std::string(stem) + ".png")) << "png";
    }
    // No bar is given, so any missing file makes the status 1.
    CheckOptions options{data.path(), {"Ваня🔥", "Aą", "\xFF", "🔥Ąą"}, {}, {}, fixedFonts({{kDejaVuSans}})};
    std::ostringstream out;
    EXPECT_EQ(runCheck(options, out), 1);

    // Placeholders are filled in after the raw text is read, so the expected text follows this
    // machine's paths.
    auto expected =
        replaceAll(replaceAll(replaceAll(kCheckOutput, "{f}", folder.string()), "{d}", data.path().string()),
                   "{ff}", std::string(1, '\xFF'));
    expected = replaceAll(expected, "{font}", displayText(kDejaVuSans));
    EXPECT_EQ(out.str(), expected);
}

// With a bar, check judges the share of names drawn whole rather than every file.
struct BarCase {
    const char* label;
    double atLeast;
    int status;

    friend void PrintTo(const BarCase& c, std::ostream* os) { *os << c.label; }
};

class CheckBar : public GlyphCheck, public testing::WithParamInterface<BarCase> {};

TEST_P(CheckBar, PassesWhenEnoughNamesAreWhole) {
    std::ofstream(glyphFolder(data.path()) / "65.png") << "png";
    CheckOptions options{
        data.path(), {"A", "AA", "AAA", "A\xD0\xAF"}, {}, GetParam().atLeast, fixedFonts({{kDejaVuSans}})};
    std::ostringstream out;
    EXPECT_EQ(runCheck(options, out), GetParam().status);
    EXPECT_NE(out.str().find("\n3 of 4 names (75.0 %) drawn whole.\n"), std::string::npos) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Bars, CheckBar, testing::Values(BarCase{"met", 75.0, 0}, BarCase{"missed", 75.1, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

// A name may hold control characters that would retitle or recolour the terminal: check
// shows them as escapes, on the name's own line and in the list of missing files.
TEST_F(GlyphCheck, ShowsTheControlCharactersOfNamesAsEscapes) {
    // The first name carries an escape sequence ended by a bell; the second starts with a C1
    // control and ends with DEL.
    CheckOptions options{data.path(),
                         {"A\x1B]0;retitled\x07"
                          "B",
                          "\xC2\x9B"
                          "31mA\x7F"},
                         {},
                         {},
                         fixedFonts({{kDejaVuSans}})};
    std::ostringstream out;
    runCheck(options, out);
    const auto text = out.str();

    // Every byte of the output is scanned: no C0 control but newline, no DEL, and no C1 control in
    // its two-byte UTF-8 form (0xC2 then 0x80 to 0x9F).
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        EXPECT_FALSE((byte < 0x20 && byte != '\n') || byte == 0x7F) << "byte " << int(byte) << " at " << i;
        EXPECT_FALSE(byte == 0xC2 && next >= 0x80 && next <= 0x9F) << "C1 control at " << i;
    }
    EXPECT_NE(text.find("\nA\\x1b]0;retitled\\x07B  ("), std::string::npos) << text;
    EXPECT_NE(text.find("\n\\u009b31mA\\x7f  ("), std::string::npos) << text;
    EXPECT_NE(text.find(" in \"A\\x1b]0;retitled\\x07B\"\n"), std::string::npos) << text;
}

// ---- A glyph folder that gives no image: said once, not file by file.

enum class Layout { NoAssets, EmptyPng, TooDeep, TooHigh, TooLow, TooLowWithSeparator };

// One misplaced layout: the single first line check must print and the hint naming where the set
// is.
struct FolderCase {
    const char* label;
    Layout layout;
    const char* says;  // {g} stands for the glyph folder check looked in
    const char* hint;  // {n} stands for the data folder that has the set

    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.label; }
};

class UnusableGlyphFolder : public testing::TestWithParam<FolderCase> {};

// "given" is the folder passed as --data and "setIn" the data folder that actually holds the set;
// each layout moves one of them.
TEST_P(UnusableGlyphFolder, IsNamedFirstInOneLine) {
    const auto& c = GetParam();
    ScratchFolder root;
    const auto game = root.path() / "data";
    auto given = game;
    auto setIn = game;
    switch (c.layout) {
        case Layout::NoAssets:
            std::filesystem::create_directories(game);
            break;
        case Layout::EmptyPng:
            std::filesystem::create_directories(glyphFolder(game));
            std::ofstream(glyphFolder(game) / "readme.txt") << "not an image";
            break;
        case Layout::TooDeep:  // the player copied "data", not "assets"
            setIn = game / "data";
            break;
        case Layout::TooHigh:
            given = root.path();
            break;
        case Layout::TooLow:
            given = game / "assets";
            break;
        case Layout::TooLowWithSeparator:
            // Appending an empty component leaves a trailing separator on the path, which must not
            // change what check finds.
            given = game / "assets" / "";
            break;
    }
    // Every layout but these two writes a one-file set into setIn's glyph folder, which check must
    // not accept from the wrong place.
    if (c.layout != Layout::NoAssets && c.layout != Layout::EmptyPng) {
        std::filesystem::create_directories(glyphFolder(setIn));
        std::ofstream(glyphFolder(setIn) / "65.png") << "png";
    }

    CheckOptions options{given, {"AB", "A"}, {}, {}, fixedFonts({{kDejaVuSans}})};
    std::ostringstream out;
    EXPECT_EQ(runCheck(options, out), 1);
    const auto text = out.str();
    // The first line names the glyph folder under "given", the place check looked, not where the
    // set is.
    const auto firstLine = replaceAll(c.says, "{g}", glyphFolder(given).string());
    EXPECT_TRUE(text.starts_with(firstLine + "\n")) << text;
    EXPECT_NE(text.find(replaceAll(c.hint, "{n}", setIn.string())), std::string::npos) << text;
    // A folder that gives no image is reported once, never file by file.
    EXPECT_EQ(text.find("MISSING"), std::string::npos) << text;
    // The plugin sets every name as text: no glyph file loads.
    EXPECT_NE(
        text.find("\n0 of 2 names (0.0 %) drawn whole.\n"
                  "On this machine the plugin draws 0 names from glyph files and sets 2 as text; 0 with "
                  "gaps (a character drawn neither way).\n"),
        std::string::npos)
        << text;
}

// With no set anywhere, the hint can only question --data; where a set exists one level off, it
// names that folder.
INSTANTIATE_TEST_SUITE_P(
    Layouts, UnusableGlyphFolder,
    testing::Values(FolderCase{"no_assets_folder", Layout::NoAssets,
                               "Glyph folder \"{g}\" not found: every character is missing.",
                               "Is --data the game's data folder?"},
                    FolderCase{"no_png_file", Layout::EmptyPng,
                               "Glyph folder \"{g}\" holds no PNG file: every character is missing.",
                               "Is --data the game's data folder?"},
                    FolderCase{"set_one_folder_too_deep", Layout::TooDeep,
                               "Glyph folder \"{g}\" not found: every character is missing.",
                               "is the data folder \"{n}\"?"},
                    FolderCase{"data_one_folder_too_high", Layout::TooHigh,
                               "Glyph folder \"{g}\" not found: every character is missing.",
                               "is the data folder \"{n}\"?"},
                    FolderCase{"data_one_folder_too_low", Layout::TooLow,
                               "Glyph folder \"{g}\" not found: every character is missing.",
                               "is the data folder \"{n}\"?"},
                    FolderCase{"data_too_low_ending_in_a_separator", Layout::TooLowWithSeparator,
                               "Glyph folder \"{g}\" not found: every character is missing.",
                               "is the data folder \"{n}\"?"}),
    [](const testing::TestParamInfo<FolderCase>& info) { return info.param.label; });

// ---- Names whose files are all there and that still read right only as text.

// Every file the names need, so that they are all drawn whole.
void giveEveryFile(const std::vector<std::string>& names, const std::filesystem::path& dataFolder) {
    // checkNames is asked first for the files each glyph needs, then each one is written, so every
    // name in the list becomes whole.
    for (const auto& check : checkNames(names, dataFolder)) {
        for (const auto& glyph : check.glyphs) std::ofstream(glyph.neededFile()) << "png";
    }
}

// The first six names get every file; the two added names lack one each, so 6 of 8 (75.0 %) are
// whole and the bar of 75.0 passes. The name with the hieroglyph is the one with a gap.
TEST_F(GlyphCheck, CountsTheNamesEachWayThePluginDrawsThemHere) {
    const std::vector<std::string> names{
        "Ali",
        "\u0639\u0644\u064A",        // Arabic
        "\u05E9\u05DC\u05D5\u05DD",  // Hebrew
        "\U0001F1EF\U0001F1F5",      // a flag the fonts box: kept on its glyph files
        "Zoe\u0308",                 // a combining mark
        "\u3055\u304F\u3089",
    };
    giveEveryFile(names, data.path());
    auto withMissing = names;
    withMissing.push_back("Bj\u00F6rn");   // ö has no file; the font sets it
    withMissing.push_back("A\U00013000");  // neither a file nor a font has the hieroglyph

    CheckOptions options{data.path(), withMissing, {}, 75.0, fixedFonts({{kNotoSansArabic}, {kDejaVuSans}})};
    std::ostringstream out;
    // A name set as text still counts as whole when its glyph files are all there.
    EXPECT_EQ(runCheck(options, out), 0) << "--at-least still counts glyph files drawn whole";
    const auto text = out.str();
    EXPECT_NE(
        text.find("\n6 of 8 names (75.0 %) drawn whole.\n"
                  "On this machine the plugin draws 4 names from glyph files and sets 4 as text; 1 with "
                  "gaps (a character drawn neither way).\n"),
        std::string::npos)
        << text;
    EXPECT_NE(
        text.find("\n  Glyph images stand apart, one a character, left to right: the plugin sets the names "
                  "that read right only as text whole, by itself, where this machine's fonts have them "
                  "(\"Veltrona allglyphs\" keeps them on glyph images).\n"),
        std::string::npos)
        << text;
    // Names drawn plainly from glyph files get no note after them.
    EXPECT_NE(text.find("\nAli\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n\u3055\u304F\u3089\n"), std::string::npos) << text;
}

// ---- Each name's note: how the plugin draws it on this machine, and why.

enum class Files { All, NoneForNonAscii };

// One name, the fonts and settings.txt choice around it, and the note expected after it.
struct WayCase {
    const char* label;
    std::string name;
    std::vector<FontSource> fonts;  // none: no font opens
    const char* choice;             // the names= line of settings.txt, or "" for none
    // Which glyph files are written before check runs.
    Files files;
    std::string note;  // after the name, on its line

    friend void PrintTo(const WayCase& c, std::ostream* os) { *os << c.label; }
};

class NameWayNote : public GlyphCheck, public testing::WithParamInterface<WayCase> {};

// NoneForNonAscii writes only the files of "Bjrn", so any other character in the name lacks its
// file.
TEST_P(NameWayNote, SaysHowThePluginDrawsIt) {
    const auto& c = GetParam();
    if (c.files == Files::All) {
        giveEveryFile({c.name}, data.path());
    } else {
        giveEveryFile({"Bjrn"}, data.path());
    }
    // settings.txt is written only when the case names a choice, with its folder made first.
    if (*c.choice != '\0') {
        std::filesystem::create_directories(settingsFile(data.path()).parent_path());
        std::ofstream(settingsFile(data.path())) << "names=" << c.choice << "\n";
    }
    CheckOptions options{data.path(), {c.name}, {}, {}, fixedFonts(c.fonts)};
    std::ostringstream out;
    runCheck(options, out);
    // The name and note must fill a whole line; an empty note means the bare name.
    EXPECT_NE(out.str().find("\n" + c.name + c.note + "\n"), std::string::npos) << out.str();
}

const std::vector<FontSource> kDejaVu{{kDejaVuSans}};
const std::vector<FontSource> kArabicOnly{{kNotoSansArabic}};

// A right-to-left name is set as text only when a font here has its letters; otherwise it stays on
// glyph files and the note lists what the fonts lack. A missing file that no font has either gets
// no note, and "text" still keeps glyph files that draw what the fonts lack.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameWayNote,
    testing::Values(
        WayCase{"plain", "Ali", kDejaVu, "", Files::All, ""},
        WayCase{"right_to_left_set", "\u0639\u0644\u064A", kArabicOnly, "", Files::All,
                "  (set as text: right to left)"},
        WayCase{"right_to_left_without_its_font", "\u05E9\u05DC", kArabicOnly, "", Files::All,
                "  (reads right only as text: right to left; drawn from glyph files: no font here has \u05E9 "
                "U+05E9, \u05DC U+05DC)"},
        WayCase{
            "no_font_at_all",
            "\u05E9\u05DC",
            {},
            "",
            Files::All,
            "  (reads right only as text: right to left; drawn from glyph files: no font here to set it)"},
        WayCase{"missing_file_the_font_has", "Bj\u00F6rn", kDejaVu, "", Files::NoneForNonAscii,
                "  (set as text: glyph files missing)"},
        // Set as text it would show a box where the row shows a gap: nothing gained.
        WayCase{"missing_file_no_font_has", "Bj\U00013000rn", kArabicOnly, "", Files::NoneForNonAscii, ""},
        WayCase{"every_name_from_glyph_files", "\u0639\u0644\u064A", kArabicOnly, "allglyphs", Files::All,
                "  (reads right only as text: right to left; drawn from glyph files, as allglyphs asks)"},
        WayCase{"every_name_as_text", "Ali", kDejaVu, "text", Files::All, "  (set as text)"},
        WayCase{"as_text_with_a_box", "Ali\U00013000", kDejaVu, "text", Files::NoneForNonAscii,
                "  (set as text; no font here has \U00013000 U+13000)"},
        // Even with every name as text, a box where a glyph file draws is worse: the worker
        // keeps the glyph files.
        WayCase{"as_text_keeps_a_file_the_fonts_lack", "Ali\U00013000", kDejaVu, "text", Files::All,
                "  (drawn from glyph files: no font here has \U00013000 U+13000)"}),
    [](const testing::TestParamInfo<WayCase>& info) { return info.param.label; });

// A lobby whose glyph files draw every name opens no font, as the plugin starts no worker.
TEST_F(GlyphCheck, OpensNoFontForPlainNames) {
    // Every file these names need is written, so no name needs text and no font should be opened.
    const std::vector<std::string> names{"Ali", "\u3055\u304F\u3089", "\u00C9lise"};
    giveEveryFile(names, data.path());
    int opened = 0;
    CheckOptions options{data.path(), names, {}, {}, fixedFonts({{kDejaVuSans}}, &opened)};
    std::ostringstream out;
    EXPECT_EQ(runCheck(options, out), 0);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(out.str().find("Fonts for names"), std::string::npos) << out.str();
}

// ---- The build line check ends with.

// The words of a command line as a shell splits them: double-quoted stretches kept whole.
std::vector<std::string> shellWords(const std::string& line) {
    // Only double quotes are handled: they toggle quoting and are dropped, and "" alone still
    // yields an empty word. Single quotes and backslashes stay as they are.
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

// argv points into args, which lives for the whole call. Standard output comes first, then
// standard error.
int runCommand(std::vector<std::string> args, std::string& output) {
    std::vector<const char*> argv;
    for (const auto& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCli(static_cast<int>(argv.size()), argv.data(), out, err, false);
    output = out.str() + err.str();
    return status;
}

// Run as printed (with this machine's fonts named, not the default chain's), the line draws
// exactly what was missing: nothing is missing after, and what was there is left alone.
TEST(CheckBuildLine, DrawsExactlyWhatIsMissing) {
    // The space in the folder name tests the quoting of the printed line; the player's own 65.png
    // must come through the build unchanged.
    ScratchFolder root;
    const auto data = root.path() / "Tessarin data";
    std::filesystem::create_directories(glyphFolder(data));
    std::ofstream(glyphFolder(data) / "65.png") << "an A of the player's own";
    std::ofstream(root.path() / "lobby.txt") << "A\u3042\n\u0416\u0105\n\u2764\uFE0FA\n"
                                                "\U0001F468\u200D\U0001F469\n";

    std::string output;
    const std::string names = (root.path() / "lobby.txt").string();
    ASSERT_EQ(runCommand({"veltrona-glyphs", "check", "-d", data.string(), "--names", names}, output), 1);
    // size() - 2 skips the final newline, so rfind finds the one before the last line.
    const auto lastLine = output.substr(output.rfind('\n', output.size() - 2) + 1);
    // Characters are sorted and neighbours merge into ranges: U+1F468 and U+1F469 become one
    // range.
    EXPECT_EQ(lastLine, "veltrona-glyphs build --data \"" + data.string() +
                            "\" --missing --chars U+0105,U+0416,U+2764,U+3042,U+1F468-U+1F469\n")
        << output;
    // Neither the joiner nor the selector has a file to miss.
    EXPECT_EQ(output.find("U+200D"), std::string::npos) << output;
    EXPECT_EQ(output.find("U+FE0F"), std::string::npos) << output;

    // The trailing newline is cut before splitting; the fonts are appended because the printed
    // line names none.
    auto build = shellWords(lastLine.substr(0, lastLine.size() - 1));
    for (const char* font : {"-f", kNotoSansCjk, "--fallback", kDejaVuSans, "--fallback", kNotoColorEmoji})
        build.push_back(font);
    ASSERT_EQ(runCommand(build, output), 0) << output;
    // Six files: one for each code the line lists, the range counting two.
    EXPECT_NE(output.find("Wrote 6 glyph images"), std::string::npos) << output;

    // Run again, check finds nothing missing and returns 0.
    ASSERT_EQ(runCommand({"veltrona-glyphs", "check", "-d", data.string(), "--names", names}, output), 0)
        << output;
    EXPECT_NE(output.find("all present"), std::string::npos) << output;
    std::ifstream own(glyphFolder(data) / "65.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(own), {}), "an A of the player's own");
}

// One build-line case: data folder, missing characters, whether a names file exists, and the exact
// line expected.
struct LineCase {
    const char* label;
    std::string dataFolder;
    std::vector<CodePoint> characters;
    bool fromNamesFile;
    std::string line;

    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.label; }
};

class BuildLine : public testing::TestWithParam<LineCase> {};

TEST_P(BuildLine, IsOneArgumentAPathAndExact) {
    const auto& c = GetParam();
    std::optional<std::filesystem::path> namesFile;
    if (c.fromNamesFile) namesFile = "lobby.txt";
    EXPECT_EQ(buildLineFor(c.dataFolder, c.characters, namesFile), c.line);
}

// Codes two apart never merge into a range, so 1000 of them keep the list long: 0x4E00, 0x4E02,
// and so on.
std::vector<CodePoint> everyOther(CodePoint first, std::size_t count) {
    std::vector<CodePoint> characters;
    for (std::size_t i = 0; i < count; ++i) characters.push_back(first + 2 * static_cast<CodePoint>(i));
    return characters;
}

// 0x41 to 0x43 are consecutive and print as the single range U+0041-U+0043.
INSTANTIATE_TEST_SUITE_P(
    Lines, BuildLine,
    testing::Values(
        LineCase{"runs_as_ranges",
                 "data",
                 {0x41, 0x42, 0x43, 0x3042, 0x1F525},
                 false,
                 "veltrona-glyphs build --data \"data\" --missing --chars U+0041-U+0043,U+3042,U+1F525"},
        LineCase{"space_in_path",
                 "my data",
                 {0x41},
                 false,
                 "veltrona-glyphs build --data \"my data\" --missing --chars U+0041"},
        // Too long for a Windows console: the names file draws the same, with --missing.
        LineCase{"long_list_from_a_names_file", "data", everyOther(0x4E00, 1000), true,
                 "veltrona-glyphs build --data \"data\" --missing --names \"lobby.txt\""}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.label; });

#if !defined(_WIN32)
// A dollar sign calls for single quotes, and the apostrophe inside is written as '\''.
INSTANTIATE_TEST_SUITE_P(PosixShells, BuildLine,
                         testing::Values(LineCase{
                             "dollar_in_path",
                             "$HOME's data",
                             {0x41},
                             false,
                             "veltrona-glyphs build --data '$HOME'\\''s data' --missing --chars U+0041"}),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.label; });
#endif

// One command: its arguments, the exit status expected and text that must appear in either stream.
struct CommandCase {
    const char* label;
    std::vector<std::string> args;  // "{data}" stands for the data folder
    int status;
    const char* shows;  // in standard output or error

    friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.label; }
};

class GlyphCommands : public GlyphCheck, public testing::WithParamInterface<CommandCase> {};

// Every case sees the same files: a two-line names file, a UTF-16 file and, off Windows, a named
// pipe.
TEST_P(GlyphCommands, ExitWithTheirStatus) {
    const auto& c = GetParam();
    std::ofstream(data.path() / "names.txt") << "A\n\xE3\x81\x82\n";
    // The length is given because the bytes hold NULs; built from the pointer alone the string
    // would stop at the first one.
    std::ofstream(data.path() / "notepad.txt", std::ios::binary) << std::string(
        "\xFF\xFE"
        "A\0\n\0",
        6);
#if !defined(_WIN32)
    // The pipe has no writer, so opening it would block; the cases expect it refused first.
    ASSERT_EQ(mkfifo((data.path() / "pipe.txt").c_str(), 0600), 0);
#endif
    std::vector<std::string> args{"veltrona-glyphs"};
    for (auto arg : c.args) {
        // Only the first "{data}" in an argument is replaced; 6 is the token's length.
        if (auto at = arg.find("{data}"); at != std::string::npos) arg.replace(at, 6, data.path().string());
        args.push_back(arg);
    }
    std::vector<const char*> argv;
    for (const auto& arg : args) argv.push_back(arg.c_str());

    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runCli(static_cast<int>(argv.size()), argv.data(), out, err, false), c.status)
        << out.str() << err.str();
    std::string shows = c.shows;
    // Here every occurrence is replaced; a path does not hold the token, so resuming at the same
    // place ends.
    for (auto at = shows.find("{data}"); at != std::string::npos; at = shows.find("{data}", at))
        shows.replace(at, 6, data.path().string());
    // Standard output and error are searched together, as messages may go to either.
    EXPECT_NE((out.str() + err.str()).find(shows), std::string::npos) << out.str() << err.str();
}

// Status 0 is success, 1 a result with gaps (missing files, a font that cannot be opened), and 2 a
// usage error refused before any work.
INSTANTIATE_TEST_SUITE_P(
    Commands, GlyphCommands,
    testing::Values(
        CommandCase{"check_missing_file",
                    {"check", "-d", "{data}", "A\xE3\x81\x82"},
                    1,
                    "\xE3\x81\x82 U+3042  MISSING"},
        CommandCase{"check_all_present", {"check", "--data", "{data}", "AAA"}, 0, "all present"},
        CommandCase{
            "check_names_file", {"check", "-d", "{data}", "--names", "{data}/names.txt"}, 1, "1 missing"},
        CommandCase{"check_without_names", {"check", "-d", "{data}"}, 2, "give names"},
        CommandCase{"check_without_data_folder", {"check", "A"}, 2, "--data"},
        CommandCase{"check_data_folder_absent", {"check", "-d", "{data}/absent", "A"}, 2, "absent"},
        CommandCase{"check_data_folder_a_file",
                    {"check", "-d", "{data}/names.txt", "A"},
                    2,
                    "Directory is actually a file: {data}/names.txt"},
        // check reads a names file as build does, and refuses what build refuses.
        CommandCase{"check_names_file_utf16",
                    {"check", "-d", "{data}", "--names", "{data}/notepad.txt"},
                    2,
                    "veltrona-glyphs check: names file '{data}/notepad.txt' is UTF-16"},
        CommandCase{"build_names_file_utf16",
                    {"build", "-d", "{data}", "-f", kNotoSansCjk, "--names", "{data}/notepad.txt"},
                    2,
                    "veltrona-glyphs build: names file '{data}/notepad.txt' is UTF-16"},
        CommandCase{"build_data_folder_a_file",
                    {"build", "-d", "{data}/names.txt", "-c", "U+41"},
                    2,
                    "Directory is actually a file: {data}/names.txt"},
        CommandCase{"build_unknown_set", {"build", "-d", "{data}", "--set", "klingon"}, 2, "klingon"},
        CommandCase{"build_bad_code_point", {"build", "-d", "{data}", "--chars", "U+ZZ"}, 2, "U+ZZ"},
        CommandCase{"build_missing_font",
                    {"build", "-d", "{data}", "-f", "{data}/none.ttf", "-c", "U+41"},
                    1,
                    "none.ttf"},
        CommandCase{"build_font_a_folder",
                    {"build", "-d", "{data}", "-f", "{data}", "-c", "U+41"},
                    2,
                    "veltrona-glyphs build: font '{data}' is a folder, not a font file"},
        CommandCase{"build_missing_face",
                    {"build", "-d", "{data}", "-f", kNotoSansCjk, "--face", "99", "-c", "U+41"},
                    2,
                    "numbered 0 to 9; there is no face 99"},
        // Windows' command line keeps the quote after a path's last backslash, and with it
        // the arguments up to the next quote.
        CommandCase{"check_data_folder_took_in_the_names",
                    {"check", "--data", "{data}\" --names C:\\x\\lobby.txt"},
                    2,
                    "--data: \"{data}\\\" took in the arguments after it (--names C:\\x\\lobby.txt): a backslash "
                    "before the closing quote escapes it: drop the last \\ (write \"{data}\")"},
        CommandCase{"build_names_file_took_in_an_option",
                    {"build", "-d", "{data}", "--names", "{data}/names.txt\" -j 2"},
                    2,
                    "took in the arguments after it (-j 2): a backslash before the closing quote escapes it"},
        CommandCase{"text_output_folder_ends_in_a_quote",
                    {"text", "A", "B", "-o", "{data}/pictures\""},
                    2,
                    "ends in a quote: a backslash before the closing quote escapes it: drop the last \\ "},
        CommandCase{"build_writes",
                    {"build", "-d", "{data}", "-f", kNotoSansCjk, "-s", "ascii", "-c", "U+3042"},
                    0,
                    "Wrote 96"}));

// Where a face number can be that large (not on Windows, whose long has 32 bits, so that
// the command line refuses it as it is read). FreeType would read it as face 1.
#if LONG_MAX > 2147483647L
INSTANTIATE_TEST_SUITE_P(Longs, GlyphCommands,
                         testing::Values(CommandCase{"build_face_past_31_bits",
                                                     {"build", "-d", "{data}", "-f", kNotoSansCjk, "--face",
                                                      "2147483649", "-c", "U+41"},
                                                     2,
                                                     "numbered 0 to 9; there is no face 2147483649"}));
#endif

#if !defined(_WIN32)
// Opening a named pipe would wait for a writer: it is refused before.
INSTANTIATE_TEST_SUITE_P(
    SpecialFiles, GlyphCommands,
    testing::Values(CommandCase{
        "build_names_file_a_named_pipe",
        {"build", "-d", "{data}", "--names", "{data}/pipe.txt"},
        2,
        "veltrona-glyphs build: names file '{data}/pipe.txt' is a named pipe, not a regular file"}));
#endif

}  // namespace
