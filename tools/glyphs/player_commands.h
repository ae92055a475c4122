#pragma once

#include <ostream>
#include <span>

// The commands a player needs, as INSTALL.txt gives them, for the usage shown when the tool
// is started without any (a double-click in Explorer): what each does, and the line itself.
struct PlayerCommand {
    const char* does;
    const char* line;
};

inline constexpr PlayerCommand kWindowsPlayerCommands[] = {
    {"Check the names of your lobby (one a line in lobby.txt) against Tessarin's data folder:",
     R"(veltrona-glyphs check --data "C:\Tessarin\data" --names "%USERPROFILE%\Desktop\lobby.txt")"},
    {"Draw the glyph images those names lack:",
     R"(veltrona-glyphs build --data "C:\Tessarin\data" --missing --names "%USERPROFILE%\Desktop\lobby.txt")"},
    {"See a name set as text:", R"(veltrona-glyphs text "Ali علي 12" -o "%USERPROFILE%\Desktop\name.png")"},
};

inline constexpr PlayerCommand kPosixPlayerCommands[] = {
    {"Check the names of a lobby (one a line in lobby.txt) against the host's data folder:",
     "veltrona-glyphs check --data DATA --names lobby.txt"},
    {"Draw the glyph images those names lack:",
     "veltrona-glyphs build --data DATA --missing --names lobby.txt"},
    {"See a name set as text:", "veltrona-glyphs text \"Ali علي 12\" -o name.png"},
};

// This system's commands.
std::span<const PlayerCommand> playerCommands();

// The usage for a start without a command: the commands above, and where to learn more.
void printPlayerUsage(std::ostream& out);
