#include "name_fonts.h"

#include <exception>
#include <iterator>
#include <utility>

#include "data_folder.h"
#include "font_list.h"

namespace {

constexpr char kSystemFontIndexName[] = "font_index.txt";

// Opens the chain whole; if some font will not open, each on its own to find which, and the
// chain of those that do. A broken font should cost its own characters, not every name.
std::unique_ptr<TextFonts> openChain(const std::vector<ListedFont>& fonts, std::vector<std::string>& problems,
                                     const std::atomic<bool>* stop) {
    const auto stopped = [stop] { return stop != nullptr && stop->load(std::memory_order_relaxed); };
    if (fonts.empty() || stopped()) return nullptr;
    std::vector<FontSource> usable;
    for (const auto& font : fonts) usable.push_back(font.source);
    try {
        return std::make_unique<TextFonts>(usable);
    } catch (const std::exception&) {
        // Which font failed, and why, is found below, each font alone.
    }
    usable.clear();
    for (const auto& font : fonts) {
        // Each font is read whole: a long list of them is not waited for at unload.
        if (stopped()) return nullptr;
        try {
            TextFonts alone({font.source});
            usable.push_back(font.source);
        } catch (const std::exception& error) {
            // Said as the list's other lines are, so the player finds the line to mend.
            std::string line =
                font.line > 0 ? kFontListName + (" line " + std::to_string(font.line) + ": ") : "";
            problems.push_back(line + error.what());
        }
    }
    if (usable.empty()) return nullptr;
    return std::make_unique<TextFonts>(usable);
}

void passOn(std::vector<std::string>&& lines, std::vector<std::string>& to) {
    std::move(lines.begin(), lines.end(), std::back_inserter(to));
}

}  // namespace

std::filesystem::path systemFontIndexFile(const std::filesystem::path& dataFolder) {
    return ownFolder(dataFolder) / kSystemFontIndexName;
}

FontsOpener nameFontsOpener(const std::filesystem::path& dataFolder) {
    // Made with the opener, asked only when it runs: the first question starts fontconfig or
    // reads the index.
    auto system = std::make_shared<SystemFonts>(systemFontIndexFile(dataFolder));
    return [dataFolder, system](FontsReport& report, const std::atomic<bool>& stop) {
        return openNameFonts(dataFolder, system, report, &stop);
    };
}

std::unique_ptr<TextFonts> openNameFonts(const std::filesystem::path& dataFolder,
                                         const std::shared_ptr<SystemFonts>& system, FontsReport& report,
                                         const std::atomic<bool>* stop) {
    auto list = chosenFonts(
        dataFolder, [&system](std::string_view family) { return system->fontOfFamily(family); }, stop);
    report.fromList = list.fromFile;
    report.listRefused = list.refused;
    report.lines = std::move(list.problems);
    passOn(system->takeProblems(), report.lines);
    auto fonts = openChain(list.fonts, report.lines, stop);
    if (stop != nullptr && stop->load(std::memory_order_relaxed)) return nullptr;
    if (!fonts && list.fromFile) return nullptr;
    // No font of the default chain is installed (Wine, Proton, a stripped Windows): the
    // system's own main font, and its fallback for the rest.
    if (!fonts) {
        auto main = system->mainFont();
        passOn(system->takeProblems(), report.lines);
        if (!main) return nullptr;
        fonts = std::make_unique<TextFonts>(std::vector{*main});
    }
    fonts->setSystemFonts([system](std::span<const char32_t> chars, std::vector<std::string>& problems) {
        auto found = system->fontFor(chars);
        passOn(system->takeProblems(), problems);
        return found;
    });
    return fonts;
}
