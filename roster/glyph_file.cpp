/*
 * Maps glyph codes to image files under DATA/assets/png and back to the characters they stand for.
 * A code holding the wide prefix is read as hexadecimal after it, any other as decimal, and its
 * file stem is the code less that prefix. A wide code whose stem also reads as a narrow one is
 * loaded from a "u"-prefixed file of its own when the folder has it, else from the shared stem
 * file. inspectGlyphFolder tells whether a folder holds any PNG, and nearbyDataFolder uses it on
 * the parent and a bounded number of subfolders. characterOfGlyphCode reverses glyphCodeOf by
 * parsing the stem and then checking that the splitter gives back the same code.
 */
#include "glyph_file.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <vector>

#include "glyph_code_splitter.h"
#include "utf8.h"

namespace {
constexpr char kAssetsFolder[] = "assets";
constexpr char kPngFolder[] = "png";
constexpr char kImageExtension[] = ".png";
constexpr char kOwnFilePrefix[] = "u";
// The prefix's length without the array's terminating null, the number of leading characters
// glyphFileStem drops.
constexpr std::size_t kWidePrefixLength = sizeof(kWideGlyphPrefix) - 1;
constexpr int kHighestNarrowValue = 127;
constexpr std::size_t kNeighboursLooked = 64;

// The stems narrow codes have: decimal 0 to 127, no sign, no leading zeros.
bool isNarrowStem(const std::string& stem) {
    // A narrow stem of more than three digits would exceed 127 or have a leading zero, and this
    // cap also keeps stoi far from overflow: "105" passes, while "0105", "128" and "-5" fail.
    if (stem.empty() || stem.size() > 3) return false;
    if (!std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    if (stem.size() > 1 && stem.front() == '0') return false;
    return std::stoi(stem) <= kHighestNarrowValue;
}
}  // namespace

// The prefix counts wherever it appears in the code, not only at its start.
bool isWideGlyphCode(const std::string& code) { return code.find(kWideGlyphPrefix) != std::string::npos; }

std::string glyphFileStem(const std::string& code) {
    return isWideGlyphCode(code) ? code.substr(kWidePrefixLength) : code;
}

std::filesystem::path glyphFolder(const std::filesystem::path& dataFolder) {
    return dataFolder / kAssetsFolder / kPngFolder;
}

GlyphFolderState inspectGlyphFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // An error from is_directory also yields false, so an unreadable path reports missing.
    if (!std::filesystem::is_directory(folder, error)) return GlyphFolderState::missing;
    // A glyph set is thousands of files: the first image found is enough.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // The extension comparison is case-sensitive, so a ".PNG" file does not count as an image.
        if (entry->path().extension() == kImageExtension && entry->is_regular_file(error)) {
            return GlyphFolderState::ready;
        }
    }
    return GlyphFolderState::noImages;
}

std::optional<std::filesystem::path> nearbyDataFolder(const std::filesystem::path& dataFolder) {
    std::vector<std::filesystem::path> candidates;
    std::error_code error;
    // lexically_normal removes "." and ".." so that the parent found below is the real folder
    // above.
    auto absolute = std::filesystem::absolute(dataFolder, error).lexically_normal();
    if (error) return std::nullopt;
    // "C:\Tessarin\data\" names the same folder as without its last separator.
    if (!absolute.has_filename()) absolute = absolute.parent_path();
    // At a root, parent_path returns the root itself; this check keeps the root from being offered
    // as its own parent.
    if (absolute.has_parent_path() && absolute.parent_path() != absolute)
        candidates.push_back(absolute.parent_path());
    // The bound counts folders gathered, not entries read: with the parent added and a bound of
    // 64, at most 65 candidates are looked at; plain files are stepped over without counting.
    for (std::filesystem::directory_iterator entry(absolute, error), end;
         !error && entry != end && candidates.size() <= kNeighboursLooked; entry.increment(error)) {
        if (entry->is_directory(error)) candidates.push_back(entry->path());
    }
    // The parent comes first, so it wins over any subfolder; `absolute` itself is never a
    // candidate.
    for (const auto& candidate : candidates) {
        if (inspectGlyphFolder(glyphFolder(candidate)) == GlyphFolderState::ready) return candidate;
    }
    return std::nullopt;
}

std::filesystem::path glyphImagePath(const std::filesystem::path& dataFolder, const std::string& code) {
    return glyphFolder(dataFolder) / glyphFileName(code);
}

std::string glyphFileName(const std::string& code) {
    auto name = glyphFileStem(code);
    name += kImageExtension;
    return name;
}

bool sharesNarrowStem(const std::string& code) {
    return isWideGlyphCode(code) && isNarrowStem(glyphFileStem(code));
}

std::string ownGlyphFileStem(const std::string& code) {
    std::string stem = kOwnFilePrefix;
    stem += glyphFileStem(code);
    return stem;
}

std::string ownGlyphFileName(const std::string& code) {
    std::string name = kOwnFilePrefix;
    name += glyphFileName(code);
    return name;
}

std::filesystem::path chosenGlyphImagePath(const std::filesystem::path& glyphFolder,
                                           const std::string& code) {
    // Only codes sharing a narrow stem cost a disk check; every other code goes straight to its
    // stem file.
    if (sharesNarrowStem(code)) {
        auto own = glyphFolder / ownGlyphFileName(code);
        std::error_code error;
        // An error here counts as no own file, so the shared stem file is used.
        if (std::filesystem::is_regular_file(own, error)) return own;
    }
    return glyphFolder / glyphFileName(code);
}

std::optional<std::uint32_t> glyphCodeNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // from_chars on an unsigned target rejects a sign, and the end check rejects trailing
    // characters: in base 10, "12a" gives nothing, and so does a value too large for 32 bits.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::string glyphCodeOf(char32_t cp) {
    auto codes = GlyphCodeSplitter{}.split(utf8::encode(cp));
    // Only the first code the splitter makes is kept; a character that yields no code gives an
    // empty string.
    return codes.empty() ? std::string{} : codes.front();
}

std::optional<char32_t> characterOfGlyphCode(const std::string& code) {
    auto value = glyphCodeNumber(glyphFileStem(code), isWideGlyphCode(code) ? 16 : 10);
    // Values past the last code point and surrogates are refused before any encoding is tried.
    if (!value || *value > utf8::kLastCodePoint || utf8::isSurrogate(*value)) return std::nullopt;
    // Malformed runs decode to values too, which the character's own UTF-8 would not give.
    if (glyphCodeOf(*value) != code) return std::nullopt;
    return static_cast<char32_t>(*value);
}
