#pragma once

#include <string_view>

#include "settings_file.h"

// Whether a name goes to the text engine: none with allGlyphs, every one with text; with glyph
// files, one with a character that has no glyph file, or whose cells would not read as its
// player reads it (`cellsReadRight`, asked only then: reading a name costs).
template <typename CellsReadRight>
bool choosesText(NamesChoice choice, bool glyphFileMissing, CellsReadRight&& cellsReadRight) {
    if (choice == NamesChoice::allGlyphs) return false;
    if (choice == NamesChoice::text || glyphFileMissing) return true;
    return !cellsReadRight();
}

// Whether a name goes to text only for its missing glyph files: its cells would draw it right.
inline bool sentOnlyForMissing(NamesChoice choice, bool cellsReadRight) {
    return choice == NamesChoice::glyphs && cellsReadRight;
}

// Whether a name's glyph files draw it better than the image the fonts set: the image boxes a
// character a glyph file draws, or, for a name sent to text only for its missing glyph files
// (`onlyForMissing`), it boxes every one of those and so draws nothing more. `missing` are the
// name's characters without a glyph file, `boxed` those the fonts set as boxes.
bool glyphFilesDrawBetter(std::u32string_view missing, bool onlyForMissing, std::u32string_view boxed);
