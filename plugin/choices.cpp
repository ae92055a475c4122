// The player's choices: read at load, applied and saved when the command changes them.

#include "Veltrona.h"
#include "names.h"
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
    guarded(veltrona::kWhatSaveChoices, [&] { writeSettings(settingsFile(dataFolder()), chosen); });
}
