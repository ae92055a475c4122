#pragma once

#include <vector>

#include "character_selection.h"
#include "font_source.h"
#include "system_fonts.h"

// The machine's fonts, as the plugin finds them (system_fonts.h), for the characters of
// `request` that no font of `chain` has: one font per character still lacking, each taken
// once, in the order of the first character it draws. Characters that draw nothing (joiners,
// variation selectors) and the blank ones need no font. Throws as FontStack and
// selectCharacters do.
std::vector<FontSource> systemFallbacks(const CharacterRequest& request, const std::vector<FontSource>& chain,
                                        SystemFonts& system);
