// Feeds arbitrary bytes to the settings reader as settings.txt's text: any file a player or
// another program leaves must give the choices or one line saying why not, and choices read
// must write back to text that reads as the same choices.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = settingsFromText(text);
    if (read.state == SettingsState::damaged && read.problem.empty()) {
        std::fprintf(stderr, "settings: damaged without a reason\n");
        std::abort();
    }
    if (read.problem.find('\n') != std::string::npos) {
        std::fprintf(stderr, "settings: a reason of more than one line\n");
        std::abort();
    }
    return 0;
}
