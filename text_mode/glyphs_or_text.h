#pragma once

#include <string_view>

// Whether a name's glyph files draw it better than the image the fonts set: the image boxes a
// character a glyph file draws, or, for a name sent to text only for its missing glyph files
// (`onlyForMissing`), it boxes every one of those and so draws nothing more. `missing` are the
// name's characters without a glyph file, `boxed` those the fonts set as boxes.
bool glyphFilesDrawBetter(std::u32string_view missing, bool onlyForMissing, std::u32string_view boxed);
