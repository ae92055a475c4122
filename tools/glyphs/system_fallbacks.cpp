/*
 * For each requested character that no chain font has, asks the system for a font and collects the
 * distinct fonts FreeType can open, in the order in which they are first needed. Each collected
 * font's face stays open, so later characters it already covers are not looked up again.
 */
#include "system_fallbacks.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "default_ignorable.h"
#include "default_set.h"
#include "font_stack.h"

namespace {

// Blank and default-ignorable characters draw nothing, so they never start a lookup.
bool needsNoFont(CodePoint cp) { return isBlankCharacter(cp) || isDefaultIgnorable(cp); }

bool sameFont(const FontSource& a, const FontSource& b) {
    // Fonts match by exact path and face index, with no filesystem lookup, so two spellings of one
    // file count as different fonts.
    return a.faceIndex == b.faceIndex && a.path == b.path;
}

}  // namespace

std::vector<FontSource> systemFallbacks(const CharacterRequest& request, const std::vector<FontSource>& chain,
                                        SystemFonts& system) {
    const FontStack fonts(chain);
    std::vector<FontSource> found;
    // Opened once each, so that the characters a font found before has are not asked again.
    std::vector<std::unique_ptr<FontFace>> foundFaces;
    for (const auto cp : selectCharacters(request, fonts)) {
        if (needsNoFont(cp) || fonts.find(cp)) continue;
        // A character that a font already found covers skips the system lookup.
        if (std::any_of(foundFaces.begin(), foundFaces.end(),
                        [&](const auto& face) { return face->has(cp); }))
            continue;
        // fontFor takes a span, so the one character is passed as a one-element array.
        const char32_t chars[] = {cp};
        auto font = system.fontFor(chars);
        if (!font) continue;
        const bool inChain =
            std::any_of(chain.begin(), chain.end(), [&](const auto& f) { return sameFont(f, *font); });
        const bool taken =
            std::any_of(found.begin(), found.end(), [&](const auto& f) { return sameFont(f, *font); });
        // A font already in the chain or already found is not added again, and that character gets
        // no new font.
        if (inChain || taken) continue;
        // A font the system lists but FreeType cannot open draws nothing here either.
        try {
            foundFaces.push_back(std::make_unique<FontFace>(*font));
        } catch (const std::exception&) {
            continue;
        }
        found.push_back(std::move(*font));
    }
    return found;
}
