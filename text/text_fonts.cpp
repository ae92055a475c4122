/*
 * Opens each font of a chain as a FreeType face and a HarfBuzz font reading the same bytes in
 * memory, sizes them together, and answers what a font covers. openFont checks the face, its
 * Unicode map and its outlines or strikes before building the shaper; sizeFont gives both
 * libraries one pixel size. systemFontFor grows the font list past the chain with system
 * fallbacks, remembering the answer for each set of characters and sizing a new font to the
 * current size. release frees every font, the buffer and the library, for the destructor and a
 * failing constructor alike.
 */
#include "text_fonts.h"

#include FT_COLOR_H
#include <hb-ot.h>

#include <algorithm>
#include <climits>
#include <exception>
#include <span>
#include <string>

#include "font_faces.h"
#include "path_text.h"
#include "strike_choice.h"
#include "text_error.h"

namespace {

constexpr FT_Color kWhite{255, 255, 255, 255};  // blue, green, red, alpha

TextFont openFont(FT_Library lib, const FontSource& source) {
    TextFont font;
    font.source = source;
    // Held by pointer so the bytes keep their address when the TextFont moves into or within the
    // vector: the face and the blob read them in place.
    font.file = std::make_unique<FontBytes>(source.path);
    const long faces = fontFaceCount(lib, *font.file);
    if (faces == 0) throw TextError("font " + quoted(source.path) + " is not a font FreeType can read");
    if (auto problem = missingFaceProblem(source, faces)) throw TextError(*problem);
    if (FT_New_Memory_Face(lib, font.file->data(), static_cast<FT_Long>(font.file->size()), source.faceIndex,
                           &font.face) != 0) {
        throw TextError("font " + quoted(source.path) + " is not a font FreeType can read with a face " +
                        std::to_string(source.faceIndex));
    }
    // Not yet in the vector, so release would not reach this face: it is closed here before the
    // throw, and the bytes go with the unique_ptr.
    if (FT_Select_Charmap(font.face, FT_ENCODING_UNICODE) != 0) {
        FT_Done_Face(font.face);
        throw TextError("font " + quoted(source.path) + " has no Unicode character map");
    }
    font.colour = FT_HAS_COLOR(font.face);
    font.scalable = FT_IS_SCALABLE(font.face);
    if (!font.scalable && font.face->num_fixed_sizes <= 0) {
        FT_Done_Face(font.face);
        throw TextError("font " + quoted(source.path) + " has neither outlines nor bitmaps");
    }
    // Layers in "the text's colour" take the colour names are drawn in.
    if (font.colour) FT_Palette_Set_Foreground_Color(font.face, kWhite);
    // HarfBuzz reads the same bytes and measures in font units, scaled to the size asked:
    // the same for outline and bitmap fonts.
    hb_blob_t* blob =
        hb_blob_create(reinterpret_cast<const char*>(font.file->data()),
                       static_cast<unsigned>(font.file->size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    // The blob has no destroy callback, so font.file must outlive the shaper; HarfBuzz's
    // references keep face and blob alive through the shaper, so ours are dropped at once.
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(source.faceIndex));
    font.shaper = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    hb_ot_font_set_funcs(font.shaper);
    return font;
}

// Shaping and drawing at `pixelsPerEm`; a bitmap font takes its nearest strike, scaled
// when drawn.
void sizeFont(TextFont& font, int pixelsPerEm) {
    // Scale in 26.6 units, so HarfBuzz positions come out as FT_Pos: 32 pixels gives 2048.
    const int scale = pixelsPerEm * 64;
    hb_font_set_scale(font.shaper, scale, scale);
    if (font.scalable) {
        FT_Set_Pixel_Sizes(font.face, 0, static_cast<FT_UInt>(pixelsPerEm));
        return;
    }
    const std::span strikes(font.face->available_sizes, static_cast<std::size_t>(font.face->num_fixed_sizes));
    const auto strike = pickStrike(strikes, pixelsPerEm);
    FT_Select_Size(font.face, static_cast<FT_Int>(strike));
    const double strikeEm = font.face->size->metrics.y_ppem;
    // Asked for 48 pixels with a 32-pixel strike, the strike draws at 1.5; a strike reporting 0
    // ppem stays at 1.
    font.bitmapScale = strikeEm > 0 ? pixelsPerEm / strikeEm : 1;
}

// The face index counts, so two faces of one collection file are different sources.
bool sameSource(const FontSource& a, const FontSource& b) {
    return a.path == b.path && a.faceIndex == b.faceIndex;
}

}  // namespace

TextFonts::TextFonts(const std::vector<FontSource>& chain) {
    if (chain.empty()) throw TextError("no font to set names with");
    if (FT_Init_FreeType(&lib) != 0) throw TextError("FreeType failed to start");
    buffer = hb_buffer_create();
    try {
        for (const auto& source : chain) fonts.push_back(openFont(lib, source));
    } catch (...) {
        // A constructor that throws runs no destructor: what was opened goes here.
        release();
        throw;
    }
}

TextFonts::~TextFonts() { release(); }

void TextFonts::release() {
    // The shaper and face go before the bytes they read in place.
    for (auto& font : fonts) {
        hb_set_destroy(font.markGlyphs);
        hb_font_destroy(font.shaper);
        FT_Done_Face(font.face);
        font.file.reset();
    }
    fonts.clear();
    hb_buffer_destroy(buffer);
    buffer = nullptr;
    if (lib) FT_Done_FreeType(lib);
    lib = nullptr;
}

// An index past size() throws from at(); empty chars give true.
bool TextFonts::hasAll(std::size_t font, std::span<const char32_t> chars) const {
    hb_font_t* shaper = fonts.at(font).shaper;
    hb_codepoint_t glyph = 0;
    for (const char32_t cp : chars) {
        if (!hb_font_get_nominal_glyph(shaper, cp, &glyph)) return false;
    }
    return true;
}

bool TextFonts::isCjk(std::size_t font) const {
    constexpr char32_t kIdeograph[] = {U'\u4E00'};
    constexpr char32_t kHangulSyllable[] = {U'\uAC00'};
    return hasAll(font, kIdeograph) || hasAll(font, kHangulSyllable);
}

bool TextFonts::placesMarks(std::size_t font, std::span<const char32_t> chars) {
    if (chars.empty()) return true;
    // HarfBuzz composes a letter and its marks whenever the font has the composed letter.
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    // Composes from the base while each mark joins: e with a combining acute gives one letter, and
    // if the font maps it, true. A mark that does not compose leaves used short and goes to the
    // attachment check.
    hb_codepoint_t composed = chars.front();
    std::size_t used = 1;
    while (used < chars.size() && hb_unicode_compose(unicode, composed, chars[used], &composed)) ++used;
    const char32_t letter[] = {static_cast<char32_t>(composed)};
    if (used == chars.size() && hasAll(font, letter)) return true;

    // Built once per font, on first use, and freed in release.
    auto& attached = fonts.at(font).markGlyphs;
    if (!attached) {
        attached = hb_set_create();
        hb_face_t* face = hb_font_get_face(fonts[font].shaper);
        static const hb_tag_t kAttachment[] = {HB_TAG('m', 'a', 'r', 'k'), HB_TAG('m', 'k', 'm', 'k'),
                                               HB_TAG_NONE};
        hb_set_t* lookups = hb_set_create();
        hb_ot_layout_collect_lookups(face, HB_OT_TAG_GPOS, nullptr, nullptr, kAttachment, lookups);
        // A lookup's input holds both sides of an attachment: its marks and their bases.
        for (hb_codepoint_t lookup = HB_SET_VALUE_INVALID; hb_set_next(lookups, &lookup);)
            hb_ot_layout_lookup_collect_glyphs(face, HB_OT_TAG_GPOS, lookup, nullptr, attached, nullptr, nullptr);
        hb_set_destroy(lookups);
    }
    // Every character, the base included, must map to a glyph those lookups cover; one miss gives
    // false.
    for (const char32_t cp : chars) {
        hb_codepoint_t glyph = 0;
        if (!hb_font_get_nominal_glyph(fonts[font].shaper, cp, &glyph) || !hb_set_has(attached, glyph))
            return false;
    }
    return true;
}

std::optional<std::size_t> TextFonts::systemFontFor(std::span<const char32_t> chars) {
    if (!system || chars.empty()) return std::nullopt;
    const std::u32string key(chars.begin(), chars.end());
    if (const auto known = systemChoices.find(key); known != systemChoices.end()) return known->second;
    // Inserted before the lookup, so a failure, a missing font or a refusal is remembered as
    // nullopt and never asked again; map references survive later insertions.
    auto& choice = systemChoices[key];
    std::optional<FontSource> source;
    try {
        source = system(chars, problems);
    } catch (const std::exception& error) {
        // Only the first failure is reported; each new set of characters still calls the lookup.
        if (!lookupFailed)
            problems.push_back(std::string("the system's fonts cannot be searched: ") + error.what());
        lookupFailed = true;
        return choice;
    }
    if (!source) return choice;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (sameSource(fonts[i].source, *source)) {
            // A chain font the lookup offers again: it lacks these characters as well.
            if (hasAll(i, chars.first(1))) choice = i;
            return choice;
        }
    }
    const auto isSource = [&](const FontSource& font) { return sameSource(font, *source); };
    if (std::any_of(unopened.begin(), unopened.end(), isSource)) return choice;
    // Past the cap, every new set of characters is answered and remembered as nullopt.
    if (systemAdded == kMaxSystemFonts) return choice;
    try {
        fonts.push_back(openFont(lib, *source));
    } catch (const std::exception& error) {
        unopened.push_back(*source);
        problems.push_back(std::string("a fallback font of the system's will not open: ") + error.what());
        return choice;
    }
    ++systemAdded;
    const std::size_t added = fonts.size() - 1;
    // size_ 0 means setSize has not run yet; it will size this font with the rest.
    if (size_ > 0) sizeFont(fonts[added], size_);
    if (hasAll(added, chars.first(1))) choice = added;
    return choice;
}

void TextFonts::setSize(int pixelsPerEm) {
    if (pixelsPerEm == size_) return;
    for (auto& font : fonts) sizeFont(font, pixelsPerEm);
    size_ = pixelsPerEm;
}
