// Feeds arbitrary bytes to the glyph file image reader as a PNG glyph file: anything is
// decoded to RGBA within the limits or refused with a reason, never read past its bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "png_reader.h"

namespace {
// As the host runner reads glyph files: far larger than any glyph.
constexpr pngfile::PngLimits kLimits{.maxSide = 4096, .maxBytes = 8ull << 20, .maxDecodedBytes = 64ull << 20};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = pngfile::decodePng(bytes, kLimits);
    if (!read.image) {
        if (read.error.empty()) {
            std::fprintf(stderr, "glyph image: refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    const auto& image = *read.image;
    if (image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        std::fprintf(stderr, "glyph image: %zu bytes for %d x %d\n", image.rgba.size(), image.width, image.height);
        std::abort();
    }
    return 0;
}
