#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "drawn_glyphs.h"
#include "glyph_file.h"

// A data folder of the benchmark's own with a glyph file for every character of `names`:
// names whose files are all there stay on glyph files, as a player's lobby with the default
// set does, instead of going to the text engine for the files they miss.
class GlyphDataFolder {
public:
    GlyphDataFolder(const std::string& label, const std::vector<std::string>& names)
        : path_(std::filesystem::temp_directory_path() / ("veltrona-bench-" + label)) {
        std::filesystem::remove_all(path_);
        const auto glyphs = glyphFolder(path_);
        std::filesystem::create_directories(glyphs);
        for (const auto& name : names) {
            for (const auto& code : drawnGlyphCodes(name)) std::ofstream(chosenGlyphImagePath(glyphs, code)) << "png";
        }
    }
    ~GlyphDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    GlyphDataFolder(const GlyphDataFolder&) = delete;
    GlyphDataFolder& operator=(const GlyphDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
