// Which names glyph files draw as their players read them, and which go to the text engine.

#include "cell_reading.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "default_ignorable.h"
#include "name_layout.h"
#include "text_chain.h"
#include "utf8.h"

namespace {

struct ReadingCase {
    const char* label;
    std::string name;
    bool cellsRight;

    friend void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.label; }
};

class CellReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(CellReading, SendsOnlyWhatCellsCannotDrawToText) {
    EXPECT_EQ(cellsReadRight(GetParam().name), GetParam().cellsRight);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CellReading,
    testing::Values(
        // Plain names of every script glyph files draw right.
        ReadingCase{"ascii", "Player One", true}, ReadingCase{"precomposed_accents", "Zoë Dvořák", true},
        ReadingCase{"greek", "Ελένη", true}, ReadingCase{"cyrillic", "Ваня", true},
        ReadingCase{"kana_and_kanji", "たなか太郎", true}, ReadingCase{"hangul", "김민수", true},
        ReadingCase{"decorated_letters", "𝓐𝓵𝓮𝔁★", true}, ReadingCase{"single_emoji", "🐱Sora🚀", true},
        ReadingCase{"heart_with_emoji_selector", "❤️Kai", true},
        ReadingCase{"invisible_fillers", "\u3164\u3164", true},
        ReadingCase{"braille_blank", "\u2800\u2800", true}, ReadingCase{"empty", "", true},
        ReadingCase{"digits_and_brackets", "[ABC] 12 (x)", true},
        // Marks that take no room leave the name as it was.
        ReadingCase{"trailing_rtl_mark", "Ali\u200F", true}, ReadingCase{"soft_hyphen", "Jo\u00ADhn", true},
        ReadingCase{"joiner_at_the_end", "Kai\u200D", true},
        // Right to left, or moved by an override.
        ReadingCase{"hebrew", "שלום", false}, ReadingCase{"arabic", "علي", false},
        ReadingCase{"arabic_in_latin", "Ali علي 12", false}, ReadingCase{"persian", "سارا", false},
        ReadingCase{"right_to_left_override", "\u202Eabc", false},
        // A digit after a right-to-left mark moves before the space between them.
        ReadingCase{"rtl_mark_before_digits", "Ali\u200F 7", false},
        // Joined, reordered or stacked letters.
        ReadingCase{"devanagari", "राहुल", false}, ReadingCase{"tamil", "கார்த்திக்", false},
        ReadingCase{"thai", "สมชาย", false}, ReadingCase{"khmer", "សុខា", false},
        ReadingCase{"mongolian", "ᠮᠣᠩᠭᠣᠯ", false}, ReadingCase{"tibetan", "བོད", false},
        ReadingCase{"conjoining_jamo", "\u1100\u1161", false},
        // Combining marks, typed apart from their letter.
        ReadingCase{"decomposed_acute", "Jose\u0301", false}, ReadingCase{"decomposed_caron", "S\u030Ckoda", false},
        ReadingCase{"kaomoji_with_marks", "(ง'̀-'́)ง", false}, ReadingCase{"zalgo", "Z\u0351\u0352a", false},
        // Emoji sequences.
        ReadingCase{"flag", "🇯🇵 Taro", false}, ReadingCase{"skin_tone", "👍🏽", false},
        ReadingCase{"family", "👨\u200D👩\u200D👧", false}, ReadingCase{"rainbow_flag", "🏳️\u200D🌈", false},
        ReadingCase{"keycap", "1️⃣", false}, ReadingCase{"tag_flag", "🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", false}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return info.param.label; });

// The line agrees with the engine: where cells read right, the engine too sets each character
// that takes room as a cluster of its own, in the order typed.
TEST(CellReading, AgreesWithTheEngineOnNamesItKeepsOnGlyphFiles) {
    auto& fonts = sharedChain();
    fonts.setSize(48);
    for (const std::string name : {"Player One", "Zoë Dvořák", "Ελένη", "Ваня", "たなか太郎", "김민수", "🐱Sora🚀",
                                   "[ABC] 12 (x)"}) {
        ASSERT_TRUE(cellsReadRight(name)) << name;
        std::size_t error = 0;
        const auto text = utf8::decode(name, error).value();
        std::vector<std::uint32_t> drawn;
        for (std::uint32_t i = 0; i < text.size(); ++i) {
            if (!isDefaultIgnorable(text[i])) drawn.push_back(i);
        }
        const auto laid = layoutName(fonts, name, 1 << 30);
        std::vector<std::uint32_t> clusters;
        for (const auto& glyph : laid.glyphs) clusters.push_back(glyph.cluster);
        EXPECT_EQ(clusters, drawn) << name;
    }
}

}  // namespace
