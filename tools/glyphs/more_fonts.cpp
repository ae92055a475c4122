/*
 * Finds fonts beyond the given chain that can fill in for it. On Windows these are the upright,
 * regular-weight faces that the font index lists for the Windows Fonts folder; elsewhere they are
 * the regular Noto files of the Debian Noto folder, with Noto Sans first. orderNotoFiles filters
 * and sorts file names, and notoFonts turns a folder listing into sources through it.
 * afterTheChain then drops each candidate already in the chain or that FreeType cannot open.
 * moreDefaultFonts picks the platform's path and joins these steps.
 */
#include "more_fonts.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "default_fonts.h"
#include "font_face.h"
#include "path_text.h"

#if defined(_WIN32)
#include "windows_folder.h"
#endif

namespace {

constexpr std::string_view kNotoPrefix = "Noto";
constexpr std::string_view kNotoSansPrefix = "NotoSans";
constexpr std::string_view kRegularSuffix = "-Regular.ttf";
constexpr std::string_view kDisplayVariant = "Display";
constexpr std::string_view kUiVariant = "UI";
constexpr std::string_view kMonoVariant = "Mono";
// Weights from kRegularWeight up to this one count as regular, so a medium face still qualifies.
constexpr int kHeaviestRegularWeight = 500;
constexpr char kDebianNotoFolder[] = "truetype/noto";

bool isLowercase(char c) { return c >= 'a' && c <= 'z'; }

// "NotoSansMono" and "NotoSansMonoCJK" are monospaced; "NotoSansMongolian" is not.
bool hasMonoWord(std::string_view family) {
    // Every occurrence of "Mono" is tried, not only the first, so a family whose first "Mono"
    // starts a longer word can still match a later one.
    for (auto at = family.find(kMonoVariant); at != std::string_view::npos;
         at = family.find(kMonoVariant, at + 1)) {
        const auto after = at + kMonoVariant.size();
        // In "NotoSansMonoCJK" the letter 'C' follows "Mono", so it counts as monospaced; in
        // "NotoSansMongolian" a lowercase 'g' follows, so that occurrence is passed over.
        if (after == family.size() || !isLowercase(family[after])) return true;
    }
    return false;
}

// "Display" counts anywhere in the family, "UI" only at its end.
bool isVariant(std::string_view family) {
    return family.find(kDisplayVariant) != std::string_view::npos || family.ends_with(kUiVariant) ||
           hasMonoWord(family);
}

// Opening a FontFace is the test: any std::exception it throws marks the font unusable, and a face
// that opens is closed again at once.
bool opens(const FontSource& source) {
    try {
        FontFace face(source);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool inChain(std::span<const FontSource> chain, const FontSource& source) {
    return std::any_of(chain.begin(), chain.end(), [&](const FontSource& font) {
        std::error_code error;
        // Paths are compared by the file they reach, so another spelling of a chain font's path
        // still matches. An error, such as a missing file, makes equivalent return false, so that
        // pair does not match.
        return font.faceIndex == source.faceIndex && std::filesystem::equivalent(font.path, source.path, error);
    });
}

}  // namespace

std::vector<std::string> orderNotoFiles(std::vector<std::string> fileNames) {
    // Keeps only names that start with "Noto" and end with "-Regular.ttf", then drops the
    // variants, judged on the family part before the suffix. For example,
    // "NotoSansMono-Regular.ttf" is judged on "NotoSansMono" and dropped.
    std::erase_if(fileNames, [](const std::string& name) {
        if (!name.starts_with(kNotoPrefix) || !name.ends_with(kRegularSuffix)) return true;
        return isVariant(std::string_view(name).substr(0, name.size() - kRegularSuffix.size()));
    });
    std::sort(fileNames.begin(), fileNames.end(), [](const std::string& a, const std::string& b) {
        const bool aSans = a.starts_with(kNotoSansPrefix);
        const bool bSans = b.starts_with(kNotoSansPrefix);
        // NotoSans files sort before every other Noto file; within each group the names keep plain
        // byte order.
        if (aSans != bSans) return aSans;
        return a < b;
    });
    return fileNames;
}

std::vector<FontSource> regularFaces(const std::vector<IndexedFace>& index) {
    std::vector<FontSource> fonts;
    for (const auto& face : index) {
        // Only upright faces with a weight from kRegularWeight to 500 are kept, and only those
        // that list some character ranges.
        if (face.italic || face.weight < kRegularWeight || face.weight > kHeaviestRegularWeight) continue;
        if (face.ranges.empty()) continue;
        fonts.push_back({face.path, face.faceIndex});
    }
    return fonts;
}

std::filesystem::path debianNotoFolder() { return std::filesystem::path(kDebianFontsFolder) / kDebianNotoFolder; }

std::vector<FontSource> notoFonts(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // The listing stops quietly at the first error, a missing folder included, and keeps whatever
    // names were read up to that point.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(displayText(entry->path().filename()));
    }
    std::vector<FontSource> fonts;
    // Each file is taken at face index 0.
    for (const auto& name : orderNotoFiles(std::move(names))) fonts.push_back({folder / pathFromUtf8(name), 0});
    return fonts;
}

std::vector<FontSource> afterTheChain(std::span<const FontSource> chain, std::vector<FontSource> candidates) {
    // Candidates keep their order, and || means a candidate is opened only when it is not already
    // in the chain.
    std::erase_if(candidates, [&](const FontSource& font) { return inChain(chain, font) || !opens(font); });
    return candidates;
}

std::vector<FontSource> moreDefaultFonts(std::span<const FontSource> chain) {
#if defined(_WIN32)
    const std::filesystem::path folder = windowsFolder() / L"Fonts";
    return afterTheChain(chain, regularFaces(updateFontIndex({&folder, 1}, {}).faces));
#else
    return afterTheChain(chain, notoFonts(debianNotoFolder()));
#endif
}
