#pragma once

// Unicode's conformance lines for the bidi algorithm (BidiCharacterTest.txt): fields split by
// ';', comments from '#' to the end of the line.

#include <cstddef>
#include <istream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// A paragraph, read as one line, with what the algorithm makes of it.
struct BidiCharacterLine {
    std::size_t number = 0;  // in the file, from 1
    std::vector<char32_t> text;
    int direction = 0;  // 0 left to right, 1 right to left, 2 from the first strong character
    int paragraphLevel = 0;
    std::vector<std::optional<int>> levels;  // none for a character that rule X9 removes
    std::vector<std::size_t> visual;         // left to right as seen, X9's removed left out
};

inline std::vector<std::string> splitFields(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::istringstream in(text);
    for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
    return fields;
}

inline std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> found;
    for (std::string word; in >> word;) found.push_back(word);
    return found;
}

inline std::vector<BidiCharacterLine> readBidiCharacterLines(std::istream& in) {
    std::vector<BidiCharacterLine> lines;
    std::size_t number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        text = text.substr(0, text.find('#'));
        const auto fields = splitFields(text, ';');
        if (fields.size() < 5) continue;
        BidiCharacterLine line;
        line.number = number;
        for (const auto& code : words(fields[0]))
            line.text.push_back(static_cast<char32_t>(std::stoul(code, nullptr, 16)));
        line.direction = std::stoi(fields[1]);
        line.paragraphLevel = std::stoi(fields[2]);
        for (const auto& level : words(fields[3])) {
            line.levels.push_back(level == "x" ? std::nullopt : std::optional<int>(std::stoi(level)));
        }
        for (const auto& index : words(fields[4])) line.visual.push_back(std::stoul(index));
        lines.push_back(std::move(line));
    }
    return lines;
}
