#pragma once

// Names that glyph files, all there, would still draw wrong: they draw one cell a character,
// left to right, each character alone, so a script written right to left, characters that
// bidi marks move, letters that join, marks that sit on a letter, and emoji made of several
// characters (flags, skin tones, joined sequences) come apart. The plugin sets such names as
// text; the glyph tool's check says which they are. No font is needed to tell: the bidi levels
// and joining types (FriBidi) and the general categories (HarfBuzz) decide.

#include <string_view>

enum class GlyphModeFault {
    none,
    rightToLeft,    // Hebrew, Arabic, Thaana, N'Ko: drawn in reverse order
    reordered,      // a left-to-right character moved by the bidi marks or digits around it
    joinedLetters,  // Arabic, Syriac, Mongolian, conjoining Hangul jamo: letters stand apart, unjoined
    combiningMark,  // a mark (Devanagari vowel sign, virama, accent typed apart) in a cell of its own
    flag,           // regional indicators or a tag sequence: letters, not a flag
    skinTone,       // the tone beside the emoji, not on it
    joinedEmoji,    // an emoji sequence joined with U+200D: its parts side by side
    colourSymbol,   // U+FE0F asks for a text symbol (❤ ♠ ✔) in colour, which its glyph file is not
};

// The first reason a name reads right only as text, in name order; none for a name glyph
// files draw as it is written. Bytes that are not UTF-8 give no reason. Characters that take
// no room (bidi marks, variation selectors) get no cell and give none of their own.
GlyphModeFault glyphModeFault(std::string_view name);

// "right to left", "a flag", ...: for check's notes.
std::string_view describeGlyphModeFault(GlyphModeFault fault);
