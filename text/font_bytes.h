#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

// A font file's bytes, read whole into memory of the engine's own for as long as the object
// lives. FreeType and HarfBuzz read fonts in place; read from a mapping, a font truncated or
// replaced on disk while names are set (an update, an antivirus, a cloud sync) would take the
// game down with SIGBUS or SIGSEGV, where a private copy cannot change under them.
class FontBytes {
public:
    // Throws TextError naming the path when it is no regular file with something in it (a
    // pipe, a device or a folder in its place is not waited on nor read), is larger than
    // kMaxFontBytes, or cannot be read.
    explicit FontBytes(const std::filesystem::path& path);

    const unsigned char* data() const { return reinterpret_cast<const unsigned char*>(bytes.data()); }
    std::size_t size() const { return bytes.size(); }

    // The largest collections (Noto Sans CJK, a few tens of megabytes) many times over: a
    // larger file is not a font anyone sets names with.
    static constexpr std::uintmax_t kMaxFontBytes = 256ull << 20;

private:
    std::string bytes;
};
