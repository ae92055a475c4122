/*
 * Reads a PNG file, or bytes already read, into 8-bit RGBA within PngLimits, reporting refusals as
 * a reason string rather than throwing. readPng reads the whole file through files::readWholeFile,
 * stopping at maxBytes, maps each read failure to a short reason, then passes the bytes to
 * decodePng. decodePng checks the size and the signature, lets libpng read the header, then
 * refuses by side and by decoded size before allocating any pixels. Only after those checks does
 * it decode the image.
 */
#include "png_reader.h"

#include <png.h>

#include <cstring>
#include <system_error>

#include "input_file.h"

namespace pngfile {
namespace {

constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// A refusal is always an empty image with a non-empty reason, so callers tell a refusal by the
// missing image.
PngReadResult failure(std::string why) { return {std::nullopt, std::move(why)}; }

std::string tooLarge(std::uintmax_t size, std::uintmax_t limit) {
    std::string why = "too large (";
    why += std::to_string(size);
    why += " bytes; at most ";
    why += std::to_string(limit);
    why += ')';
    return why;
}

// The size a refused file had when it was looked at, for the message: at least one byte past
// the limit.
std::uintmax_t fileSize(const std::filesystem::path& file, std::uintmax_t limit) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error || size <= limit ? limit + 1 : size;
}

}  // namespace

PngReadResult readPng(const std::filesystem::path& file, PngLimits limits) {
    // Opened before it is looked at, so that a pipe or device swapped in after a look is never
    // read, and read no further than the limit however the file grows.
    auto read = files::readWholeFile(file, limits.maxBytes);
    switch (read.failure) {
        case files::ReadFailure::none:
            break;
        case files::ReadFailure::missing:
            return failure("no such file");
        case files::ReadFailure::notRegular:
            return failure(read.detail == "a folder" ? "a folder, not a file" : "not a regular file");
        case files::ReadFailure::tooLarge:
            return failure(tooLarge(fileSize(file, limits.maxBytes), limits.maxBytes));
        case files::ReadFailure::link:
        case files::ReadFailure::unreadable:
            return failure("cannot be read");
    }
    return decodePng(read.bytes, limits);
}

PngReadResult decodePng(std::string_view bytes, PngLimits limits) {
    // Bytes from readPng are already within maxBytes; this check covers callers that pass their
    // own bytes.
    if (bytes.size() > limits.maxBytes) return failure(tooLarge(bytes.size(), limits.maxBytes));
    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) {
        return failure("not a PNG file");
    }

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        return failure(std::string("damaged PNG: ") + image.message);
    }
    const auto maxSide = limits.maxSide;
    // Passing this check keeps the side within an int, so the int casts below cannot overflow.
    if (image.width > static_cast<png_uint_32>(maxSide) || image.height > static_cast<png_uint_32>(maxSide)) {
        auto sides = std::to_string(image.width) + " x " + std::to_string(image.height);
        png_image_free(&image);
        return failure("too large (" + sides + "; at most " + std::to_string(maxSide) + " on a side)");
    }
    image.format = PNG_FORMAT_RGBA;
    // Format is set first because the size depends on it: width x height x 4, so 4096 x 4096 gives
    // 64 MiB.
    const std::uintmax_t decodedBytes = PNG_IMAGE_SIZE(image);
    if (decodedBytes > limits.maxDecodedBytes) {
        png_image_free(&image);
        auto result = failure("too large decoded (" + std::to_string(decodedBytes) + " bytes; at most " +
                              std::to_string(limits.maxDecodedBytes) + ")");
        result.overDecodedLimit = true;
        return result;
    }
    RgbaImage decoded;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.rgba.resize(static_cast<std::size_t>(decodedBytes));
    // A row stride of 0 asks libpng for tightly packed rows, which is the layout decodedBytes was
    // sized for.
    if (!png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr)) {
        return failure(std::string("damaged PNG: ") + image.message);
    }
    return {std::move(decoded), {}};
}

}  // namespace pngfile
