/*
 * Reads a font file whole, capped at kMaxFontBytes, into a private string, or throws TextError
 * naming the path.
 */
#include "font_bytes.h"

#include <utility>

#include "input_file.h"
#include "path_text.h"
#include "text_error.h"

FontBytes::FontBytes(const std::filesystem::path& path) {
    auto read = files::readWholeFile(path, kMaxFontBytes);
    if (!read.ok())
        throw TextError("font " + quoted(path) + " cannot be read: " + files::describeFailure(read, kMaxFontBytes));
    // A read can succeed with no bytes, and that is still refused.
    if (read.bytes.empty()) throw TextError("font " + quoted(path) + " cannot be read: it is empty");
    bytes = std::move(read.bytes);
}
