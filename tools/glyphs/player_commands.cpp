/*
 * Picks this platform's list of player commands and prints it as the usage for a start without a
 * command, with a Windows-only pointer to running the tool from a Command Prompt.
 */
#include "player_commands.h"

std::span<const PlayerCommand> playerCommands() {
#if defined(_WIN32)
    return kWindowsPlayerCommands;
#else
    return kPosixPlayerCommands;
#endif
}

void printPlayerUsage(std::ostream& out) {
    out << "veltrona-glyphs makes and checks the glyph images of the Veltrona scoreboard overlay.\n"
#if defined(_WIN32)
        << "Run it with a command in a Command Prompt (INSTALL.txt tells how), for example:\n";
#else
        << "Run it with a command, for example:\n";
#endif
    // Each command prints as its description, with the command line indented four spaces beneath
    // it.
    for (const auto& command : playerCommands())
        out << "  " << command.does << "\n    " << command.line << "\n";
    out << "veltrona-glyphs --help lists the commands, and veltrona-glyphs build --help (or check, text) "
           "their options.\n";
}
