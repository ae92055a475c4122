// The usage a double-click shows gives the player the lines INSTALL.txt gives: the same
// commands, word for word, so that neither tells what the other does not.

#include "player_commands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli.h"
#include "test_files.h"

namespace {

TEST(PlayerCommands, AreTheLinesOfInstallTxt) {
    const auto install = fileText(std::string(VELTRONA_SOURCE_DIR) + "/packaging/INSTALL.txt");
    ASSERT_FALSE(install.empty());
    for (const auto& command : kWindowsPlayerCommands)
        EXPECT_NE(install.find(std::string("    ") + command.line + "\n"), std::string::npos) << command.line;
}

TEST(PlayerCommands, AreShownWithoutACommandAndTheStatusSaysUsage) {
    const char* argv[] = {"veltrona-glyphs"};
    std::ostringstream out;
    std::ostringstream err;

    EXPECT_EQ(runCli(1, argv, out, err, false), kExitUsage);

    for (const auto& command : playerCommands()) {
        EXPECT_NE(err.str().find(command.does), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(command.line), std::string::npos) << err.str();
    }
}

}  // namespace
