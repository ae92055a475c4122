#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "system_fonts.h"
#include "text_fonts.h"

// What opening the fonts has to tell the player: lines of the font list that cannot be used,
// fonts that would not open; and whether the fonts were the player's own list.
struct FontsReport {
    std::vector<std::string> lines;
    bool fromList = false;
    // The list was not read at all: its one line in `lines` says why.
    bool listRefused = false;
};

// Makes the fonts names are set as text with, and says what the player should hear of them.
// Gives up between fonts and between the list's lines once `stop` is set: the plugin unloads
// and waits for it.
using FontsOpener = std::function<std::unique_ptr<TextFonts>(FontsReport& report, const std::atomic<bool>& stop)>;

// The fonts names are set as text with, found the one way the plugin and the glyph tool
// share: the data folder's font list (fonts.txt), else the system's default chain, else the
// system's main font; then `system` for what they lack. Nothing when a list names no usable
// font (the player's choice is not silently replaced) or the machine has no font at all. Slow
// (fontconfig's start, the Windows index): for a worker thread or a tool.
std::unique_ptr<TextFonts> openNameFonts(const std::filesystem::path& dataFolder,
                                         const std::shared_ptr<SystemFonts>& system, FontsReport& report,
                                         const std::atomic<bool>* stop = nullptr);

// openNameFonts for the data folder, with the machine's fonts behind it: what the worker runs
// on its thread, and the glyph tool's check where the plugin would.
FontsOpener nameFontsOpener(const std::filesystem::path& dataFolder);

// Where the Windows index of the system's fonts is kept, beside the cache, so that the plugin
// and the tool read it once between them.
std::filesystem::path systemFontIndexFile(const std::filesystem::path& dataFolder);
