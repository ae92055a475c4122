#include "font_list.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

#include "ascii_case.h"
#include "data_folder.h"
#include "default_fonts.h"
#include "path_text.h"
#include "player_text.h"
#include "printable.h"
#include "utf8.h"

namespace {

namespace fs = std::filesystem;

// Room for hundreds of fonts; a larger file is not a list of them.
constexpr std::size_t kMaxBytes = 64 * 1024;
constexpr char kFaceMark = '|';
constexpr char kNotUtf8[] = ": not UTF-8; save it as UTF-8";
constexpr char kUtf16Refused[] =
    " is saved as UTF-16 (Notepad's \"Unicode\") and is not read; save it as UTF-8 (Notepad: Save as, "
    "Encoding: UTF-8)";
constexpr char kQuote = '"';
constexpr char kNulEndsTheLine[] = ": a NUL byte ends the line there; what follows it is left out";
constexpr char kFacePastLast[] = "names a face past 65535, the last a font file can have";

// The last face number a font file can have: the OpenType collection header counts them in
// 32 bits, but FreeType reads only the low 16 bits of a number as the face (the rest pick a
// named instance), so that a larger one would quietly open another face.
constexpr unsigned long long kLastFaceNumber = 65535;

struct Entry {
    std::string_view path;
    long face = 0;
    bool facePastLast = false;  // digits after the bar, but past kLastFaceNumber
};

Entry parseEntry(std::string_view line) {
    const auto mark = line.rfind(kFaceMark);
    if (mark == std::string_view::npos) return {line};
    const auto digits = trimmed(line.substr(mark + 1));
    unsigned long long face = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), face);
    const bool allDigits = !digits.empty() && end == digits.data() + digits.size() &&
                           (error == std::errc() || error == std::errc::result_out_of_range);
    if (!allDigits) return {line};
    if (error != std::errc() || face > kLastFaceNumber) return {trimmed(line.substr(0, mark)), 0, true};
    return {trimmed(line.substr(0, mark)), static_cast<long>(face)};
}

// Explorer's "Copy as path" and most command lines put a path in double quotes.
std::string_view unquoted(std::string_view path) {
    if (path.size() >= 2 && path.front() == kQuote && path.back() == kQuote)
        return trimmed(path.substr(1, path.size() - 2));
    return path;
}

// "Segoe UI" rather than a file: no folder in it, and no font file's ending.
bool readsAsFamily(std::string_view text) {
    return !text.empty() && text.find_first_of("/\\") == std::string_view::npos && !hasFontFileEnding(text);
}

bool isUtf8(std::string_view line) {
    std::size_t error = 0;
    return utf8::decode(line, error).has_value();
}

// A file Notepad saved as UTF-16 starts with its byte-order mark; without one, its Latin
// text still shows as every other byte zero.
bool isUtf16(std::string_view text) {
    return utf8::startsAsUtf16(text) || (text.size() >= 2 && (text[0] == '\0' || text[1] == '\0'));
}

// The path as looked for, so that a player sees which folder a relative one was taken from.
std::string problem(const std::string& where, const fs::path& path, const char* what) {
    return where + ": \"" + escapeControls(displayText(path.lexically_normal())) + "\" " + what;
}

bool stopped(const std::atomic<bool>* stop) { return stop != nullptr && stop->load(std::memory_order_relaxed); }

FontList listedFonts(const fs::path& file, const FamilyLookup& family, const std::atomic<bool>* stop) {
    const auto read = readPlayerText(file, kMaxBytes);
    if (!read.problem.empty()) {
        FontList list;
        list.fromFile = true;
        list.problems.push_back(std::string(kFontListName) + ": " + read.problem);
        list.refused = true;
        return list;
    }
    return fontListFromText(read.text, file.parent_path(), family, stop);
}

}  // namespace

FontList fontListFromText(std::string_view text, const fs::path& folder, const FamilyLookup& family,
                          const std::atomic<bool>* stop) {
    FontList list;
    list.fromFile = true;
    if (isUtf16(text)) {
        list.problems.push_back(std::string(kFontListName) + kUtf16Refused);
        list.refused = true;
        return list;
    }
    PlayerLines lines(text);
    std::string_view line;
    std::size_t leftOut = 0;
    while (lines.next(line)) {
        // A family lookup may take a while, and a list may hold thousands of lines.
        if (stopped(stop)) return list;
        const auto where = std::string(kFontListName) + " line " + std::to_string(lines.number());
        // Windows reads a path only from UTF-8 here: an ANSI line would not even convert.
        if (!isUtf8(line)) {
            list.problems.push_back(where + kNotUtf8);
            continue;
        }
        // A NUL byte would end the path where the system reads it, naming another file.
        if (const auto nul = line.find('\0'); nul != std::string_view::npos) {
            list.problems.push_back(where + kNulEndsTheLine);
            line = trimmed(line.substr(0, nul));
            if (line.empty()) continue;
        }
        auto entry = parseEntry(line);
        if (entry.facePastLast) {
            list.problems.push_back(problem(where, line, kFacePastLast));
            continue;
        }
        const auto text = unquoted(entry.path);
        auto path = folder / pathFromUtf8(std::string(text));
        std::error_code error;
        const auto type = fs::status(path, error).type();
        if (type == fs::file_type::not_found && family && readsAsFamily(text)) {
            const auto installed = family(text);
            if (!installed) {
                list.problems.push_back(where + ": no installed font of the family \"" +
                                        escapeControls(text) + "\"");
                continue;
            }
            path = installed->path;
            entry.face = installed->faceIndex;
        } else if (type != fs::file_type::regular) {
            list.problems.push_back(
                problem(where, path, type == fs::file_type::not_found ? "not found" : "is not a file"));
            continue;
        }
        // A font named twice is opened once.
        const bool listed = std::any_of(list.fonts.begin(), list.fonts.end(), [&](const ListedFont& font) {
            return font.source.faceIndex == entry.face && font.source.path == path;
        });
        if (listed) continue;
        if (list.fonts.size() == kMaxListedFonts) {
            ++leftOut;
            continue;
        }
        list.fonts.push_back({{path, entry.face}, lines.number()});
    }
    if (leftOut > 0) {
        list.problems.push_back(std::string(kFontListName) + ": only the first " +
                                std::to_string(kMaxListedFonts) + " fonts are used; " +
                                std::to_string(leftOut) + " more are left out");
    }
    return list;
}

fs::path fontListFile(const fs::path& dataFolder) { return ownFolder(dataFolder) / kFontListName; }

FontList chosenFonts(const fs::path& dataFolder, const FamilyLookup& family, const std::atomic<bool>* stop) {
    const auto file = fontListFile(dataFolder);
    std::error_code error;
    if (fs::symlink_status(file, error).type() != fs::file_type::not_found) return listedFonts(file, family, stop);
    FontList list;
    for (auto& font : findDefaultFonts(defaultFontChain()).installed)
        list.fonts.push_back({std::move(font), 0});
    return list;
}
