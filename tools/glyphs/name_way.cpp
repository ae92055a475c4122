#include "name_way.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>

#include "glyph_file.h"
#include "glyph_files.h"
#include "glyphs_or_text.h"
#include "name_layout.h"

namespace {

// Which characters are boxes does not depend on the size; a size the fonts set quickly.
constexpr int kCheckPixelsPerEm = 32;

TextFonts* openedFonts(CheckFonts& fonts) {
    if (!fonts.tried) {
        fonts.tried = true;
        try {
            // The tool runs to its end: nothing asks it to stop.
            const std::atomic<bool> never{false};
            fonts.fonts = fonts.open(fonts.report, never);
        } catch (const std::exception& error) {
            fonts.report.lines.emplace_back(error.what());
        }
        if (fonts.fonts) fonts.fonts->setSize(kCheckPixelsPerEm);
    }
    return fonts.fonts.get();
}

}  // namespace

NameWay nameWay(const NameCheck& check, NamesChoice choice, CheckFonts& fonts) {
    NameWay way;
    way.fault = glyphModeFault(check.name);
    // As the plugin sees a row: a file it cannot load is missing; an ASCII stand-in loads.
    std::u32string missing;
    bool anyMissing = false;
    for (const auto& glyph : check.glyphs) {
        if (glyph.present) continue;
        anyMissing = true;
        if (auto c = characterOfGlyphCode(glyph.code)) missing += *c;
    }
    const bool glyphGaps = std::any_of(check.glyphs.begin(), check.glyphs.end(),
                                       [](const GlyphFileStatus& glyph) { return !glyph.complete(); });
    way.gaps = glyphGaps;
    const bool cellsReadRight = way.fault == GlyphModeFault::none;
    if (!choosesText(choice, anyMissing, [&] { return cellsReadRight; })) return way;
    auto* text = openedFonts(fonts);
    if (text == nullptr) {
        way.noFonts = true;
        return way;
    }
    const auto layout = layoutName(*text, check.name, std::numeric_limits<FT_Pos>::max() / 2);
    const auto boxed = boxedCharacters(check.name, layout);
    // As the worker decides, in text mode too: a box where a glyph file draws is worse.
    if (glyphFilesDrawBetter(missing, sentOnlyForMissing(choice, cellsReadRight), boxed)) {
        for (const auto c : boxed) {
            if (missing.find(c) == std::u32string::npos) way.fontsLack += c;
        }
        return way;
    }
    way.drawnAs = DrawnAs::text;
    way.fontsLack = boxed;
    way.gaps = !boxed.empty();
    return way;
}

std::string describeNameWay(const NameWay& way, NamesChoice choice) {
    const bool textOnly = way.fault != GlyphModeFault::none;
    const std::string reason =
        textOnly ? std::string(describeGlyphModeFault(way.fault)) : "glyph files missing";
    if (way.drawnAs == DrawnAs::text) {
        const std::string why = choice == NamesChoice::text ? "" : ": " + reason;
        if (way.fontsLack.empty()) return "  (set as text" + why + ")";
        return "  (set as text" + why + "; no font here has " + describeCharacters(way.fontsLack) + ")";
    }
    if (!textOnly) {
        // With glyph files, a plain name went to text only for its missing files, which its
        // lines mark; with text chosen, it would be set as text but for a box.
        if (choice != NamesChoice::text) return "";
        if (way.noFonts) return "  (drawn from glyph files: no font here to set it)";
        if (way.fontsLack.empty()) return "";
        return "  (drawn from glyph files: no font here has " + describeCharacters(way.fontsLack) + ")";
    }
    std::string note = "  (reads right only as text: " + reason;
    if (choice == NamesChoice::allGlyphs) return note + "; drawn from glyph files, as allglyphs asks)";
    if (way.noFonts) return note + "; drawn from glyph files: no font here to set it)";
    if (!way.fontsLack.empty())
        return note + "; drawn from glyph files: no font here has " + describeCharacters(way.fontsLack) + ")";
    return note + ")";
}
