// A name the fonts set with boxes: whether its row keeps its glyph files instead.

#include "glyphs_or_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct ChoiceCase {
    const char* label;
    std::u32string missing;  // without a glyph file
    bool onlyForMissing;
    std::u32string boxed;  // without a font
    bool glyphFilesBetter;

    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.label; }
};

class GlyphsOrText : public testing::TestWithParam<ChoiceCase> {};

TEST_P(GlyphsOrText, KeepsGlyphFilesOnlyWhereTheyDrawMore) {
    const auto& c = GetParam();
    EXPECT_EQ(glyphFilesDrawBetter(c.missing, c.onlyForMissing, c.boxed), c.glyphFilesBetter);
}

INSTANTIATE_TEST_SUITE_P(
    Names, GlyphsOrText,
    testing::Values(
        // Set whole: the image.
        ChoiceCase{"right_to_left_all_set", U"", false, U"", false},
        ChoiceCase{"missing_file_set_by_a_font", U"🔥", true, U"", false},
        // 𝓐𝓵𝓮𝔁★ on a machine without a font for the script letters: the glyph set draws them.
        ChoiceCase{"fonts_lack_what_files_draw", U"", false, U"𝓐𝓵𝓮𝔁", true},
        ChoiceCase{"fonts_lack_what_files_draw_in_text_mode", U"★", false, U"𝓐★", true},
        // Neither draws it: a right-to-left name still reads better whole, boxes and all.
        ChoiceCase{"boxed_only_where_files_miss_too", U"ש", false, U"ש", false},
        // Sent only for missing files: the image must draw some of them.
        ChoiceCase{"only_for_missing_and_none_set", U"🯰", true, U"🯰", true},
        ChoiceCase{"only_for_missing_and_some_set", U"🯰🔥", true, U"🯰", false}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.label; });

}  // namespace
