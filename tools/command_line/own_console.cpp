#include "own_console.h"

#if defined(_WIN32)
#include <conio.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

bool consoleClosesWithProgram() {
    if (!_isatty(_fileno(stdin))) return false;
    // A Command Prompt shares its console with the programs it starts.
    DWORD processes[2];
    return GetConsoleProcessList(processes, 2) == 1;
}

void waitForKeyBeforeClosing(std::ostream& out) {
    out << "Press a key to close this window.\n";
    out.flush();
    _getch();
}

#else

bool consoleClosesWithProgram() { return false; }

void waitForKeyBeforeClosing(std::ostream&) {}

#endif
