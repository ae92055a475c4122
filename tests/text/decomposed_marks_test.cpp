// An accent typed as a letter and a combining mark (as some keyboards and copy-paste give it)
// looks as the composed letter does, with the default fonts: the same picture, pixel for
// pixel.

#include <gtest/gtest.h>
#include <hb.h>

#include <string>
#include <vector>

#include "default_fonts.h"
#include "glyph_geometry.h"
#include "name_image.h"
#include "utf8.h"

namespace {

constexpr int kHeight = 57;
const NameRoom kRoom{kHeight, layout::emInRow(kHeight), kMaxNameWidthInHeights* kHeight};

TextFonts& defaultChain() {
    static TextFonts fonts(findDefaultFonts({kDebianFontsFolder, kDebianFonts}).installed);
    return fonts;
}

void decompose(char32_t cp, std::u32string& out) {
    hb_codepoint_t a = 0;
    hb_codepoint_t b = 0;
    if (!hb_unicode_decompose(hb_unicode_funcs_get_default(), cp, &a, &b)) {
        out += cp;
        return;
    }
    decompose(static_cast<char32_t>(a), out);
    if (b != 0) decompose(static_cast<char32_t>(b), out);
}

std::string decomposed(const std::string& name) {
    std::size_t error = 0;
    std::u32string parts;
    const auto composed = utf8::decode(name, error).value();
    for (const char32_t cp : composed) decompose(cp, parts);
    std::string out;
    for (const char32_t cp : parts) out += utf8::encode(cp);
    return out;
}

class DecomposedAccents : public testing::TestWithParam<std::string> {};

TEST_P(DecomposedAccents, LookAsTheComposedLetters) {
    const auto& composed = GetParam();
    const auto split = decomposed(composed);
    ASSERT_NE(split, composed);
    auto& fonts = defaultChain();
    const auto whole = setName(fonts, composed, kRoom);
    const auto parts = setName(fonts, split, kRoom);
    EXPECT_EQ(parts.image.width, whole.image.width);
    EXPECT_EQ(parts.image.height, whole.image.height);
    EXPECT_EQ(parts.offsetX(), whole.offsetX());
    EXPECT_EQ(parts.offsetY(), whole.offsetY());
    EXPECT_TRUE(parts.image.rgba == whole.image.rgba);
}

// Accented letters of the Latin, Greek and Cyrillic alphabets players write in, one a case,
// then names seen decomposed in lobbies.
std::vector<std::string> accentedLetters() {
    const std::u32string letters =
        U"ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝàáâãäåçèéêëìíîïñòóôõöùúûüýÿ"
        U"ĀăĄćČďĚěğĪİĹľńňŌőŘřŚşŠšŤťŪůűŸŹżŽž"
        U"ǍǐǗǘǜẠạẢảẤấẦầẩẫậắằẳẵặẹẻẽếềểễệỉịọỏốồổỗộớờởỡợụủứừửữựỳỵỷỹƠơƯư"
        U"ΆΈΉΊΌΎΏάέήίόύώϊϋΐΰ"
        U"ЁЙйёЇїЎўЌќ";
    std::vector<std::string> cases;
    for (const char32_t letter : letters) cases.push_back(utf8::encode(letter));
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Letters, DecomposedAccents, testing::ValuesIn(accentedLetters()));
INSTANTIATE_TEST_SUITE_P(Names, DecomposedAccents,
                         testing::Values("Škoda Fan", "Kuba_Żółw", "Dvořák", "Ťuk", "İsmail", "Ελένη",
                                         "Γιώργος", "ÐΛŘҜ", "Ơn", "Nguyễn_Hữu_Thắng"));

}  // namespace
