#pragma once

#include <string_view>

// Whether glyph files, one cell per character left to right, draw a name as its player reads
// it: after the bidi step every character stays where it was typed, and each is a cluster of
// its own that nothing joins, reorders, stacks or combines. No font is needed to tell: the
// bidi levels (FriBidi) and the characters' properties (HarfBuzz's Unicode data) decide.
// Characters that take no room (bidi marks, joiners between letters, variation selectors)
// are left out of the question, as glyph files give them no cell.
bool cellsReadRight(std::string_view name);
