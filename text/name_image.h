#pragma once

#include <string_view>

#include "name_layout.h"
#include "rgba_image.h"
#include "text_fonts.h"

// Where the main font sits in a row `height` pixels high: its size in pixels per em, as in a
// glyph file scaled to that height, and its baseline's distance from the row's top, placed
// so that its capitals (and with them kanji and most letters) sit on the row's centre.
struct NameMetrics {
    int pixelsPerEm;
    int baseline;
};
// The room a name is set in, in pixels: a row `height` high, an em no larger than
// `maxPixelsPerEm` (the caller's glyph files' em, so that a name set as text is the size its
// glyph files would be), and a picture at most `maxWidth` wide (and kMaxNameWidthInHeights).
struct NameRoom {
    int height = 0;
    int maxPixelsPerEm = 0;
    int maxWidth = 0;
};

NameMetrics nameMetrics(const TextFonts& fonts, const NameRoom& room);

// A name is at most this many times as wide as it is high; what does not fit is left out.
inline constexpr int kMaxNameWidthInHeights = 16;

// Ink may reach this far beyond the row and the name's advance, in ems; what goes further
// is cut, so that a damaged or hostile font cannot make a huge picture.
inline constexpr double kInkReachEms = 0.5;

// How far ink may reach at an em of `pixelsPerEm`, in whole pixels.
int inkReach(int pixelsPerEm);

// What the engine can make of any name in a room: its picture no wider than the room (and
// kMaxNameWidthInHeights) and no higher than the row, each grown by the ink's reach on both
// sides, and placed from the row's top-left at most that reach up and left. A picture said to
// be for the room that passes these was not made by the engine, and is not drawn.
struct NameImageBounds {
    int maxWidth = 0;
    int maxHeight = 0;
    int minOffset = 0;  // either way
    int maxOffset = 0;

    bool holds(int width, int height, int offsetX, int offsetY) const {
        return width > 0 && height > 0 && width <= maxWidth && height <= maxHeight && offsetX >= minOffset &&
               offsetX <= maxOffset && offsetY >= minOffset && offsetY <= maxOffset;
    }
};
NameImageBounds nameImageBounds(const NameRoom& room);

struct NameImage {
    // The row `height` high and the name's advance, grown to hold the ink that reaches past
    // them (dots under a final yeh, a swash's overhang, a tall emoji); empty for nothing.
    pngfile::RgbaImage image;
    NameLayout layout;
    int penX = 0;         // where the name starts, from the picture's left
    int baseline = 0;     // from the picture's top
    int rowBaseline = 0;  // where the baseline belongs in the row, from the row's top

    // Where the picture goes relative to the row's top-left, for the name to sit on the row.
    int offsetX() const { return -penX; }
    int offsetY() const { return rowBaseline - baseline; }
};

// The name set as one image (straight RGBA): outlines in white with their coverage as
// alpha, colour bitmaps and colour layers in their colours, every glyph on one baseline, a cut
// name ending as `mark` says. Throws TextError when FreeType cannot draw a glyph.
NameImage setName(TextFonts& fonts, std::string_view name, const NameRoom& room,
                  CutMark mark = CutMark::none);

// A name laid out in its row but not yet drawn: which fonts set it, and which characters are
// boxes, are known before a pixel is made (the cache is keyed by the fonts that set a name).
struct LaidOutName {
    NameLayout layout;
    NameMetrics metrics{};
    int height = 0;
};
LaidOutName layOutName(TextFonts& fonts, std::string_view name, const NameRoom& room, CutMark mark);

// Draws what layOutName laid out with the same fonts: setName is the two in one.
NameImage drawName(TextFonts& fonts, LaidOutName laid);
