/*
 * Turns glyph codes and code points into the text that messages show. Which form is used depends
 * on whether the code decodes to a character, and whether that character is a control.
 */
#include "glyph_files.h"

namespace {

constexpr CodePoint kFirstVisibleAscii = 0x21;
constexpr CodePoint kLastVisibleAscii = 0x7E;
constexpr CodePoint kFirstControlAfterAscii = 0x7F;
constexpr CodePoint kLastControlAfterAscii = 0x9F;

// Controls are those below U+0020, plus U+007F to U+009F. They are named by code point alone,
// since their own bytes would print as nothing visible.
bool isControl(CodePoint cp) {
    return cp < U' ' || (cp >= kFirstControlAfterAscii && cp <= kLastControlAfterAscii);
}

}  // namespace

std::string describeGlyphCode(const std::string& code) {
    auto cp = characterOfGlyphCode(code);
    if (!cp) return "bytes that are not UTF-8 (" + code + ")";
    if (isControl(*cp)) return formatCodePoint(*cp);
    return utf8::encode(*cp) + " " + formatCodePoint(*cp);
}

std::string describeCharacters(std::u32string_view characters) {
    std::string text;
    for (const auto c : characters) {
        if (!text.empty()) text += ", ";
        text += describeGlyphCode(glyphCodeOf(c));
    }
    return text;
}

// The stem is read as a decimal number. "105" is 0x69, which lies within 0x21 to 0x7E, so it gives
// "i". "32" (a space) lies outside that range and gives its code point. A stem that is not a
// number comes back unchanged.
std::string describeAsciiCharacter(const std::string& stem) {
    auto value = glyphCodeNumber(stem, 10);
    if (!value) return stem;
    if (*value >= kFirstVisibleAscii && *value <= kLastVisibleAscii)
        return std::string(1, static_cast<char>(*value));
    return formatCodePoint(*value);
}
