#include "name_cache.h"

#if defined(_WIN32)
#include <windows.h>
#endif

#include <ft2build.h>
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#include "data_folder.h"
#include "file_error.h"
#include "folder_handle.h"
#include "output_file.h"
#include "path_text.h"
#include "png_error.h"
#include "png_frame.h"
#include "png_reader.h"
#include "file_kind.h"
#include "input_file.h"
#include "png_writer.h"
#include "text_fonts.h"

namespace {

namespace fs = std::filesystem;

constexpr char kCacheFolderName[] = "cache";
constexpr char kImageExtension[] = ".png";
constexpr int kHashDigits = 16;
constexpr std::size_t kCacheNameLength = kHashDigits + std::size(kImageExtension) - 1;
constexpr std::uint32_t kLastAscii = 0x7F;
constexpr std::string_view kTemporaryExtension = ".tmp";
// Far above any name image (16 row heights wide, of a few kilobytes): a larger file is not
// one the cache wrote.
constexpr std::uintmax_t kMaxImageBytes = 8ull << 20;
// Long past any write in progress: a temporary file this old was left by a crash.
constexpr auto kStaleTemporary = std::chrono::hours(1);

// Changed whenever the engine sets the same name with the same fonts differently, so that
// images set the old way are no longer found (and pruned in time).
constexpr std::string_view kImageVersion = "veltrona-name-image-2";

// FNV-1a, 64 bits, written here rather than std::hash: std::hash differs between standard
// libraries and their versions, and the names must stay the same on every platform and build
// for a cache to be found again.
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

struct Fnv1a {
    std::uint64_t hash = kFnvOffset;

    void add(unsigned char byte) {
        hash ^= byte;
        hash *= kFnvPrime;
    }

    // Each field after its length, in eight bytes least significant first, so that no two
    // lists of fields give the same bytes.
    void addField(std::string_view field) {
        auto length = static_cast<std::uint64_t>(field.size());
        for (int i = 0; i < 8; ++i, length >>= 8) add(static_cast<unsigned char>(length & 0xFF));
        for (char c : field) add(static_cast<unsigned char>(c));
    }
};

// Lowercase hex, at least `width` digits.
void appendHex(std::string& text, std::uint64_t value, int width) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
    text.append(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, width - (end - digits))), '0');
    text.append(digits, end);
}

void appendNumber(std::string& text, std::uint64_t value) {
    char digits[20];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// The name as text when it is ASCII, as all of ours are; else empty, without converting a
// name that may not even be valid in the system's encoding.
std::string asciiName(const fs::path& path) {
    std::string name;
    const auto fileName = path.filename();
    for (auto c : fileName.native()) {
        const auto code = static_cast<std::uint32_t>(c);
        if (code > kLastAscii) return {};
        name += static_cast<char>(code);
    }
    return name;
}

bool isLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

bool isCacheFileName(std::string_view name) {
    return name.size() == kCacheNameLength && name.ends_with(kImageExtension) &&
           std::all_of(name.begin(), name.begin() + kHashDigits, isLowerHex);
}

// Ours: the writer's hidden ".<image name>.<random>.tmp" (files::temporaryBeside), and as
// earlier versions made them, "<image name>.<random>.tmp" and the hidden one their PNG writer
// made of that, ".<image name>.<random>.<random>.tmp", which a crash may have left.
bool isTemporaryName(std::string_view name) {
    if (name.starts_with('.')) name.remove_prefix(1);
    return name.size() > kCacheNameLength && isCacheFileName(name.substr(0, kCacheNameLength)) &&
           name[kCacheNameLength] == '.' && name.ends_with(kTemporaryExtension);
}

constexpr char kNameImageCause[] = "a name image: ";
constexpr char kLeftAsItIs[] = "; it is left as it is";
constexpr char kStoreCause[] = "cannot store a name image: ";

CacheProblem storeFailure(const fs::path& target, const std::string& why) {
    return CacheProblem("cannot store the name image " + quoted(target) + ": " + why, kStoreCause + why, why);
}

// A cache file as the prune weighs it: its name's hash rather than its path, as a path costs
// a few hundred bytes and a cache holds thousands of files.
struct CacheImage {
    std::uint64_t hash;
    fs::file_time_type written;
    std::uintmax_t bytes;
};

std::uint64_t hashOfName(std::string_view name) {
    std::uint64_t hash = 0;
    std::from_chars(name.data(), name.data() + kHashDigits, hash, 16);
    return hash;
}

fs::path cacheFile(const fs::path& folder, std::uint64_t hash) {
    std::string name;
    appendHex(name, hash, kHashDigits);
    name += kImageExtension;
    return folder / name;
}

// A file of the cache's, still a plain file in a folder that is still no link: looked at
// again just before it goes.
bool stillOurs(const fs::path& folder, const fs::path& file) {
    std::error_code error;
    return !cacheFolderIsLinked(folder) && fs::symlink_status(file, error).type() == fs::file_type::regular &&
           !files::isLinked(file);
}

bool within(const CacheUsage& usage, CacheBound bound) {
    return usage.files <= bound.files && usage.bytes <= bound.bytes;
}

// Per font: its face, its file's size, and its `head` table's checksum adjustment and
// revision where it has one.
void appendFontIdentity(std::string& identity, const TextFont& font) {
    appendNumber(identity, static_cast<std::uint64_t>(font.face->face_index));
    identity += ':';
    appendNumber(identity, font.file->size());
    // The head fields are 32 bits in the file, whatever the width of FreeType's long.
    if (const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(font.face, FT_SFNT_HEAD))) {
        identity += ':';
        appendHex(identity, static_cast<std::uint32_t>(head->CheckSum_Adjust), 8);
        identity += ':';
        appendHex(identity, static_cast<std::uint32_t>(head->Font_Revision), 8);
    }
    identity += ';';
}

}  // namespace

std::filesystem::path cacheFolder(const std::filesystem::path& dataFolder) {
    return ownFolder(dataFolder) / kCacheFolderName;
}

std::string fontsIdentity(const TextFonts& fonts) {
    std::string identity;
    for (std::size_t i = 0; i < fonts.chainSize(); ++i) appendFontIdentity(identity, fonts.at(i));
    return identity;
}

std::string nameFontsIdentity(const TextFonts& fonts, std::string_view chainIdentity,
                              const NameLayout& layout) {
    std::vector<std::uint32_t> added;
    for (const auto& glyph : layout.glyphs) {
        if (glyph.font >= fonts.chainSize()) added.push_back(glyph.font);
    }
    std::string identity(chainIdentity);
    if (added.empty()) return identity;
    std::sort(added.begin(), added.end());
    added.erase(std::unique(added.begin(), added.end()), added.end());
    identity += "system;";
    for (const auto font : added) appendFontIdentity(identity, fonts.at(font));
    return identity;
}

std::string cacheFileName(std::string_view name, std::string_view fontsIdentity, int height, int maxWidth) {
    Fnv1a fnv;
    fnv.addField(kImageVersion);
    fnv.addField(fontsIdentity);
    fnv.addField(std::to_string(height));
    fnv.addField(std::to_string(maxWidth));
    fnv.addField(name);
    std::string fileName;
    appendHex(fileName, fnv.hash, kHashDigits);
    return fileName + kImageExtension;
}

bool cacheFolderIsLinked(const fs::path& folder) {
    return files::isLinked(folder) || files::isLinked(folder.parent_path());
}

CacheUsage pruneCache(const fs::path& folder, CacheBound bound, const std::atomic<bool>* stop) {
    std::vector<CacheImage> images;
    CacheUsage usage;
    if (cacheFolderIsLinked(folder)) return usage;
    const auto stopped = [stop] { return stop != nullptr && stop->load(std::memory_order_relaxed); };
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (stopped()) return usage;
        std::error_code ignored;
        // Only plain files: a link is not ours, wherever it leads.
        if (entry->symlink_status(ignored).type() != fs::file_type::regular) continue;
        const auto name = asciiName(entry->path());
        const bool temporary = isTemporaryName(name);
        if (!temporary && !isCacheFileName(name)) continue;
        const auto written = entry->last_write_time(ignored);
        if (ignored) continue;
        if (temporary) {
            if (now - written > kStaleTemporary && stillOurs(folder, entry->path()))
                fs::remove(entry->path(), ignored);
            continue;
        }
        const auto bytes = entry->file_size(ignored);
        if (ignored) continue;
        images.push_back({hashOfName(name), written, bytes});
        ++usage.files;
        usage.bytes += bytes;
    }
    std::sort(images.begin(), images.end(),
              [](const CacheImage& a, const CacheImage& b) { return a.written < b.written; });
    for (const auto& image : images) {
        if (within(usage, bound) || stopped()) break;
        const auto file = cacheFile(folder, image.hash);
        std::error_code notRemoved;
        if (!stillOurs(folder, file) || !fs::remove(file, notRemoved)) continue;
        --usage.files;
        usage.bytes -= image.bytes;
    }
    return usage;
}

std::uintmax_t storeNameImage(pngfile::PngWriter& writer, const fs::path& folder, const std::string& fileName,
                              const pngfile::RgbaImage& image, const pngfile::ImageOffset& offset) {
    const auto target = folder / pathFromUtf8(fileName);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw storeFailure(target, error.message());
    std::string why;
    const auto held = files::FolderHandle::open(folder, why);
    if (!held.isOpen()) throw storeFailure(target, why);
    return storeNameImage(writer, held, fileName, image, offset);
}

std::uintmax_t storeNameImage(pngfile::PngWriter& writer, const files::FolderHandle& folder,
                              const std::string& fileName, const pngfile::RgbaImage& image,
                              const pngfile::ImageOffset& offset) {
    const auto target = folder.path() / pathFromUtf8(fileName);
    if (!folder.isOpen()) throw storeFailure(target, "the folder cannot be opened");
    std::span<const unsigned char> bytes;
    try {
        bytes = writer.encode(image, offset);
    } catch (const pngfile::PngError& e) {
        // Not the disk's fault: the cache's folder would take the next name.
        throw CacheProblem("cannot store the name image " + quoted(target) + ": " + e.what(),
                           std::string(kStoreCause) + e.what());
    }
    // Another game sharing the cache may have stored the same name, or a link, a folder or a
    // file of someone else's stands at it: what is there is kept. Flushed, as the image is
    // read back at later loads.
    try {
        return folder.writeWhole(fileName, bytes, {.whenTaken = files::WhenTaken::keep, .flush = true});
    } catch (const files::WriteError& e) {
        throw CacheProblem(e.what(), kStoreCause + e.why, e.why);
    }
}

CachedImage useCachedImage(const fs::path& file, const NameImageBounds& bounds) {
    std::string why;
    const auto folder = files::FolderHandle::open(file.parent_path(), why);
    if (!folder.isOpen()) return {};
    return useCachedImage(folder, displayText(file.filename()), bounds);
}

CachedImage useCachedImage(const files::FolderHandle& folder, const std::string& fileName,
                           const NameImageBounds& bounds) {
    CachedImage cached;
    // Opened before it is looked at, never through a link, and never waited on.
    const auto read = folder.read(fileName, kMaxImageBytes);
    switch (read.failure) {
        case files::ReadFailure::none:
        case files::ReadFailure::tooLarge:
            break;
        case files::ReadFailure::missing:
            return cached;
        case files::ReadFailure::link:
        case files::ReadFailure::notRegular:
        case files::ReadFailure::unreadable: {
            const auto why = files::describeFailure(read, kMaxImageBytes);
            throw CacheProblem("the name image " + quoted(folder.path() / pathFromUtf8(fileName)) + ": " + why +
                                   kLeftAsItIs,
                               std::string(kNameImageCause) + why + kLeftAsItIs);
        }
    }
    if (read.ok()) {
        const auto frame = pngfile::readPngFrame(read.bytes);
        // Decoded whole once, here on the worker, so that an image damaged in its pixels is
        // never handed to the host to draw broken.
        if (frame && bounds.holds(frame->width, frame->height, frame->offset.x, frame->offset.y) &&
            pngfile::decodePng(read.bytes, {.maxSide = std::max(bounds.maxWidth, bounds.maxHeight),
                                            .maxBytes = kMaxImageBytes})
                .image) {
            // Marked as used; a file that cannot be is still whole.
            folder.touch(fileName);
            cached.offset = frame->offset;
            return cached;
        }
    }
    // Damaged, or not what the engine makes for this room: it goes, and the name is set again.
    if (isCacheFileName(fileName)) folder.removeFile(fileName);
    return cached;
}
