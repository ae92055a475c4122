#include "bidi_line.h"

#include <fribidi.h>

#include <numeric>

namespace {

// Not FRIBIDI_FLAGS_DEFAULT: its FRIBIDI_FLAG_REORDER_NSM (rule L3) would put a right-to-left
// letter's marks before it as seen, splitting the run HarfBuzz shapes with them in place.
constexpr FriBidiFlags kLineFlags = 0;

}  // namespace

BidiLine bidiLine(const std::vector<char32_t>& text) {
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiChar> chars(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    std::vector<FriBidiStrIndex> map(text.size());
    std::iota(map.begin(), map.end(), FriBidiStrIndex{0});
    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // A name is one line. FriBidi's header splits rule L1 between its calls: the paragraph's
    // resets separators and the whitespace before them, the line's the whitespace at the line's
    // end, with the formatting characters among it, before it gives the order seen (L2).
    const bool resolved = fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length,
                                                              &direction, levels.data()) != 0 &&
                          fribidi_reorder_line(kLineFlags, types.data(), length, 0, direction, levels.data(),
                                               nullptr, map.data()) != 0;

    BidiLine line;
    line.levels.assign(text.size(), 0);
    line.visual.resize(text.size());
    std::iota(line.visual.begin(), line.visual.end(), std::size_t{0});
    // FriBidi fails only when it runs out of memory: the name is then left to right as typed.
    if (!resolved) return line;
    line.paragraphLevel = FRIBIDI_DIR_TO_LEVEL(direction);
    line.levels.assign(levels.begin(), levels.end());
    line.visual.assign(map.begin(), map.end());
    return line;
}
