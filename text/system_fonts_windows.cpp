/*
 * Answers SystemFonts' questions on Windows from one index of the Windows fonts folder and the
 * user's own, which updateFontIndex builds on the first question and the object then keeps in
 * memory. Every public method takes the backend's mutex before reaching the index, so callers
 * arriving together wait for a single build and later calls only read the faces held. What the
 * build reported waits in the backend until takeProblems hands it over.
 */
#include <array>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "font_index.h"
#include "font_index_lookup.h"
#include "system_fonts.h"
#include "windows_folder.h"

namespace {

namespace fs = std::filesystem;

// Windows' UI fonts for names, best first; Wine's prefix has its own Tahoma.
constexpr std::array<std::string_view, 6> kMainFontFiles = {"segoeui.ttf", "arial.ttf",   "tahoma.ttf",
                                                            "verdana.ttf", "calibri.ttf", "micross.ttf"};

// _wgetenv: the folder's name may be outside the ANSI code page.
const wchar_t* environment(const wchar_t* name) {
    // An unset and an empty variable both give nullptr, so an empty LOCALAPPDATA adds no folder
    // rather than a relative one.
    const wchar_t* value = _wgetenv(name);
    return value != nullptr && *value != L'\0' ? value : nullptr;
}

std::vector<fs::path> fontFolders() {
    std::vector<fs::path> folders{windowsFolder() / L"Fonts"};
    // Fonts a user installs without being an administrator.
    if (const wchar_t* local = environment(L"LOCALAPPDATA"))
        folders.push_back(fs::path(local) / L"Microsoft" / L"Windows" / L"Fonts");
    return folders;
}

}  // namespace

struct SystemFonts::Backend {
    fs::path indexFile;
    std::mutex guard;
    std::optional<std::vector<IndexedFace>> faces;
    std::vector<std::string> problems;

    // Built on the first question, then asked without touching a file.
    const std::vector<IndexedFace>& index() {
        // The caller holds guard. The optional, not the vector's size, marks the index as built,
        // so folders that yield no faces are not scanned again at every question.
        if (!faces) {
            auto built = updateFontIndex(fontFolders(), indexFile);
            faces = std::move(built.faces);
            problems = std::move(built.problems);
        }
        return *faces;
    }
};

SystemFonts::SystemFonts(std::filesystem::path indexFile) : backend(std::make_unique<Backend>()) {
    backend->indexFile = std::move(indexFile);
}

SystemFonts::~SystemFonts() = default;

std::optional<FontSource> SystemFonts::fontFor(std::span<const char32_t> chars) {
    const std::lock_guard lock(backend->guard);
    return indexedFontFor(backend->index(), chars);
}

std::optional<FontSource> SystemFonts::mainFont() {
    const std::lock_guard lock(backend->guard);
    return indexedMainFont(backend->index(), kMainFontFiles);
}

std::optional<FontSource> SystemFonts::fontOfFamily(std::string_view family) {
    const std::lock_guard lock(backend->guard);
    return indexedFontOfFamily(backend->index(), family);
}

std::vector<std::string> SystemFonts::takeProblems() {
    const std::lock_guard lock(backend->guard);
    // Empty before the first question and after one call: the index is built once, so its problems
    // come once.
    return std::exchange(backend->problems, {});
}
