#pragma once

// Unicode's conformance lines for the bidi algorithm by bidi class (BidiTest.txt): "@Levels:"
// and "@Reorder:" lines give the answer for the data lines after them, each a sequence of
// classes and the paragraph directions the answer holds for.

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "bidi_character_lines.h"

struct BidiClassLine {
    std::size_t number = 0;  // in the file, from 1
    std::vector<std::string> classes;
    unsigned directions = 0;  // 1 from the first strong character, 2 left to right, 4 right to left
    std::vector<std::optional<int>> levels;  // none for a class that rule X9 removes
    std::vector<std::size_t> visual;         // left to right as seen, X9's removed left out
};

inline constexpr unsigned kAutoDirection = 1;

// Calls `use` with each data line; the file has half a million, too many to keep at once.
template <typename Use>
void forEachBidiClassLine(std::istream& in, Use use) {
    BidiClassLine line;
    for (std::string text; std::getline(in, text);) {
        ++line.number;
        text = text.substr(0, text.find('#'));
        const auto colon = text.find(':');
        if (text.starts_with("@Levels:")) {
            line.levels.clear();
            for (const auto& level : words(text.substr(colon + 1))) {
                line.levels.push_back(level == "x" ? std::nullopt : std::optional<int>(std::stoi(level)));
            }
        } else if (text.starts_with("@Reorder:")) {
            line.visual.clear();
            for (const auto& index : words(text.substr(colon + 1))) line.visual.push_back(std::stoul(index));
        } else if (const auto fields = splitFields(text, ';'); fields.size() == 2 && !text.starts_with("@")) {
            line.classes = words(fields[0]);
            line.directions = static_cast<unsigned>(std::stoul(fields[1], nullptr, 16));
            use(line);
        }
    }
}
