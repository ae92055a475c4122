#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "font_source.h"

// The 1080p layout's row height: a glyph file's height as the overlay draws it.
inline constexpr int kDefaultTextSize = 57;

struct TextOptions {
    std::vector<FontSource> fonts;  // the chain, main font first
    int size = kDefaultTextSize;    // pixels high
    std::vector<std::string> names;
    std::optional<std::filesystem::path> namesFile;  // its names follow those given directly
    // One name: the PNG file to write. A names file or several names: the folder that takes
    // one PNG file a name, numbered in order (made if missing).
    std::filesystem::path output;
};

struct TextRun {
    // What there is to say of the system's fonts (one that would not open, say), for the
    // caller to print as warnings.
    std::vector<std::string> warnings;
    // Names set with a box for a character no font has.
    std::size_t boxedNames = 0;
};

// Sets each name as text, a cut one ending with "…" as in the plugin, and writes its image,
// saying where and how large, and which characters no font has. Throws BadInput for unusable input (a names
// file, an output that is not a file or folder as needed), TextError or files::WriteError when fonts cannot
// be used or a file cannot be written; what stood at an output path is never lost.
TextRun runText(const TextOptions& options, std::ostream& out);
