#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "name_images.h"
#include "roster.h"
#include "settings_file.h"
#include "text_worker.h"

// What a frame of text mode has for the console, each said once: the plugin words it.
struct TextNews {
    // What opening the fonts found (list lines that cannot be used, fonts that would not open).
    std::vector<std::string> fontLines;
    // The worker found no font to set names with (noListedFont or noFont): once a load.
    std::optional<TextWorker::FontsState> noFont;
    // With noListedFont: why the list was not read at all, to be told on that line.
    std::string listRefusal;
    // Why a name could not be set as text: each reason once a match.
    std::string problem;
    // Names whose image (or glyph files) left characters undrawn.
    std::vector<PlayerMissingGlyphs> untold;
};

// Names set as text, whole: the player's choice, the worker and the fonts it found, the
// names waiting for images and what the console has heard of them. The plugin calls it at a
// few points (a choice, the switch, names changed, the scoreboard opened, a frame, a match's
// end, unload); each player's request and image stay in the player's record, where the
// renderer finds them.
class TextMode {
public:
    NamesChoice choice() const { return names_.choice; }

    // The player's choice: records that no longer want text draw their glyph files again.
    void choose(NamesChoice choice, GlyphStore& store);

    // The switch: a worker that found no font gives way to a new one at the next name that
    // needs it, which reads the font list again; names that failed are set again.
    void switchOn(GlyphStore& store);

    // The names or the screen changed: every name that wants text is asked for at `size`.
    // Waits for the worker's queue, as the game's events may; a frame never does.
    void namesChanged(GlyphStore& store, const std::filesystem::path& dataFolder, NameSize size);

    // The scoreboard opened: names that could not be set (a full disk) are tried again.
    void scoreboardOpened(GlyphStore& store, const std::filesystem::path& dataFolder, NameSize size);

    // Whether the console hears of the player's missing glyph files only once its name's image
    // is done (it is to be set as text, and fonts have not failed).
    bool tellsMissingLater(PlayerGlyphs& player) const;

    // A frame: textures of finished names, a few at a time, and what the console should hear.
    TextNews frame(Roster& roster, NameSize size);

    // A reason told in one match is told again in the next.
    void matchEnded() { problemsTold_.clear(); }

    // Stops the worker and waits for it: nothing of it runs once the host unloads the module.
    void stop() { names_.worker.reset(); }

    // Returns once the worker has set every name it was given (the host runner's hook).
    void waitUntilIdle();

    // For tests and benchmarks: whether the worker was started, and how its fonts are.
    bool workerStarted() const { return names_.worker != nullptr; }
    bool settingNames() const { return namesAsText(names_); }
    std::optional<TextWorker::FontsState> fontsState() const;

private:
    TextNames names_;
    std::vector<std::string> problemsTold_;
};
