#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A name read by the Unicode Bidirectional Algorithm (FriBidi) as one line of one paragraph,
// which takes the direction of its first strong character (as dir=auto), else left to right.
struct BidiLine {
    std::uint8_t paragraphLevel = 0;   // 0 left to right, 1 right to left
    std::vector<std::uint8_t> levels;  // each code point's, after the rules of the line (L1)
    std::vector<std::size_t> visual;   // the code points' indices, left to right as seen (L2)
};

BidiLine bidiLine(const std::vector<char32_t>& text);
