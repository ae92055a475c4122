#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "code_point.h"
#include "default_fonts.h"
#include "font_face.h"
#include "glyph_file.h"
#include "glyph_plan.h"
#include "scratch_folder.h"
#include "system_fallbacks.h"
#include "system_fonts.h"
#include "test_fonts.h"

namespace {

// A chain's fonts are taken where its folder has them, in the chain's order; the others are
// named, and something else under a font's name is no font.
TEST(DefaultFonts, PresentOnesInTheChainsOrderAndTheOthersNamed) {
    ScratchFolder fonts;
    std::ofstream(fonts.path() / "b.ttf") << "b";
    std::ofstream(fonts.path() / "d.ttf") << "d";
    std::filesystem::create_directory(fonts.path() / "c.ttf");
    const DefaultFont chain[] = {
        {"a.ttf", "A Sans"}, {"b.ttf", "B Sans", 2}, {"c.ttf", "C Sans"}, {"d.ttf", "D Sans"}};

    auto choice = findDefaultFonts({fonts.path(), chain});

    std::vector<std::filesystem::path> installed;
    std::vector<long> faces;
    for (const auto& font : choice.installed) {
        installed.push_back(font.path);
        faces.push_back(font.faceIndex);
    }
    EXPECT_EQ(installed,
              (std::vector<std::filesystem::path>{fonts.path() / "b.ttf", fonts.path() / "d.ttf"}));
    EXPECT_EQ(faces, (std::vector<long>{2, 0}));
    std::vector<std::string> missing;
    for (const auto& font : choice.missing) missing.emplace_back(font.name);
    EXPECT_EQ(missing, (std::vector<std::string>{"A Sans", "C Sans"}));
}

// On Windows the default chain is read from %WINDIR%\Fonts. There the suite gets a Windows
// folder whose fonts are Debian's under Windows names, in the Debian chain's order (a CJK
// font first, then Noto Sans and DejaVu Sans, then colour emoji), so that both systems expect
// the same.
class FontChainFolder : public testing::Test {
protected:
#if defined(_WIN32)
    static void SetUpTestSuite() {
        windows = new ScratchFolder;
        const auto fonts = windows->path() / "Fonts";
        std::filesystem::create_directories(fonts);
        std::filesystem::copy_file(kNotoSansCjk, fonts / "YuGothR.ttc");
        std::filesystem::copy_file(kNotoSans, fonts / "malgun.ttf");
        std::filesystem::copy_file(kDejaVuSans, fonts / "seguisym.ttf");
        std::filesystem::copy_file(kNotoColorEmoji, fonts / "seguiemj.ttf");
        _wputenv_s(L"WINDIR", windows->path().c_str());
    }
    static void TearDownTestSuite() {
        delete windows;
        windows = nullptr;
    }
    static inline ScratchFolder* windows = nullptr;
#endif
};

// Which font draws what, as the summary tells: Ł (U+0141) the CJK font lacks, 😀 only a
// colour font draws in colour, and ❤ (U+2764), text by default, both fallbacks have: it
// comes from the text font, wherever the colour font is in the chain.
struct ChainCase {
    const char* label;
    std::vector<std::string> fontArgs;
    std::vector<std::string> shows;

    friend void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.label; }
};

class FontChain : public FontChainFolder, public testing::WithParamInterface<ChainCase> {};

TEST_P(FontChain, DrawsEachCharacterFromTheFontThatHasIt) {
    const auto& c = GetParam();
    ScratchFolder data;
    std::vector<std::string> args = {"veltrona-glyphs",    "build", "-d",
                                     data.path().string(), "-c",    "U+41,U+141,U+1F600,U+2764"};
    args.insert(args.end(), c.fontArgs.begin(), c.fontArgs.end());
    std::vector<const char*> argv;
    for (const auto& arg : args) argv.push_back(arg.c_str());

    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(runCli(static_cast<int>(argv.size()), argv.data(), out, err, false), 0) << err.str();
    for (const auto& line : c.shows) EXPECT_NE(out.str().find(line), std::string::npos) << out.str();
    const bool fontGiven = std::find(c.fontArgs.begin(), c.fontArgs.end(), "--font") != c.fontArgs.end();
    // Whoever drew with the default fonts is told which.
    EXPECT_EQ(err.str().find("drawing with the default fonts in ") != std::string::npos, !fontGiven)
        << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, FontChain,
    testing::Values(ChainCase{"no_font_given_uses_the_default_chain",
                              {},
                              {"Wrote 4", "1 of them from the fallback Noto Sans Regular",
                               "1 of them from the fallback DejaVu Sans",
                               "1 of them from the fallback Noto Color Emoji"}},
                    // A font of one's own means that font alone.
                    ChainCase{
                        "given_font_alone", {"--font", kNotoSansCjk}, {"Wrote 1", "U+0141, U+2764, U+1F600"}},
                    // Given fallbacks replace the default ones, in the given order.
                    ChainCase{"given_fallbacks_in_their_order",
                              {"--fallback", kNotoColorEmoji, "--fallback", kDejaVuSans},
                              {"Wrote 4", "1 of them from the fallback Noto Color Emoji",
                               "2 of them from the fallback DejaVu Sans"}},
                    ChainCase{"given_fallback_replaces_the_defaults",
                              {"--fallback", kNotoColorEmoji},
                              {"Wrote 3", "2 of them from the fallback Noto Color Emoji", "U+0141"}}));

// What the machine has for the characters the chain lacks: one font for both Old Italic
// letters, none for what the chain has, for what draws nothing or for what no font has.
TEST(SystemFallbacks, OneFontForTheCharactersTheChainLacks) {
#if defined(_WIN32)
    ScratchFolder windows;
    const auto fonts = windows.path() / "Fonts";
    std::filesystem::create_directory(fonts);
    std::filesystem::copy_file(kNotoSansOldItalic, fonts / "NotoSansOldItalic-Regular.ttf");
    _wputenv_s(L"WINDIR", windows.path().c_str());
    _wputenv_s(L"LOCALAPPDATA", windows.path().c_str());
#endif
    CharacterRequest request;
    // A, Old Italic A and B, a zero width joiner, the ideographic space, unassigned U+0378.
    request.ranges = {"U+41", "U+10300-U+10301", "U+200D", "U+3000", "U+378"};
    SystemFonts system;

    const auto found = systemFallbacks(request, {{kNotoSans, 0}}, system);

    ASSERT_EQ(found.size(), 1u);
    const FontFace face(found.front());
    EXPECT_TRUE(face.has(0x10300));
    EXPECT_TRUE(face.has(0x10301));
}

#if defined(_WIN32)
// Windows without its own fonts, as Wine and Proton have it: the fonts a player copied into
// C:\Windows\Fonts draw, found as the plugin finds them, and each is named with its path.
class WindowsWithoutTheChain : public testing::Test {
protected:
    WindowsWithoutTheChain() {
        std::filesystem::create_directory(fonts());
        _wputenv_s(L"WINDIR", windows.path().c_str());
        // The user's fonts folder is in the test's hands too.
        _wputenv_s(L"LOCALAPPDATA", windows.path().c_str());
        std::ofstream(data.path() / "lobby.txt") << "Ali\n\xF0\x90\x8C\x80\xF0\x90\x8C\x81\n";
    }

    std::filesystem::path fonts() const { return windows.path() / "Fonts"; }

    int run(std::ostringstream& err) {
        const std::string folder = data.path().string();
        const std::string names = (data.path() / "lobby.txt").string();
        const char* argv[] = {"veltrona-glyphs", "build",   "--data",     folder.c_str(),
                              "--missing",       "--names", names.c_str()};
        std::ostringstream out;
        return runCli(7, argv, out, err, false);
    }

    ScratchFolder windows;
    ScratchFolder data;
};

TEST_F(WindowsWithoutTheChain, TheFontsInTheFontsFolderDrawAndAreNamed) {
    std::filesystem::copy_file(kNotoSans, fonts() / "NotoSans-Regular.ttf");
    std::filesystem::copy_file(kNotoSansOldItalic, fonts() / "NotoSansOldItalic-Regular.ttf");
    std::ostringstream err;

    ASSERT_EQ(run(err), 0) << err.str();

    for (const CodePoint cp :
         {CodePoint{'A'}, CodePoint{'l'}, CodePoint{'i'}, CodePoint{0x10300}, CodePoint{0x10301}})
        EXPECT_TRUE(std::filesystem::is_regular_file(glyphFolder(data.path()) / (glyphJobStem(cp) + ".png")))
            << glyphJobStem(cp);
    EXPECT_NE(err.str().find("drawing with the system's font '" +
                             (fonts() / "NotoSans-Regular.ttf").string() + "'"),
              std::string::npos)
        << err.str();
    EXPECT_NE(
        err.str().find("the system's font '" + (fonts() / "NotoSansOldItalic-Regular.ttf").string() + "'"),
        std::string::npos)
        << err.str();
}

// No font at all: the build says where it looked and names --font.
TEST_F(WindowsWithoutTheChain, NoFontAtAllIsRefusedNamingTheFontOption) {
    std::ostringstream err;

    EXPECT_EQ(run(err), 2);

    EXPECT_NE(err.str().find("none of the default fonts is in '" + fonts().string() +
                             "' (segoeui.ttf, YuGothR.ttc"),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("), and the system has no other font; name a font file with --font"),
              std::string::npos)
        << err.str();
    EXPECT_FALSE(std::filesystem::exists(glyphFolder(data.path())));
}
#endif

}  // namespace
