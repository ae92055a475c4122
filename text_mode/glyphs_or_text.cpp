/*
 * Decides whether a name's glyph files beat the text engine's image, by comparing the characters
 * lacking glyph files with those the fonts drew as boxes.
 */
#include "glyphs_or_text.h"

#include <algorithm>

bool glyphFilesDrawBetter(std::u32string_view missing, bool onlyForMissing, std::u32string_view boxed) {
    const auto inMissing = [&](char32_t c) { return missing.find(c) != std::u32string_view::npos; };
    if (std::any_of(boxed.begin(), boxed.end(), [&](char32_t c) { return !inMissing(c); })) return true;
    if (!onlyForMissing || boxed.empty()) return false;
    // With missing "ab" and boxed "a", 'b' is drawn by the fonts, so this gives false.
    return std::all_of(missing.begin(), missing.end(),
                       [&](char32_t c) { return boxed.find(c) != std::u32string_view::npos; });
}
