// Feeds arbitrary bytes to the cache image check as a cache file's contents: its frame (size,
// oFFs) is read without decoding, held to a row's bounds, then decoded whole. Whatever the file
// says, an image taken is within the bounds and decodes to its frame's size.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "png_frame.h"
#include "png_reader.h"

namespace {

// A 1080p row of the scaled layout: 57 high, an em of 42, a name up to 16 rows wide, and ink
// reaching 21 pixels past them.
constexpr int kReach = 21;
constexpr int kMaxWidth = 16 * 57 + 2 * kReach;
constexpr int kMaxHeight = 57 + 2 * kReach;
constexpr std::uintmax_t kMaxBytes = 8ull << 20;

bool withinRow(const pngfile::PngFrame& frame) {
    return frame.width > 0 && frame.height > 0 && frame.width <= kMaxWidth && frame.height <= kMaxHeight &&
           frame.offset.x >= -kReach && frame.offset.x <= 0 && frame.offset.y >= -kReach && frame.offset.y <= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto frame = pngfile::readPngFrame(bytes);
    if (!frame || !withinRow(*frame)) return 0;
    const auto decoded = pngfile::decodePng(bytes, {.maxSide = kMaxWidth, .maxBytes = kMaxBytes});
    if (!decoded.image) return 0;
    if (decoded.image->width != frame->width || decoded.image->height != frame->height) {
        std::fprintf(stderr, "cache image: decoded %d x %d, framed %d x %d\n", decoded.image->width,
                     decoded.image->height, frame->width, frame->height);
        std::abort();
    }
    return 0;
}
