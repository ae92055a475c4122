/*
 * Parses settings text into Settings through a table of keys, each with a setter that accepts only
 * its own words in any ASCII case. Any line it cannot use (no "=", an unknown key, a key given
 * twice, an unknown value) makes the whole read damaged, which returns default choices and the
 * reason. A missing file yields the missing state and the defaults. Writing rebuilds the full text
 * from the same word tables, so what is written reads back as the same Settings, and refuses a
 * parent folder that is a link.
 */
#include "settings_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#endif

#include "ascii_case.h"
#include "data_folder.h"
#include "file_error.h"
#include "file_kind.h"
#include "input_file.h"
#include "output_file.h"
#include "path_text.h"
#include "player_text.h"
#include "printable.h"

namespace {

namespace fs = std::filesystem;

constexpr char kFileName[] = "settings.txt";
// Far more than the file ever needs; a larger file is not ours, and is not read whole.
constexpr std::size_t kMaxBytes = 4096;
constexpr char kAssign = '=';
constexpr char kHeader[] =
    "# Veltrona's choices; typing \"Veltrona fixed\", \"Veltrona scaled\", \"Veltrona text\", "
    "\"Veltrona glyphs\" or \"Veltrona allglyphs\" in the console changes them.\n";

template <typename Choice>
struct Word {
    std::string_view text;
    Choice choice;
};

// wordFor falls back to the first entry for a value not in the table, so the order here picks that
// fallback.
constexpr Word<layout::Choice> kLayoutWords[] = {{"scaled", layout::Choice::scaled},
                                                 {"fixed", layout::Choice::fixed}};
constexpr Word<NamesChoice> kNamesWords[] = {
    {"glyphs", NamesChoice::glyphs}, {"text", NamesChoice::text}, {"allglyphs", NamesChoice::allGlyphs}};

constexpr std::string_view kLayoutKey = "layout";
constexpr std::string_view kNamesKey = "names";

template <typename Choice>
std::optional<Choice> choiceFor(std::span<const Word<Choice>> words, std::string_view text) {
    for (const auto& word : words) {
        // Only ASCII case is ignored: "FIXED" matches fixed.
        if (sameIgnoringAsciiCase(word.text, text)) return word.choice;
    }
    return std::nullopt;
}

template <typename Choice>
std::string_view wordFor(std::span<const Word<Choice>> words, Choice choice) {
    for (const auto& word : words) {
        if (word.choice == choice) return word.text;
    }
    return words.front().text;
}

// On a word not in the table, settings is left as it was and false reports the unknown value.
bool setLayout(std::string_view value, Settings& settings) {
    const auto choice = choiceFor<layout::Choice>(kLayoutWords, value);
    if (choice) settings.layout = *choice;
    return choice.has_value();
}

bool setNames(std::string_view value, Settings& settings) {
    const auto choice = choiceFor<NamesChoice>(kNamesWords, value);
    if (choice) settings.names = *choice;
    return choice.has_value();
}

struct Key {
    std::string_view name;
    bool (*set)(std::string_view value, Settings& settings);
};

// A key's position here is its slot in parse's seen array.
constexpr Key kKeys[] = {{kLayoutKey, setLayout}, {kNamesKey, setNames}};

// The player's own text, shown in a console message: quoted, with controls escaped.
std::string quotedText(std::string_view text) { return '"' + escapeControls(text) + '"'; }

std::string onLine(std::size_t number, const std::string& what) {
    return "line " + std::to_string(number) + ": " + what;
}

// Empty when the whole text was understood.
std::string parse(std::string_view text, Settings& settings) {
    // A repeated key is rejected even when both lines give the same value.
    std::array<bool, std::size(kKeys)> seen{};
    PlayerLines lines(text);
    std::string_view line;
    while (lines.next(line)) {
        const auto number = lines.number();
        // The key is everything before the first "=": " Layout = FIXED " gives key "Layout" and
        // value "FIXED"; "layout=a=b" gives value "a=b", an unknown value.
        const auto assign = line.find(kAssign);
        if (assign == std::string_view::npos) return onLine(number, "no \"=\" in " + quotedText(line));
        const auto keyText = trimmed(line.substr(0, assign));
        const auto value = trimmed(line.substr(assign + 1));
        const auto key =
            std::ranges::find_if(kKeys, [&](const Key& k) { return sameIgnoringAsciiCase(k.name, keyText); });
        if (key == std::end(kKeys)) return onLine(number, "unknown key " + quotedText(keyText));
        const auto index = static_cast<std::size_t>(key - std::begin(kKeys));
        // The table's spelling, not the player's, names the key in messages.
        const std::string name(key->name);
        if (seen[index]) return onLine(number, name + " given twice");
        seen[index] = true;
        // Earlier lines may already have set their choices; settingsFromText discards them when a
        // problem comes back.
        if (!key->set(value, settings))
            return onLine(number, "unknown value " + quotedText(value) + " for " + name);
    }
    return {};
}

// Carries default Settings, never the partly parsed ones.
SettingsRead damaged(std::string problem) { return {{}, SettingsState::damaged, std::move(problem)}; }

std::string settingsText(const Settings& settings) {
    // The header line starts with "#", so PlayerLines skips it when the file is read back.
    std::string text = kHeader;
    text += kLayoutKey;
    text += kAssign;
    text += wordFor<layout::Choice>(kLayoutWords, settings.layout);
    text += '\n';
    text += kNamesKey;
    text += kAssign;
    text += wordFor<NamesChoice>(kNamesWords, settings.names);
    text += '\n';
    return text;
}

}  // namespace

fs::path settingsFile(const fs::path& dataFolder) { return ownFolder(dataFolder) / kFileName; }

SettingsRead readSettings(const fs::path& file) {
    // A link is not read, as the file is not written through one either.
    const auto read = files::readWholeFile(file, kMaxBytes, files::Links::refuse);
    // A missing file is no problem: the defaults, state missing, and an empty problem.
    if (read.failure == files::ReadFailure::missing) return {};
    if (!read.ok()) return damaged(files::describeFailure(read, kMaxBytes));
    return settingsFromText(read.bytes);
}

SettingsRead settingsFromText(std::string_view text) {
    SettingsRead settings{{}, SettingsState::read, {}};
    settings.problem = parse(text, settings.settings);
    // damaged builds fresh defaults, so lines applied before the failing one are not kept.
    if (!settings.problem.empty()) return damaged(std::move(settings.problem));
    return settings;
}

void writeSettings(const fs::path& file, const Settings& settings) {
    // Veltrona's folder linked elsewhere is not written through, as the cache is not.
    if (file.has_parent_path() && files::isLinked(file.parent_path()))
        throw files::OutputRefused("cannot write " + quoted(file) +
                                   ": its folder is a link or a junction, which Veltrona does not write through");
    // The folder is created only after the link check, and only when the path names one.
    if (file.has_parent_path()) {
        std::error_code error;
        fs::create_directories(file.parent_path(), error);
        if (error) throw std::runtime_error("cannot write " + quoted(file) + ": " + error.message());
    }
    const auto text = settingsText(settings);
    files::writeWhole(file, std::vector<unsigned char>(text.begin(), text.end()));
}
