/*
 * Draws one character into an RGBA cell that is used again for every call. The constructor opens
 * the font stack, takes the layout metrics from the main face, and sizes every font to the same
 * pixels per em, so a font that cannot be drawn fails before any glyph is drawn. render clears the
 * cell to the width asked for. It then picks a path: the blank fill, a bitmap strike, colour
 * layers, or a plain outline. It also records lastFitted.
 */
#include "glyph_raster.h"

#include <algorithm>
#include <span>

#include "bitmap_placement.h"
#include "default_set.h"
#include "glyph_geometry.h"
#include "layered_glyph.h"
#include "outline_glyph.h"
#include "tool_error.h"

namespace {

constexpr std::uint8_t kWhite = 255;

// An outline font is set to the exact size. A bitmap font gets the strike that pickStrike chooses
// from its fixed sizes. A font with neither cannot be sized.
bool sizeFont(const FontFace& font, int pixelsPerEm) {
    FT_Face face = font.face();
    if (font.scalable()) return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) == 0;
    if (face->num_fixed_sizes <= 0) return false;
    const std::span strikes(face->available_sizes, static_cast<std::size_t>(face->num_fixed_sizes));
    return FT_Select_Size(face, static_cast<FT_Int>(pickStrike(strikes, pixelsPerEm))) == 0;
}

}  // namespace

GlyphRasterizer::GlyphRasterizer(const std::vector<FontSource>& sources)
    : fonts(sources), layout(rasterMetrics(fonts.main().face())) {
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (!sizeFont(fonts.at(i), layout.pixelsPerEm)) {
            throw ToolError("font '" + sources[i].path.string() + "' cannot be drawn at " +
                            std::to_string(layout.pixelsPerEm) + " pixels");
        }
    }
}

// The reference returned points at the member image, which the next call overwrites. A caller that
// keeps a cell must copy it before rendering again.
const GlyphImage& GlyphRasterizer::render(CodePoint cp, bool wide, std::size_t fontIndex) {
    image.width = layout::imageWidth(wide);
    image.height = layout::kImageHeight;
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
    // Blank in every font, though a font may lack it: a clear cell, as an outline without
    // ink gives.
    if (isBlankCharacter(cp)) {
        // Sets red, green and blue to 255 and leaves alpha at 0, giving a fully clear white cell.
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) std::fill_n(image.rgba.begin() + i, 3, kWhite);
        return image;
    }
    const FontFace& font = fonts.at(fontIndex);
    if (!font.scalable()) {
        lastFitted = drawBitmapGlyph(font, cp, layout, bitmaps, image);
        return image;
    }
    // Only a colour font tries layered drawing. When that yields nothing, the glyph is drawn from
    // its outline instead.
    const auto layered = font.colour() ? drawLayeredGlyph(font, cp, layout, coverage, image) : std::nullopt;
    lastFitted = layered ? *layered : drawOutlineGlyph(font, cp, layout, coverage, image);
    return image;
}
