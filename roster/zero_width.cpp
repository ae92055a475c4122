#include "zero_width.h"

#include <algorithm>
#include <array>

#include "default_ignorable.h"
#include "glyph_code_splitter.h"
#include "glyph_file.h"
#include "utf8.h"

namespace {
// Default ignorable too, but "invisible" names are made of them: glyph sets draw them as
// clear cells, which keep such a name's width.
constexpr std::array<char32_t, 4> kBlankFillers = {0x115F, 0x1160, 0x3164, 0xFFA0};
}  // namespace

bool isZeroWidthGlyphCode(std::string_view code) {
    constexpr std::string_view prefix = kWideGlyphPrefix;
    if (!code.starts_with(prefix)) return false;
    auto value = glyphCodeNumber(code.substr(prefix.size()), 16);
    if (!value || *value > utf8::kLastCodePoint) return false;
    const auto cp = static_cast<char32_t>(*value);
    if (std::find(kBlankFillers.begin(), kBlankFillers.end(), cp) != kBlankFillers.end()) return false;
    return isDefaultIgnorable(cp);
}
