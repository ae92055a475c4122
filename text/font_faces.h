#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>
#include <string>

#include "font_source.h"
#include "font_bytes.h"

// Which faces a font file has, for the plugin and the tools alike: a face number (`path|N` in
// the font list, --face in the tools) is checked against them before it is opened, as
// FreeType reads only the low 16 bits of a number as the face (the others pick a named
// instance) and would quietly open another face.

// How many faces FreeType finds in the font's bytes; 0 when it is no font FreeType can read.
long fontFaceCount(FT_Library library, const FontBytes& file);

// Why `source`'s face number is not one of the `faces` the file has, as a line for the
// player ("font "x.ttc" has 2 faces, numbered 0 to 1; there is no face 5"); nothing when
// it is one of them.
std::optional<std::string> missingFaceProblem(const FontSource& source, long faces);
