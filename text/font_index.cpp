#include "font_index.h"

#include <algorithm>
#include <array>
#include <exception>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "ascii_case.h"
#include "file_error.h"
#include "font_index_faces.h"
#include "font_index_file.h"
#include "font_source.h"
#include "input_file.h"
#include "output_file.h"
#include "path_text.h"

namespace {

namespace fs = std::filesystem;

// Far above the index of any machine's fonts (a few hundred kilobytes): a larger file is not
// one this code wrote.
constexpr std::uintmax_t kMaxIndexBytes = 64ull << 20;

constexpr int kMediumWeight = 500;

struct FontFile {
    fs::path path;
    std::uintmax_t size = 0;
    std::int64_t writeTime = 0;
};

bool isFontFileName(const fs::path& path) { return hasFontFileEnding(displayText(path.filename())); }

// A path the index's lines can hold; on Windows, displayText also refuses (throws for) a name
// with no UTF-8 form.
bool writable(const fs::path& path) { return displayText(path).find_first_of("\r\n") == std::string::npos; }

std::optional<FontFile> fontFile(const fs::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error) || !isFontFileName(entry.path()) || !writable(entry.path()))
        return std::nullopt;
    FontFile file{entry.path(), entry.file_size(error)};
    if (error) return std::nullopt;
    file.writeTime = entry.last_write_time(error).time_since_epoch().count();
    if (error) return std::nullopt;
    return file;
}

std::vector<FontFile> listFontFiles(std::span<const fs::path> folders) {
    std::vector<FontFile> files;
    for (const auto& folder : folders) {
        std::error_code error;
        fs::directory_iterator entry(folder, error);
        for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
            if (files.size() >= kMaxIndexedFontFiles) return files;
            // On Windows displayText throws for a name with no UTF-8 form (half a surrogate
            // pair), which no line of the index can hold and no message can name: the file is
            // passed over as a file of another kind is.
            try {
                if (auto file = fontFile(*entry)) files.push_back(std::move(*file));
            } catch (const std::exception&) {
                continue;
            }
        }
    }
    return files;
}

std::optional<std::vector<IndexedFace>> readIndexFile(const fs::path& indexFile) {
    // The index is ours, written whole: a link or anything but a file in its place is not.
    const auto read = files::readWholeFile(indexFile, kMaxIndexBytes, files::Links::refuse);
    if (!read.ok()) return std::nullopt;
    return parseFontIndex(read.bytes);
}

// Written whole, so that a reader never sees half an index. Throws files::WriteError.
void writeIndexFile(const fs::path& indexFile, const std::vector<IndexedFace>& faces) {
    std::error_code error;
    // The plugin's own folder may not be made yet; if it cannot be, the write below fails.
    fs::create_directories(indexFile.parent_path(), error);
    const auto text = formatFontIndex(faces);
    files::writeWhole(indexFile, std::vector<unsigned char>(text.begin(), text.end()));
}

// With the file's size and write time. An empty file is no font, and stays none until it
// changes, where reading it would fail as for a file that cannot be opened, and be said at
// every start.
std::vector<IndexedFace> facesOf(FT_Library lib, const FontFile& file) {
    std::vector<IndexedFace> faces(1);
    faces.front().path = file.path;
    if (file.size > 0) faces = readFontFaces(lib, file.path);
    for (auto& face : faces) {
        face.fileSize = file.size;
        face.writeTime = file.writeTime;
    }
    return faces;
}

// The faces the index knows of, by file.
std::map<fs::path, std::vector<IndexedFace>> byFile(std::vector<IndexedFace> faces) {
    std::map<fs::path, std::vector<IndexedFace>> files;
    for (auto& face : faces) files[face.path].push_back(std::move(face));
    return files;
}

bool unchanged(const std::vector<IndexedFace>& known, const FontFile& file) {
    for (std::size_t i = 0; i < known.size(); ++i) {
        if (known[i].fileSize != file.size || known[i].writeTime != file.writeTime) return false;
        if (i > 0 && known[i].faceIndex <= known[i - 1].faceIndex) return false;
    }
    return true;
}

struct FreeTypeLibrary {
    FT_Library lib = nullptr;
    FreeTypeLibrary() {
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    }
    ~FreeTypeLibrary() {
        if (lib) FT_Done_FreeType(lib);
    }
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
};

// How far a weight is from regular, as CSS matches a weight of 400: 400 to 500 upward (0 to
// 100), then lighter downward (above 100, below 500), then heavier upward (above 500).
int weightRank(int weight) {
    if (weight >= kRegularWeight && weight <= kMediumWeight) return weight - kRegularWeight;
    if (weight < kRegularWeight) return kMediumWeight - weight;
    return weight;
}

// Words of a family name that mark a face drawn for a purpose or a look (fixed width, serifs,
// headlines, a calligraphic hand) rather than for plain text: with a plain sans-serif face of
// the script installed, a name should not come out in Noto Mono, Noto Rashi Hebrew or Noto
// Kufi Arabic because its file sorts first.
constexpr std::string_view kStylisticWords[] = {"mono",    "monospace", "console",   "code",       "courier",
                                                "display", "kufi",      "rashi",     "naskh",      "nastaliq",
                                                "looped",  "slab",      "condensed", "narrow",     "rounded",
                                                "script",  "print",     "comic",     "handwriting"};
constexpr std::string_view kSerifWord = "serif";
constexpr std::string_view kSansWord = "sans";

}  // namespace

bool familyNamesAStyle(std::string_view family) {
    bool serif = false;
    bool sans = false;
    std::size_t at = 0;
    while (at < family.size()) {
        const auto end = std::min(family.find_first_of(" -_", at), family.size());
        const auto word = family.substr(at, end - at);
        at = end + 1;
        if (word.empty()) continue;
        if (std::ranges::any_of(kStylisticWords, [&](auto w) { return sameIgnoringAsciiCase(word, w); }))
            return true;
        serif = serif || sameIgnoringAsciiCase(word, kSerifWord);
        sans = sans || sameIgnoringAsciiCase(word, kSansWord);
    }
    return serif && !sans;
}

namespace {

// Sorted by style, then file name, path and face: the order lookups take, the same on every
// start.
void sortFaces(std::vector<IndexedFace>& faces) {
    struct Keyed {
        bool italic;
        bool stylistic;
        int weightRank;
        std::string name;
        IndexedFace* face;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(faces.size());
    for (auto& face : faces)
        keyed.push_back({face.italic, familyNamesAStyle(face.family), weightRank(face.weight),
                         asciiLower(displayText(face.path.filename())), &face});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.italic != b.italic) return b.italic;
        if (a.stylistic != b.stylistic) return b.stylistic;
        if (a.weightRank != b.weightRank) return a.weightRank < b.weightRank;
        if (a.name != b.name) return a.name < b.name;
        if (a.face->path != b.face->path) return a.face->path < b.face->path;
        return a.face->faceIndex < b.face->faceIndex;
    });
    std::vector<IndexedFace> sorted;
    sorted.reserve(faces.size());
    for (auto& key : keyed) sorted.push_back(std::move(*key.face));
    faces = std::move(sorted);
}

}  // namespace

FontIndex updateFontIndex(std::span<const fs::path> folders, const fs::path& indexFile) {
    FontIndex index;
    const FreeTypeLibrary freeType;
    if (freeType.lib == nullptr) return index;
    const bool kept = !indexFile.empty();
    auto previous = kept ? readIndexFile(indexFile) : std::nullopt;
    bool changed = !previous.has_value();
    auto known = byFile(previous ? std::move(*previous) : std::vector<IndexedFace>{});
    auto& faces = index.faces;
    for (const auto& file : listFontFiles(folders)) {
        auto was = known.extract(file.path);
        if (was && unchanged(was.mapped(), file)) {
            std::move(was.mapped().begin(), was.mapped().end(), std::back_inserter(faces));
            continue;
        }
        changed = true;
        try {
            std::ranges::move(facesOf(freeType.lib, file), std::back_inserter(faces));
        } catch (const std::exception& error) {
            index.problems.push_back(std::string(error.what()) + "; it is left out of the system's fonts");
        }
    }
    // What is left was of files no longer there.
    if (!known.empty()) changed = true;
    sortFaces(faces);
    if (!kept || !changed) return index;
    try {
        writeIndexFile(indexFile, faces);
    } catch (const files::WriteError& error) {
        index.problems.push_back(std::string(error.what()) +
                                 "; the system's fonts are read again at the next start");
    }
    return index;
}
