// A chain is refused whole, naming the font, when one of its fonts cannot be used.

#include "text_fonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "debian_fonts.h"
#include "name_image.h"
#include "name_layout.h"
#include "scratch_folder.h"
#include "text_error.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace {

struct RefusedChainCase {
    const char* label;
    std::string content;  // of the file given as a font; empty: no file at all
    const char* says;

    friend void PrintTo(const RefusedChainCase& c, std::ostream* os) { *os << c.label; }
};

class RefusedChain : public testing::TestWithParam<RefusedChainCase> {};

TEST_P(RefusedChain, NamesTheFont) {
    const ScratchFolder folder;
    const auto font = folder.path() / "font.ttf";
    if (!GetParam().content.empty()) std::ofstream(font, std::ios::binary) << GetParam().content;
    try {
        TextFonts fonts({{kDejaVuSans, 0}, {font, 0}});
        ADD_FAILURE() << "opened " << font;
    } catch (const TextError& e) {
        EXPECT_NE(std::string(e.what()).find("font.ttf"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, RefusedChain,
                         testing::Values(RefusedChainCase{"missing", "", "cannot be read"},
                                         RefusedChainCase{"not_a_font", "plain text", "not a font"}),
                         [](const testing::TestParamInfo<RefusedChainCase>& info) {
                             return std::string(info.param.label);
                         });

TEST(TextFonts, AnEmptyChainIsRefused) { EXPECT_THROW(TextFonts({}), TextError); }

// A font file changed on disk while names are set with it (an update, an antivirus, a cloud
// sync): the chain read it whole, so the names set after are those set before, where a mapped
// font emptied under FreeType took the process down with SIGBUS.
struct ChangedFontCase {
    const char* label;
    void (*change)(const std::filesystem::path& font);
};

class FontChangedOnDisk : public testing::TestWithParam<ChangedFontCase> {};

TEST_P(FontChangedOnDisk, SetsNamesAsBefore) {
    const ScratchFolder folder;
    const auto font = folder.path() / "my.ttf";
    std::filesystem::copy_file(kDejaVuSans, font);
    TextFonts fonts({{font, 0}});
    // Every glyph is shaped and drawn only after the change, from every part of the file.
    const std::string name = "Zo\u00EB \u0416\u03A9 \u2603 The quick brown fox";
    const NameRoom room{57, 40, 2000};
    GetParam().change(font);
    const auto after = setName(fonts, name, room);
    TextFonts unchanged({{kDejaVuSans, 0}});
    const auto before = setName(unchanged, name, room);
    EXPECT_EQ(after.image.width, before.image.width);
    EXPECT_EQ(after.image.height, before.image.height);
    EXPECT_TRUE(after.image.rgba == before.image.rgba);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, FontChangedOnDisk,
    testing::Values(
        ChangedFontCase{"truncated", [](const std::filesystem::path& font) { std::filesystem::resize_file(font, 0); }},
        ChangedFontCase{"overwritten_in_place",
                        [](const std::filesystem::path& font) {
                            // Written through the same file, as an updater that does not replace it would.
                            std::ifstream other(kNotoSansCjk, std::ios::binary);
                            std::fstream out(font, std::ios::binary | std::ios::in | std::ios::out);
                            out << other.rdbuf();
                        }},
        ChangedFontCase{"removed", [](const std::filesystem::path& font) { std::filesystem::remove(font); }}),
    [](const testing::TestParamInfo<ChangedFontCase>& info) { return std::string(info.param.label); });

#if !defined(_WIN32)
// Opened at the worker's start, a font swapped for a named pipe is refused at once rather than
// waited on for ever, which held unload with it.
TEST(TextFonts, ANamedPipeForAFontIsRefusedAtOnce) {
    const ScratchFolder folder;
    const auto font = folder.path() / "my.ttf";
    ASSERT_EQ(::mkfifo(font.c_str(), 0600), 0);
    try {
        TextFonts fonts({{font, 0}});
        ADD_FAILURE() << "opened " << font;
    } catch (const TextError& e) {
        EXPECT_NE(std::string(e.what()).find("a named pipe, not a regular file"), std::string::npos) << e.what();
    }
}
#endif

// A face number the file does not have is refused, naming the faces it has: FreeType would
// read 65536 as face 0 and open it without a word.
struct FaceCase {
    long face;
    bool opens;
};

class FaceNumber : public testing::TestWithParam<FaceCase> {};

TEST_P(FaceNumber, IsOneTheFileHas) {
    const FontSource source{kNotoSansCjk, GetParam().face};
    if (GetParam().opens) {
        EXPECT_NO_THROW(TextFonts({source}));
        return;
    }
    try {
        TextFonts fonts({source});
        ADD_FAILURE() << "opened face " << GetParam().face;
    } catch (const TextError& e) {
        const std::string said = e.what();
        EXPECT_NE(said.find("faces, numbered 0 to "), std::string::npos) << said;
        EXPECT_NE(said.find("; there is no face " + std::to_string(GetParam().face)), std::string::npos)
            << said;
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceNumber,
                         testing::Values(FaceCase{0, true}, FaceCase{1, true}, FaceCase{-1, false},
                                         FaceCase{99, false}, FaceCase{65536, false}),
                         [](const testing::TestParamInfo<FaceCase>& info) {
                             return info.param.face < 0 ? std::string("minus_one")
                                                        : "face_" + std::to_string(info.param.face);
                         });

// After the chain, the machine's fonts: each set of characters is asked for once, a font file
// is opened once however many characters it serves, and what it sets is drawn with it.
class SystemFallback : public testing::Test {
protected:
    static constexpr char kSinhala[] = "/usr/share/fonts/truetype/noto/NotoSansSinhala-Regular.ttf";

    SystemFallback() {
        fonts.setSystemFonts(
            [this](std::span<const char32_t> chars, std::vector<std::string>&) -> std::optional<FontSource> {
                ++asked;
                if (chars.empty() || chars.front() < 0x0D80 || chars.front() > 0x0DFF) return std::nullopt;
                return FontSource{kSinhala, 0};
            });
    }

    TextFonts fonts{{{kNotoSansCjk, 0}}};
    int asked = 0;
};

TEST_F(SystemFallback, AddsTheFontOnceForWhatTheChainLacks) {
    fonts.setSize(48);
    const char32_t ka[] = {0x0D9A};
    const char32_t a[] = {0x0D85};
    const auto first = fonts.systemFontFor(ka);
    ASSERT_EQ(first, std::optional<std::size_t>{1});
    EXPECT_EQ(fonts.systemFontFor(ka), first);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(fonts.systemFontFor(a), first);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(fonts.size(), 2u);
    // Sized as the chain is, for shaping and drawing.
    EXPECT_EQ(fonts.at(1).face->size->metrics.y_ppem, 48);
}

TEST_F(SystemFallback, NothingWhereTheSystemHasNothing) {
    const char32_t unassigned[] = {0x0378};
    EXPECT_FALSE(fonts.systemFontFor(unassigned));
    EXPECT_FALSE(fonts.systemFontFor(unassigned));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(fonts.size(), 1u);
}

TEST_F(SystemFallback, ANameSetsWithTheFoundFont) {
    fonts.setSize(48);
    const auto laid = layoutName(fonts, "Ann \u0DC3\u0DD2\u0D82\u0DC4\u0DBD", 1 << 30);
    bool sinhala = false;
    for (const auto& glyph : laid.glyphs) {
        EXPECT_NE(glyph.glyph, 0u);
        sinhala = sinhala || glyph.font == 1;
    }
    EXPECT_TRUE(sinhala);
}

// What goes wrong with the system's fonts is said once, however many characters meet it,
// and the name is set without them.
struct SystemProblemCase {
    const char* label;
    // The system's answer, given a file that is not a font.
    std::optional<FontSource> (*answer)(const std::filesystem::path& notAFont);
    const char* says;

    friend void PrintTo(const SystemProblemCase& c, std::ostream* os) { *os << c.label; }
};

class SystemFallbackProblem : public testing::TestWithParam<SystemProblemCase> {};

TEST_P(SystemFallbackProblem, IsSaidOnce) {
    const ScratchFolder folder;
    const auto notAFont = folder.path() / "broken.ttf";
    std::ofstream(notAFont, std::ios::binary) << "plain text";
    TextFonts fonts({{kNotoSansCjk, 0}});
    fonts.setSystemFonts(
        [&](std::span<const char32_t>, std::vector<std::string>&) { return GetParam().answer(notAFont); });
    const char32_t ka[] = {0x0D9A};
    const char32_t a[] = {0x0D85};
    EXPECT_FALSE(fonts.systemFontFor(ka));
    EXPECT_FALSE(fonts.systemFontFor(a));
    const auto lines = fonts.takeProblems();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(GetParam().says), std::string::npos) << lines[0];
    EXPECT_TRUE(fonts.takeProblems().empty());
    EXPECT_EQ(fonts.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, SystemFallbackProblem,
    testing::Values(SystemProblemCase{"font_will_not_open",
                                      [](const std::filesystem::path& notAFont) -> std::optional<FontSource> {
                                          return FontSource{notAFont, 0};
                                      },
                                      "broken.ttf"},
                    SystemProblemCase{"lookup_fails",
                                      [](const std::filesystem::path&) -> std::optional<FontSource> {
                                          throw std::runtime_error("the index is gone");
                                      },
                                      "the index is gone"}),
    [](const testing::TestParamInfo<SystemProblemCase>& info) { return std::string(info.param.label); });

}  // namespace
