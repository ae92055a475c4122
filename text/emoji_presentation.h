#pragma once

#include <span>

#include "code_range.h"

// The characters that show as emoji unless a variation selector asks for text: Unicode's
// Emoji_Presentation property (Unicode 15.0), skin-tone modifiers and regional indicators
// included. Ascending, without overlaps.
std::span<const CodeRange> emojiPresentationRanges();

// Whether a character is drawn in colour, from a colour font, without a variation selector:
// Unicode's default presentation, as browsers and the game's own text draw it. A symbol that
// is text by default (♠ ♥ ❤ ☠ ⚔ ✔ ™ ✈) takes the name's colour unless U+FE0F follows it; an
// emoji (😀 🔥) is in colour unless U+FE0E follows it.
bool isEmojiPresentation(CodePoint cp);
