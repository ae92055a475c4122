#pragma once

// Characters that take no room when text is drawn: the default-ignorable code points (zero-
// width spaces and joiners, bidi marks and controls, the soft hyphen, variation selectors,
// tags). A name written "❤️Kai" carries U+FE0F after the heart, "Ali" may end with a
// right-to-left mark: drawn as cells of their own, they would leave gaps.

#include <string_view>

bool isZeroWidthGlyphCode(std::string_view code);
