/*
 * Keeps one glyph record per player key, together with a cache of loaded images keyed by file
 * path. loadPlayerGlyphs resolves each code to its file, reuses a cached image while some glyph
 * still holds it, collects each missing file once, and replaces the key's record. followNameText
 * keeps a record's text in step with renames that its codes do not show. Removals bump the store
 * version; cache entries lapse only after the records holding their images are gone, which is when
 * forgetReleasedImages can clear them.
 */
#include "player_glyphs.h"

#include <algorithm>
#include <system_error>

#include "glyph_file.h"
#include "name_limits.h"

std::filesystem::path pathFromWide(const std::wstring& wide) {
    // Windows paths are natively wide. Elsewhere wchar_t holds UTF-32, which the path
    // would otherwise convert through the C locale and reject outside ASCII.
    if constexpr (sizeof(wchar_t) == sizeof(char16_t)) {
        return std::filesystem::path(wide);
    } else {
        // Each wchar_t is widened to a char32_t one element at a time, so the path is given UTF-32
        // directly.
        return std::filesystem::path(std::u32string(wide.begin(), wide.end()));
    }
}

namespace {
struct SharedImage {
    std::shared_ptr<ImageWrapper> image;
    bool fileMissing = false;
};

// Each load decodes a PNG and uploads a texture in a real host, on the game thread: a file
// already held by some glyph is shared, not loaded again.
SharedImage sharedImage(const std::filesystem::path& path, LoadedImages& loaded) {
    // operator[] creates an empty slot for a new path, and lock on its empty pointer gives null,
    // so the file is loaded below.
    auto& slot = loaded[path.native()];
    // A reused image keeps the missing flag recorded at its first load; the disk is not checked
    // again.
    if (auto image = slot.image.lock()) return {image, slot.fileMissing};
    std::error_code error;
    // A failed check counts as missing, yet an image is still made so that the glyph keeps its
    // place in the name.
    bool missing = !std::filesystem::is_regular_file(path, error);
    auto image = std::make_shared<ImageWrapper>(path, true, false);
    slot = {image, missing};
    return {image, missing};
}
}  // namespace

const PlayerGlyphs* findPlayerGlyphs(const GlyphStore& store, const std::string& key) {
    // find, not operator[], so looking up an unknown key adds nothing.
    auto found = store.players.find(key);
    return found == store.players.end() ? nullptr : &found->second;
}

std::string textOfName(const std::string& displayName) {
    return displayName.substr(0, std::min(displayName.size(), veltrona::kTextNameBytes));
}

void followNameText(GlyphStore& store, const std::string& key, const std::string& displayName) {
    auto found = store.players.find(key);
    if (found == store.players.end()) return;
    auto text = textOfName(displayName);
    // Unchanged text keeps the record's name image; changed text resets NameText, dropping its
    // request and image so that the name is set again.
    if (found->second.name == text) return;
    found->second.name = std::move(text);
    found->second.text = {};
}

std::vector<MissingGlyph> loadPlayerGlyphs(GlyphStore& store, const std::string& key,
                                           const std::string& displayName, std::vector<std::string> codes,
                                           const std::filesystem::path& glyphFolder) {
    PlayerGlyphs record;
    record.name = textOfName(displayName);
    std::vector<MissingGlyph> missing;
    record.glyphs.reserve(codes.size());
    for (auto& code : codes) {
        auto path = chosenGlyphImagePath(glyphFolder, code);
        auto shared = sharedImage(path, store.loaded);
        // For codes {"65","66","65"} with the file for "65" absent, "65" is listed once.
        bool named = std::any_of(missing.begin(), missing.end(),
                                 [&](const MissingGlyph& m) { return m.code == code; });
        // A character sharing a narrow stem is told by its own file, the one glyph sets make.
        if (shared.fileMissing && !named) {
            missing.push_back({code, sharesNarrowStem(code) ? ownGlyphFileName(code) : glyphFileName(code)});
        }
        bool wide = isWideGlyphCode(code);
        record.glyphs.push_back({std::move(code), std::move(shared.image), wide});
    }
    // Copied, because the same list is also returned to the caller.
    record.missing = missing;
    // The version rises only for a new key: assigning over an existing entry leaves its address
    // unchanged, so pointers kept to it stay valid.
    if (store.players.insert_or_assign(key, std::move(record)).second) ++store.version;
    return missing;
}

bool drawsCodes(const PlayerGlyphs& player, const std::vector<std::string>& codes) {
    // The four-iterator form also compares lengths, and order counts.
    return std::equal(player.glyphs.begin(), player.glyphs.end(), codes.begin(), codes.end(),
                      [](const Glyph& glyph, const std::string& code) { return glyph.code == code; });
}

void dropPlayerGlyphs(GlyphStore& store, const std::string& key) {
    if (store.players.erase(key) > 0) ++store.version;
}

void evictAbsentKeys(GlyphStore& store, const std::unordered_set<std::string>& presentKeys) {
    const auto erased =
        std::erase_if(store.players, [&](const auto& entry) { return !presentKeys.contains(entry.first); });
    if (erased > 0) ++store.version;
}

void forgetReleasedImages(GlyphStore& store) {
    // Records are untouched, so the version stays as it is.
    std::erase_if(store.loaded, [](const auto& entry) { return entry.second.image.expired(); });
}

std::string keptName(const std::string& displayName) {
    // A byte cut at kKeptNameBytes; a shorter name comes back whole.
    return displayName.substr(0, std::min(displayName.size(), veltrona::kKeptNameBytes));
}
