#pragma once

#include <cmath>

#include "layout.h"

// How big a glyph image is, from how the overlay draws it: every image at its draw scale,
// narrow glyphs one narrow advance apart, wide ones one wide advance, rows one row pitch.
// One image height for all glyphs keeps the baselines of a row in line.

namespace layout {

inline constexpr int kNarrowImageWidth = static_cast<int>(layout::kNarrowAdvance / layout::kDrawScale);
inline constexpr int kWideImageWidth = static_cast<int>(layout::kWideAdvance / layout::kDrawScale);
inline constexpr int kImageHeight = static_cast<int>(layout::kRowPitch / layout::kDrawScale);

inline constexpr int imageWidth(bool wide) { return wide ? kWideImageWidth : kNarrowImageWidth; }

// A glyph file's em is at most a wide image's width: in a row `height` pixels high, this many
// pixels. A name set as text takes no larger an em, so it is the size its glyph files are.
inline int emInRow(int height) {
    return static_cast<int>(std::lround(static_cast<double>(height) * kWideImageWidth / kImageHeight));
}

}  // namespace layout
