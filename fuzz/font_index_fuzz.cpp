// Feeds arbitrary bytes to the font index reader: an index another program damaged is refused
// whole or read whole, and one read whole writes back to the same text it was read from.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "font_index_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto faces = parseFontIndex(text);
    if (!faces) return 0;
    const auto again = parseFontIndex(formatFontIndex(*faces));
    if (!again || again->size() != faces->size()) {
        std::fprintf(stderr, "font index: an index read whole does not read back\n");
        std::abort();
    }
    for (std::size_t i = 0; i < faces->size(); ++i) {
        const auto& a = (*faces)[i];
        const auto& b = (*again)[i];
        if (a.path != b.path || a.family != b.family || a.faceIndex != b.faceIndex || a.weight != b.weight ||
            a.italic != b.italic || a.fileSize != b.fileSize || a.writeTime != b.writeTime ||
            a.ranges.size() != b.ranges.size()) {
            std::fprintf(stderr, "font index: face %zu changed in a round trip\n", i);
            std::abort();
        }
    }
    return 0;
}
