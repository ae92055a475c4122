/*
 * Defines the code point type and an inclusive range of code points.
 */
#pragma once

using CodePoint = char32_t;

struct CodeRange {
    CodePoint first;
    CodePoint last;  // inclusive
};
