/*
 * Picks an indexed face by taking the first that qualifies in the order the faces are given, so
 * the index's sort decides which face wins. mapsChar searches a face's ascending, apart ranges by
 * binary search, and every other lookup builds on it. A face that maps nothing, such as a file
 * that is not a font, is never returned by the three exported lookups.
 */
#include "font_index_lookup.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "ascii_case.h"
#include "path_text.h"

namespace {

constexpr char32_t kBasicLatinLetters[] = {U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K',
                                           U'L', U'M', U'N', U'O', U'P', U'Q', U'R', U'S', U'T', U'U', U'V',
                                           U'W', U'X', U'Y', U'Z', U'a', U'b', U'c', U'd', U'e', U'f', U'g',
                                           U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o', U'p', U'q', U'r',
                                           U's', U't', U'u', U'v', U'w', U'x', U'y', U'z'};

bool mapsAll(const IndexedFace& face, std::span<const char32_t> chars) {
    return std::all_of(chars.begin(), chars.end(), [&](char32_t c) { return mapsChar(face, c); });
}

FontSource sourceOf(const IndexedFace& face) { return {face.path, face.faceIndex}; }

std::optional<FontSource> firstMapping(const std::vector<IndexedFace>& faces,
                                       std::span<const char32_t> chars) {
    const auto found = std::find_if(faces.begin(), faces.end(),
                                    [&](const IndexedFace& face) { return mapsAll(face, chars); });
    if (found == faces.end()) return std::nullopt;
    return sourceOf(*found);
}

}  // namespace

// upper_bound finds the first range starting after c; only the range before it can hold c. For
// {41-5a, 61} and c = 0x62 it lands past 61, whose last 0x61 is below 0x62: false.
bool mapsChar(const IndexedFace& face, char32_t c) {
    const auto after =
        std::upper_bound(face.ranges.begin(), face.ranges.end(), c,
                         [](char32_t value, const CodeRange& range) { return value < range.first; });
    return after != face.ranges.begin() && std::prev(after)->last >= c;
}

// A face with all the characters first; failing that, the first face with the first character
// alone. Empty `chars` give no face.
std::optional<FontSource> indexedFontFor(const std::vector<IndexedFace>& faces,
                                         std::span<const char32_t> chars) {
    if (chars.empty()) return std::nullopt;
    if (auto all = firstMapping(faces, chars)) return all;
    return firstMapping(faces, chars.first(1));
}

// The named files come first in the order of `fileNames`, matched on the file name alone with
// ASCII case ignored, skipping a file that maps nothing. Without a match, the first face with all
// 52 basic Latin letters.
std::optional<FontSource> indexedMainFont(const std::vector<IndexedFace>& faces,
                                          std::span<const std::string_view> fileNames) {
    for (const auto name : fileNames) {
        for (const auto& face : faces) {
            if (face.ranges.empty() || !sameIgnoringAsciiCase(displayText(face.path.filename()), name))
                continue;
            return sourceOf(face);
        }
    }
    return firstMapping(faces, kBasicLatinLetters);
}

std::optional<FontSource> indexedFontOfFamily(const std::vector<IndexedFace>& faces,
                                              std::string_view family) {
    // An empty family would match every face that has none.
    if (family.empty()) return std::nullopt;
    const auto found = std::find_if(faces.begin(), faces.end(), [&](const IndexedFace& face) {
        return !face.ranges.empty() && sameIgnoringAsciiCase(face.family, family);
    });
    if (found == faces.end()) return std::nullopt;
    return sourceOf(*found);
}
