#pragma once

// Characters' bidi classes as Debian's unicode-data lists them (DerivedBidiClass.txt), as far
// as rules P1 to P3 tell them apart: which paragraph a text is, and its direction.

#include <algorithm>
#include <istream>
#include <iterator>
#include <string>
#include <vector>

#include "bidi_character_lines.h"

enum class BidiKind { leftToRight, rightToLeft, isolateStart, isolateEnd, paragraphSeparator, other };

class BidiClasses {
public:
    explicit BidiClasses(std::istream& derivedBidiClass) {
        const std::string missing = "# @missing:";
        for (std::string line; std::getline(derivedBidiClass, line);) {
            const bool isDefault = line.starts_with(missing);
            if (isDefault) line.erase(0, missing.size());
            const auto fields = splitFields(line.substr(0, line.find('#')), ';');
            if (fields.size() < 2) continue;
            (isDefault ? defaults : listed).push_back(range(fields[0], words(fields[1]).at(0)));
        }
        std::sort(listed.begin(), listed.end(),
                  [](const Range& a, const Range& b) { return a.first < b.first; });
    }

    BidiKind of(char32_t cp) const {
        auto after = std::upper_bound(listed.begin(), listed.end(), cp,
                                      [](char32_t c, const Range& r) { return c < r.first; });
        if (after != listed.begin() && cp <= std::prev(after)->last) return std::prev(after)->kind;
        // A code point listed nowhere takes the class of the last default range that holds it.
        for (auto r = defaults.rbegin(); r != defaults.rend(); ++r) {
            if (cp >= r->first && cp <= r->last) return r->kind;
        }
        return BidiKind::leftToRight;
    }

private:
    struct Range {
        char32_t first;
        char32_t last;
        BidiKind kind;
    };

    // The listed lines name classes short (AL), the defaults long (Arabic_Letter).
    static BidiKind kindNamed(const std::string& name) {
        if (name == "L" || name == "Left_To_Right") return BidiKind::leftToRight;
        if (name == "R" || name == "AL" || name == "Right_To_Left" || name == "Arabic_Letter")
            return BidiKind::rightToLeft;
        if (name == "LRI" || name == "RLI" || name == "FSI") return BidiKind::isolateStart;
        if (name == "PDI") return BidiKind::isolateEnd;
        if (name == "B") return BidiKind::paragraphSeparator;
        return BidiKind::other;
    }

    // "0041..005A" or "00AD".
    static Range range(const std::string& codes, const std::string& name) {
        const auto first = static_cast<char32_t>(std::stoul(codes, nullptr, 16));
        const auto dots = codes.find("..");
        const auto last = dots == std::string::npos
                              ? first
                              : static_cast<char32_t>(std::stoul(codes.substr(dots + 2), nullptr, 16));
        return {first, last, kindNamed(name)};
    }

    std::vector<Range> listed;
    std::vector<Range> defaults;  // in the file's order, later ones narrower
};
