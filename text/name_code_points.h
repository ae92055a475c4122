#pragma once

#include <string_view>
#include <vector>

// A name as the text engine reads it, for every part of the engine that looks at it: its code
// points (what is not UTF-8 reads as U+FFFD), at most kMaxNameCodePoints of them; `cut` tells
// whether more were left out.
std::vector<char32_t> nameCodePoints(std::string_view name, bool& cut);
