// The console command: its words, and the switch that follows them in an online match.

#include "Veltrona.h"
#include "ascii_case.h"
#include "names.h"
#include "printable.h"

namespace {
// Applies one word of the command to the choices; false for a word it does not know.
bool applyWord(const std::string& word, Settings& chosen, bool& namesWord) {
    auto folded = asciiLower(word);
    if (folded == veltrona::kOptionScaled) {
        chosen.layout = layout::Choice::scaled;
    } else if (folded == veltrona::kOptionFixed) {
        chosen.layout = layout::Choice::fixed;
    } else if (folded == veltrona::kOptionText) {
        chosen.names = NamesChoice::text;
        namesWord = true;
    } else if (folded == veltrona::kOptionGlyphs) {
        chosen.names = NamesChoice::glyphs;
        namesWord = true;
    } else if (folded == veltrona::kOptionAllGlyphs) {
        chosen.names = NamesChoice::allGlyphs;
        namesWord = true;
    } else {
        return false;
    }
    return true;
}

const char* layoutName(layout::Choice choice) {
    return choice == layout::Choice::scaled ? veltrona::kOptionScaled : veltrona::kOptionFixed;
}

const char* namesName(NamesChoice choice) {
    switch (choice) {
        case NamesChoice::text:
            return veltrona::kLogNamesAsText;
        case NamesChoice::allGlyphs:
            return veltrona::kLogAllNamesFromGlyphs;
        case NamesChoice::glyphs:
            break;
    }
    return veltrona::kLogNamesFromGlyphs;
}
}  // namespace

void Veltrona::runCommand(const std::vector<std::string>& words) {
    guarded(veltrona::kWhatCommand, [&] {
        // A word that is not understood changes nothing, the activation included: the player
        // meant something else and should see so.
        auto chosen = choices();
        bool namesWord = false;
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (applyWord(words[i], chosen, namesWord)) continue;
            std::string line = veltrona::kLogUnknownOptionBefore;
            line += escapeControls(words[i]);
            line += veltrona::kLogUnknownOptionAfter;
            cvarManager->log(line);
            return;
        }
        const bool choiceWords = words.size() > 1;
        if (choiceWords) choose(chosen);
        // Outside an online match there is nothing to draw over; the player runs the command
        // again once in one.
        if (!gameWrapper->IsInOnlineGame()) {
            if (!choiceWords) {
                cvarManager->log(veltrona::kLogNotOnline);
                return;
            }
            std::string line = veltrona::kLogPrefix;
            line += layoutName(chosen.layout);
            line += veltrona::kLogLayoutAfter;
            if (namesWord) line += namesName(chosen.names);
            line += veltrona::kLogKeptOffline;
            cvarManager->log(line);
            return;
        }
        switchOn();
    });
}

// A data folder that cannot be named fails the glyph folder's line, which says so.
GlyphFolderState Veltrona::glyphSetState() noexcept {
    try {
        return inspectGlyphFolder(glyphFolder(dataFolder()));
    } catch (...) {
        return GlyphFolderState::ready;
    }
}

void Veltrona::switchOn() {
    hookGameEvents();
    const auto glyphs = glyphSetState();
    glyphSetMissing_ = glyphs != GlyphFolderState::ready;
    // The worker starts with the first name that needs it (the rebuild below, or a later
    // team change); one that found no font gives way to a new one, which reads the list again.
    guarded(veltrona::kWhatStartText, [&] { text_.switchOn(roster_.glyphs); });
    std::string line = veltrona::kLogSwitchedOn;
    line += layoutName(overlay_.layoutChoice);
    line += veltrona::kLogLayoutAfter;
    // The choice, not the worker's progress with the fonts, which would make the line depend
    // on its pace: a worker that finds none says so at the next frame.
    if (text_.choice() == NamesChoice::text) line += veltrona::kLogNamesAsText;
    cvarManager->log(line);
    reportGlyphFolder(glyphs);
    // Switched on mid-match, nobody may change team for a long while (never, in a 1v1):
    // take the players as they are now, as a team change would.
    rebuild();
}
