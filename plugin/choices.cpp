// The player's choices: read at load, applied and saved when the command changes them.

#include <exception>
#include <string>

#include "Veltrona.h"
#include "data_folder.h"
#include "names.h"
#include "path_text.h"
#include "printable.h"

void Veltrona::readChoices() {
    const auto file = settingsFile(dataFolder());
    auto read = readSettings(file);
    if (read.state == SettingsState::damaged) {
        std::string line = veltrona::kLogSettingsNotUsed;
        line += escapeControls(read.problem);
        line += veltrona::kLogSettingsDefaults;
        cvarManager->log(line);
    }
    overlay_.layoutChoice = read.settings.layout;
    text_.choose(read.settings.names, roster_.glyphs);
}

Settings Veltrona::choices() const { return {overlay_.layoutChoice, text_.choice()}; }

// The choices take effect at once; they are saved only when they change, so that a player
// who types the words they already have writes nothing.
void Veltrona::choose(const Settings& chosen) {
    const auto before = choices();
    overlay_.layoutChoice = chosen.layout;
    text_.choose(chosen.names, roster_.glyphs);
    if (chosen == before) return;
    try {
        writeSettings(settingsFile(dataFolder()), chosen);
    } catch (const std::exception& error) {
        // A read-only folder fails every change alike: the player hears of it once a load.
        if (choicesUnsavedTold_) return;
        choicesUnsavedTold_ = true;
        std::string line = veltrona::kLogChoicesNotSaved;
        line += escapeControls(error.what());
        line += veltrona::kLogChoicesNotSavedFolder;
        line += escapeControls(displayText(ownFolder(dataFolder())));
        line += veltrona::kLogChoicesNotSavedAfter;
        cvarManager->log(line);
    }
}
