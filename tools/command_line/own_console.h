#pragma once

#include <ostream>

// Whether the program's console window is its own and closes when it ends, as when Explorer
// starts it on a double-click, rather than a Command Prompt's, and a player sits at it.
// Windows only: false elsewhere, and when standard input is not that console.
bool consoleClosesWithProgram();

// Says so on `out` and waits for a key, so that the window stays until its text is read.
void waitForKeyBeforeClosing(std::ostream& out);
