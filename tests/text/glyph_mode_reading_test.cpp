#include "glyph_mode_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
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
    GlyphModeFault fault;

    friend void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.label; }
};

class GlyphModeReading : public testing::TestWithParam<ReadingCase> {};

// Which names glyph files draw as their players read them, and which go to the text engine.
TEST_P(GlyphModeReading, NamesWhatComesApartOneCellACharacter) {
    EXPECT_EQ(glyphModeFault(GetParam().name), GetParam().fault);
}

using enum GlyphModeFault;

INSTANTIATE_TEST_SUITE_P(
    Names, GlyphModeReading,
    testing::Values(
        ReadingCase{"latin", "Kai_99", none}, ReadingCase{"precomposed_accent", "Zo\u00EB", none},
        ReadingCase{"japanese", "さくら太郎", none}, ReadingCase{"hangul_syllables", "김민준", none},
        ReadingCase{"thai_without_marks", "สมชาย", none},
        ReadingCase{"devanagari_without_signs", "नमन", none},
        ReadingCase{"arabic_indic_digits", "Ali \u0661\u0662", none},
        ReadingCase{"emoji_alone", "Kai\U0001F525", none},
        // A joiner between letters changes nothing where nothing joins.
        ReadingCase{"joiner_between_latin_letters", "a\u200Db", none},
        ReadingCase{"malformed_bytes", "A\xFF\xC1", none},
        ReadingCase{"greek", "Ελένη", none}, ReadingCase{"cyrillic", "Ваня", none},
        ReadingCase{"decorated_letters", "𝓐𝓵𝓮𝔁★", none},
        ReadingCase{"invisible_fillers", "\u3164\u115F\u1160\uFFA0", none},
        ReadingCase{"braille_blank", "\u2800\u2800", none}, ReadingCase{"empty", "", none},
        ReadingCase{"digits_and_brackets", "[ABC] 12 (x)", none},
        // Marks that take no room leave the name as it was.
        ReadingCase{"trailing_rtl_mark", "Ali\u200F", none}, ReadingCase{"soft_hyphen", "Jo\u00ADhn", none},
        ReadingCase{"joiner_at_the_end", "Kai\u200D", none},
        // Rule L1 puts spaces at the end back at the paragraph's level, where the embedding
        // before them moves nothing.
        ReadingCase{"space_after_an_unclosed_embedding", "Kai\u202B ", none},
        ReadingCase{"arabic", "\u0639\u0644\u064A", rightToLeft},
        ReadingCase{"hebrew", "\u05E9\u05DC\u05D5\u05DD", rightToLeft},
        ReadingCase{"arabic_after_latin", "Ali علي 12", rightToLeft},
        // A digit after a right-to-left mark moves before the space between them.
        ReadingCase{"rtl_mark_before_digits", "Ali\u200F 7", reordered},
        ReadingCase{"right_to_left_override", "\u202Eabc", reordered},
        ReadingCase{"conjoining_jamo", "\u1100\u1161", joinedLetters},
        ReadingCase{"syriac", "\u0710\u0712", rightToLeft},
        ReadingCase{"thaana", "\u078B\u07A8", rightToLeft}, ReadingCase{"nko", "\u07CA\u07CB", rightToLeft},
        ReadingCase{"mongolian_joins_left_to_right", "\u182E\u1823", joinedLetters},
        ReadingCase{"decomposed_accent", "Zoe\u0308", combiningMark},
        ReadingCase{"devanagari_conjunct", "\u0928\u092E\u0938\u094D\u0924\u0947", combiningMark},
        ReadingCase{"thai_tone_mark", "\u0E28\u0E31\u0E01\u0E14\u0E34\u0E4C", combiningMark},
        ReadingCase{"keycap", "1\uFE0F\u20E3", colourSymbol},
        ReadingCase{"tibetan_vowel_sign", "བོད", combiningMark}, ReadingCase{"khmer_vowel_sign", "សុខា", combiningMark},
        ReadingCase{"kaomoji_with_marks", "(ง'̀-'́)ง", combiningMark},
        ReadingCase{"flag", "\U0001F1EF\U0001F1F5", flag},
        ReadingCase{"england_tag_flag",
                    "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", flag},
        ReadingCase{"skin_tone", "\U0001F44D\U0001F3FD", skinTone},
        ReadingCase{"family", "\U0001F468\u200D\U0001F469\u200D\U0001F467", joinedEmoji},
        ReadingCase{"joined_emoji_after_a_selected_emoji", "\U0001F468\uFE0F\u200D\U0001F4BB", joinedEmoji},
        // U+FE0F asks for colour that a text symbol's glyph file, in the name's colour, lacks.
        ReadingCase{"heart_in_colour", "\u2764\uFE0FKai", colourSymbol},
        ReadingCase{"heart_on_fire", "\u2764\uFE0F\u200D\U0001F525", colourSymbol},
        ReadingCase{"rainbow_flag", "🏳️\u200D🌈", colourSymbol},
        ReadingCase{"heart_as_text", "\u2764Kai\u2660\u2714\u2122", none},
        ReadingCase{"emoji_with_its_own_selector", "\U0001F600\uFE0FKai", none},
        // The first fault in name order is the one named.
        ReadingCase{"first_fault_named", "\U0001F1EF\U0001F1F5\u05E9", flag}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return info.param.label; });

// The line agrees with the engine: where glyph files read right, the engine too sets each
// character that takes room as a cluster of its own, in the order typed.
TEST(GlyphModeReading, AgreesWithTheEngineOnNamesKeptOnGlyphFiles) {
    auto& fonts = sharedChain();
    fonts.setSize(48);
    for (const std::string name : {"Player One", "Zoë Dvořák", "Ελένη", "Ваня", "たなか太郎", "김민수", "🐱Sora🚀",
                                   "[ABC] 12 (x)", "สมชาย", "नमन", "Ali \u0661\u0662"}) {
        ASSERT_EQ(glyphModeFault(name), GlyphModeFault::none) << name;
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
