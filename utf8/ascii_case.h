#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// ASCII letters folded to lower case and every other byte left as it is: how Windows compares
// file names and fontconfig family names, and how the console's words are read. std::tolower
// would follow the C locale, which a game may have set to anything.

constexpr char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string asciiLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return asciiLower(c); });
    return text;
}

inline bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

inline bool endsWithIgnoringAsciiCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() &&
           sameIgnoringAsciiCase(text.substr(text.size() - ending.size()), ending);
}
