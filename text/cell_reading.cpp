#include "cell_reading.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <vector>

#include "default_ignorable.h"
#include "name_layout.h"
#include "utf8.h"

namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr CodeRange kTags{0xE0020, 0xE007F};
constexpr CodeRange kRegionalIndicators{0x1F1E6, 0x1F1FF};
constexpr CodeRange kSkinTones{0x1F3FB, 0x1F3FF};
// Conjoining Hangul vowels and finals, which join the initial before them into one syllable.
constexpr std::array kJamoAfterInitial = {CodeRange{0x1161, 0x11FF}, CodeRange{0xD7B0, 0xD7FF}};

// The scripts HarfBuzz hands to a shaper of their own, because their letters join, reorder
// or stack: a letter of them drawn alone is not what the name shows. Right-to-left scripts
// (Hebrew, Thaana, Adlam...) need no place here: the bidi step already sends them to text.
constexpr std::array kShapedScripts = {
    HB_SCRIPT_ARABIC,    HB_SCRIPT_SYRIAC,   HB_SCRIPT_NKO,       HB_SCRIPT_MONGOLIAN, HB_SCRIPT_DEVANAGARI,
    HB_SCRIPT_BENGALI,   HB_SCRIPT_GURMUKHI, HB_SCRIPT_GUJARATI,  HB_SCRIPT_ORIYA,     HB_SCRIPT_TAMIL,
    HB_SCRIPT_TELUGU,    HB_SCRIPT_KANNADA,  HB_SCRIPT_MALAYALAM, HB_SCRIPT_SINHALA,   HB_SCRIPT_THAI,
    HB_SCRIPT_LAO,       HB_SCRIPT_KHMER,    HB_SCRIPT_MYANMAR,   HB_SCRIPT_TIBETAN,
};

bool within(char32_t cp, CodeRange range) { return cp >= range.first && cp <= range.last; }

bool isMark(hb_unicode_general_category_t category) {
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// A character that is no cell of its own, or makes the cell before it something else.
bool joinsOrCombines(char32_t cp, hb_unicode_funcs_t* unicode) {
    if (within(cp, kRegionalIndicators) || within(cp, kSkinTones)) return true;
    if (std::any_of(kJamoAfterInitial.begin(), kJamoAfterInitial.end(),
                    [cp](CodeRange range) { return within(cp, range); }))
        return true;
    if (isMark(hb_unicode_general_category(unicode, cp))) return true;
    const auto script = hb_unicode_script(unicode, cp);
    return std::find(kShapedScripts.begin(), kShapedScripts.end(), script) != kShapedScripts.end();
}

// Whether any character that takes room sits at an odd level, that is, is drawn right to
// left or moved by the characters around it. Without an odd level the order seen is the
// order typed.
bool anyReordered(const std::vector<char32_t>& text) {
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiChar> chars(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    // As the engine sets a name: the first strong character decides.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) ==
        0) {
        return true;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (levels[i] % 2 == 1 && !isDefaultIgnorable(text[i])) return true;
    }
    return false;
}

}  // namespace

bool cellsReadRight(std::string_view name) {
    const auto valid = utf8::replaceInvalid(name.substr(0, kMaxNameCodePoints * 4));
    std::size_t error = 0;
    auto text = utf8::decode(valid, error).value_or(std::vector<char32_t>{});
    if (text.size() > kMaxNameCodePoints) text.resize(kMaxNameCodePoints);

    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    bool drawnBefore = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t cp = text[i];
        // A tag sequence makes a flag of the emoji before it; a joiner between two drawn
        // characters makes one emoji of them.
        if (within(cp, kTags)) return false;
        if (cp == kZeroWidthJoiner) {
            const bool drawnAfter = i + 1 < text.size() && !isDefaultIgnorable(text[i + 1]);
            if (drawnBefore && drawnAfter) return false;
            continue;
        }
        if (isDefaultIgnorable(cp)) continue;
        if (joinsOrCombines(cp, unicode)) return false;
        drawnBefore = true;
    }
    return !anyReordered(text);
}
