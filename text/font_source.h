#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "ascii_case.h"

// A font file and the face of it to use (a TTC collection holds several, from 0).
struct FontSource {
    std::filesystem::path path;
    long faceIndex = 0;
};

// The endings of the font files names are set with, in any case: TrueType and OpenType, and
// their collections.
inline constexpr std::array<std::string_view, 4> kFontFileEndings = {".ttf", ".otf", ".ttc", ".otc"};

inline bool hasFontFileEnding(std::string_view name) {
    for (const auto ending : kFontFileEndings) {
        if (endsWithIgnoringAsciiCase(name, ending)) return true;
    }
    return false;
}
