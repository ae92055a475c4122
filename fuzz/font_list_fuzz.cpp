// Feeds arbitrary bytes to the font list reader as fonts.txt's text: every line it cannot use
// is told in one line of its own, and no more fonts are taken than the chain's bound. Family
// lookups answer nothing, so that no font is opened.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "font_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto list = fontListFromText(text, "/nonexistent-veltrona-fuzz",
                                       [](std::string_view) -> std::optional<FontSource> { return std::nullopt; });
    if (list.fonts.size() > kMaxListedFonts) {
        std::fprintf(stderr, "font list: more fonts than the bound\n");
        std::abort();
    }
    for (const auto& line : list.problems) {
        if (line.empty() || line.find('\n') != std::string::npos || line.find('\0') != std::string::npos) {
            std::fprintf(stderr, "font list: a problem that is not one line\n");
            std::abort();
        }
    }
    return 0;
}
