#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "font_source.h"
#include "font_bytes.h"

// One font of a chain, as the engine shapes and draws with it.
struct TextFont {
    FontSource source;
    std::unique_ptr<FontBytes> file;  // FreeType and HarfBuzz read these bytes in place
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    bool colour = false;     // emoji fonts: colour bitmaps or colour layers
    bool scalable = true;    // outlines; else bitmaps in fixed sizes (strikes)
    double bitmapScale = 1;  // a bitmap font's strike to the size asked
    hb_set_t* markGlyphs = nullptr;  // what its mark attachment places, once asked
};

// The fonts of a chain, main font first, read and opened once and shared by every name
// set with them: setting a name reads no file. FreeType and HarfBuzz objects are not for two threads at
// once, so one thread uses a chain at a time (a worker may, while the game thread does
// other work).
class TextFonts {
public:
    // Throws TextError naming a font that cannot be opened, has no such face or maps no
    // Unicode. An empty chain is refused too.
    explicit TextFonts(const std::vector<FontSource>& chain);
    ~TextFonts();
    TextFonts(const TextFonts&) = delete;
    TextFonts& operator=(const TextFonts&) = delete;

    std::size_t size() const { return fonts.size(); }
    // The fonts it was made with; those after them the system added.
    std::size_t chainSize() const { return fonts.size() - systemAdded; }
    // Whether the font has a glyph of its own for every one of `chars`.
    bool hasAll(std::size_t font, std::span<const char32_t> chars) const;
    // Whether the font draws a letter and its combining marks, `chars`, as one: it has the
    // letter they compose, or its mark attachment places each mark on the letter. A font
    // without either stacks marks where they fall, often on the next letter.
    bool placesMarks(std::size_t font, std::span<const char32_t> chars);
    // Whether the font is made for Chinese, Japanese or Korean: it has an ideograph or a
    // Hangul syllable. Such fonts carry Latin letters and punctuation too, in their own
    // shapes and widths.
    bool isCjk(std::size_t font) const;
    const TextFont& at(std::size_t i) const { return fonts.at(i); }
    FT_Library library() const { return lib; }
    // HarfBuzz's buffer for shaping with this chain, kept between names.
    hb_buffer_t* shapingBuffer() const { return buffer; }

    // Sizes every font to `pixelsPerEm` for shaping and drawing; nothing to do when it is
    // the size already. Bitmap fonts take their nearest strike, scaled when drawn.
    void setSize(int pixelsPerEm);

    // Where fonts for what the chain lacks come from: the machine's own fonts. None by
    // default, so that a chain alone sets a name the same on every machine. The lookup adds
    // to `problems` what the player should hear of the system's fonts.
    using SystemLookup = std::function<std::optional<FontSource>(std::span<const char32_t> chars,
                                                                 std::vector<std::string>& problems)>;
    void setSystemFonts(SystemLookup lookup) { system = std::move(lookup); }

    // A system font that has `chars`, opened and added after the chain at the chain's size;
    // each set of characters is looked up once, and a font file is tried once. None without
    // a system source, or when the system has no such font or it will not open: a font that
    // will not open, and a lookup that fails, are said once in the problems.
    std::optional<std::size_t> systemFontFor(std::span<const char32_t> chars);

    // The lines for the player that looking up and opening the system's fonts left since the
    // last call.
    std::vector<std::string> takeProblems() { return std::exchange(problems, {}); }

    // How many fonts the system may add to a chain: each is held in memory for as long as the chain.
    static constexpr std::size_t kMaxSystemFonts = 32;

private:
    void release();

    SystemLookup system;
    std::map<std::u32string, std::optional<std::size_t>> systemChoices;
    std::size_t systemAdded = 0;
    // Offered by the system but would not open: not tried, nor said, again.
    std::vector<FontSource> unopened;
    bool lookupFailed = false;
    std::vector<std::string> problems;

    FT_Library lib = nullptr;
    hb_buffer_t* buffer = nullptr;
    std::vector<TextFont> fonts;
    int size_ = 0;
};
