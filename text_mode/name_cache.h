#pragma once

// Names set as images, kept as PNG files in Veltrona's cache folder so that a name met again,
// in this match or after a reload, is read rather than set anew. The folder is bounded: the
// names met longest ago go first.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "folder_handle.h"
#include "name_image.h"
#include "name_layout.h"
#include "png_writer.h"
#include "rgba_image.h"

class TextFonts;

// <data>/veltrona/cache
std::filesystem::path cacheFolder(const std::filesystem::path& dataFolder);

// What the chain's fonts are, to tell apart images set with other fonts: the same for the
// same font files wherever they lie and on every platform, different when a font is
// updated. Per font, in chain order: its face, its file's size, and its `head` table's
// checksum adjustment and revision where it has one.
std::string fontsIdentity(const TextFonts& fonts);

// The identity of the fonts that set one name: the chain's (`chainIdentity`, fontsIdentity
// when the worker started) and each font the system added that `layout` draws with, so that a
// font installed, updated or removed between two loads gives the names it sets (or would set)
// new keys. A name the chain sets alone keeps the chain's identity.
std::string nameFontsIdentity(const TextFonts& fonts, std::string_view chainIdentity,
                              const NameLayout& layout);

// The name of the file an image of `name` is kept under, set with these fonts at this
// height and cut to this width: 16 lowercase hex digits and ".png", the same on every
// platform and build.
std::string cacheFileName(std::string_view name, std::string_view fontsIdentity, int height, int maxWidth);

struct CacheBound {
    std::size_t files;
    std::uintmax_t bytes;
};

// A few thousand names, a few tens of megabytes.
inline constexpr CacheBound kCacheBound{4000, 40ull << 20};

struct CacheUsage {
    std::size_t files = 0;
    std::uintmax_t bytes = 0;
};

// Whether the cache folder, or Veltrona's folder holding it, is a symbolic link or (on
// Windows) a junction or other reparse point: the cache neither writes nor removes there,
// as what it would remove could be anyone's.
bool cacheFolderIsLinked(const std::filesystem::path& folder);

// Removes the cache's images least lately written or used until the folder is within
// `bound`, and the temporary files a crash left (an hour old). Everything else in the folder
// (other files, folders, links) is left alone, and each file is looked at again just before
// it goes; a linked folder is not pruned at all. What cannot be removed is skipped; a folder
// that cannot be read is empty. Stops at once when `stop` is set. Returns what is left (as
// far as it looked).
CacheUsage pruneCache(const std::filesystem::path& folder, CacheBound bound,
                      const std::atomic<bool>* stop = nullptr);

// Keeps `image` as `fileName` in `folder`, creating the folder: written to a temporary file
// beside it, then renamed to the name unless a file already stands there, which is kept.
// Returns the bytes written, 0 when a file was kept. Throws CacheProblem naming the
// file and why, leaving no temporary file.
// The image's offset from the name's start on its row goes with it, in the file. `writer`
// is kept by the caller from file to file, with its buffers.
std::uintmax_t storeNameImage(pngfile::PngWriter& writer, const std::filesystem::path& folder,
                              const std::string& fileName, const pngfile::RgbaImage& image,
                              const pngfile::ImageOffset& offset);

// Why a name could not be kept in the cache, or its cached image used: a line for the player
// naming the file, and the cause without the file, by which the player hears of it once.
struct CacheProblem : std::runtime_error {
    CacheProblem(const std::string& line, std::string cause, std::string why = {})
        : std::runtime_error(line), cause(std::move(cause)), why(std::move(why)) {}
    std::string cause;
    // For a file that could not be written, the system's words alone (its folder is read-only,
    // the disk is full); empty for anything else.
    std::string why;
};

struct CachedImage {
    // The image's offset, when a file of the cache's is whole and one the engine could have made
    // for the room.
    std::optional<pngfile::ImageOffset> offset;
};

// The same in a folder held open: what is written goes there whatever its path leads to since.
std::uintmax_t storeNameImage(pngfile::PngWriter& writer, const files::FolderHandle& folder,
                              const std::string& fileName, const pngfile::RgbaImage& image,
                              const pngfile::ImageOffset& offset);

// A cache file looked at before use, opened without following a link or waiting on a pipe
// and decoded whole: one that is whole and within `bounds` is marked as just used (its last
// write time now), so that pruning keeps it among the names met lately. A file of the
// cache's that is damaged (emptied or cut short by a power cut, zeroed in its middle) or is
// outside the bounds is removed, so that the name is set again: none then, as when there is
// no such file. Throws CacheProblem when something else stands at the name (a link, a
// folder, a pipe, a device), which is left as it is: the name cannot be kept there.
CachedImage useCachedImage(const std::filesystem::path& file, const NameImageBounds& bounds);

// The same for `fileName` in a folder held open.
CachedImage useCachedImage(const files::FolderHandle& folder, const std::string& fileName,
                           const NameImageBounds& bounds);
