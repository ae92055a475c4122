// Loading and unloading the module: the command registered, the game's events hooked once,
// and everything let go before the host unloads the module.

#include "Veltrona.h"
#include "names.h"
#include "path_text.h"
#include "player_glyphs.h"
#include "printable.h"

void Veltrona::onLoad() {
    // Apart, so that a data folder the choices cannot be read from still gets the command.
    guarded(veltrona::kWhatReadChoices, [this] { readChoices(); });
    guarded(veltrona::kWhatLoad, [this] {
        Veltrona* self = this;
        cvarManager->registerNotifier(
            veltrona::kCommandName, [self](std::vector<std::string> words) { self->runCommand(words); },
            veltrona::kCommandDescription, veltrona::kCommandPermission);
        cvarManager->executeCommand(veltrona::kCommandName, true);
    });
}

void Veltrona::hookGameEvents() {
    if (hooked_) return;
    Veltrona* self = this;
    gameWrapper->HookEvent(veltrona::kEventOpenScoreboard,
                           [self](std::string name) { self->onOpenScoreboard(std::move(name)); });
    gameWrapper->HookEvent(veltrona::kEventCloseScoreboard,
                           [self](std::string name) { self->onCloseScoreboard(std::move(name)); });
    gameWrapper->HookEvent(veltrona::kEventTeamChanged,
                           [self](std::string name) { self->onTeamChanged(std::move(name)); });
    gameWrapper->HookEvent(veltrona::kEventMatchEnded,
                           [self](std::string name) { self->onMatchEnded(std::move(name)); });
    hooked_ = true;
}

void Veltrona::onUnload() {
    // First, and waited for: nothing of the plugin may run once the host has unloaded it.
    guarded(veltrona::kWhatUnload, [this] { text_.stop(); });
    guarded(veltrona::kWhatUnload, [this] {
        for (auto event : veltrona::kHookedEvents) gameWrapper->UnhookEvent(std::string(event));
        hooked_ = false;
    });
    // Apart, so that it happens whatever the unhooking did: a drawable left behind would be
    // called on a destroyed plugin at the next frame.
    guarded(veltrona::kWhatUnload, [this] { gameWrapper->UnregisterDrawables(); });
}

void Veltrona::logFailure(std::string_view what, std::string_view why) noexcept {
    try {
        std::string line = veltrona::kLogPrefix;
        line += what;
        line += veltrona::kLogFailedAfter;
        line += escapeControls(why);
        cvarManager->log(line);
    } catch (...) {
        // Nothing is left to tell the player with; the handler still returns to the host.
    }
}

std::filesystem::path Veltrona::dataFolder() { return pathFromWide(gameWrapper->GetDataFolderW()); }
