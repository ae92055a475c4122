#include "name_code_points.h"

#include <algorithm>

#include "name_layout.h"
#include "utf8.h"

namespace {
// UTF-8 takes at most four bytes a code point: a longer name is cut before it is decoded.
constexpr std::size_t kMaxNameBytes = kMaxNameCodePoints * 4;
}  // namespace

std::vector<char32_t> nameCodePoints(std::string_view name, bool& cut) {
    cut = name.size() > kMaxNameBytes;
    const auto valid = utf8::replaceInvalid(name.substr(0, kMaxNameBytes));
    std::size_t error = 0;
    auto decoded = utf8::decode(valid, error).value_or(std::vector<char32_t>{});
    if (decoded.size() > kMaxNameCodePoints) {
        decoded.resize(kMaxNameCodePoints);
        cut = true;
    }
    return decoded;
}

std::vector<FriBidiLevel> bidiLevels(const std::vector<char32_t>& text) {
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiChar> chars(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0) {
        std::fill(levels.begin(), levels.end(), FriBidiLevel{0});
    }
    return levels;
}
