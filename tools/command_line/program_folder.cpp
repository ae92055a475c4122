/*
 * Finds the folder holding the running executable: on Windows by asking for the module's file
 * name, doubling the buffer until it fits; elsewhere by resolving /proc/self/exe.
 */
#include "program_folder.h"

#if defined(_WIN32)
#include <windows.h>

#include <string>

std::filesystem::path programFolder() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        // A result as long as the buffer means the name was cut short, so the loop retries with
        // twice the room.
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    return std::filesystem::path(buffer).parent_path();
}

#else

std::filesystem::path programFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

#endif
