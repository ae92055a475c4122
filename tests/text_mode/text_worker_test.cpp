// What the worker keeps between loads: a name's image is filed under every font that set it,
// the system's fallback fonts included, so that a font installed, changed or removed between
// two loads sets the name anew.

#include "text_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "debian_fonts.h"
#include "scratch_folder.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;

// A load of the plugin: a worker on the cache folder, with Noto Sans Arabic as its chain and
// `systemFont` as all the system offers for what the chain lacks.
std::unique_ptr<TextWorker> load(const fs::path& cache, std::optional<FontSource> systemFont) {
    auto open = [systemFont](FontsReport&, const std::atomic<bool>&) {
        auto fonts = std::make_unique<TextFonts>(std::vector<FontSource>{{kNotoSansArabic}});
        fonts->setSystemFonts(
            [systemFont](std::span<const char32_t>, std::vector<std::string>&) { return systemFont; });
        return fonts;
    };
    return std::make_unique<TextWorker>(open, cache);
}

struct Outcome {
    NameState state;
    fs::path file;
    std::u32string unset;
};

// Set as a player without glyph files for `name` would have it: boxes rather than nothing.
Outcome setName(TextWorker& worker, const std::string& name, const std::u32string& characters) {
    auto request = std::make_shared<NameRequest>();
    request->name = name;
    request->missingChars = characters;
    request->size = {57, 1000, 42};
    std::vector<std::shared_ptr<NameRequest>> outbox{request};
    worker.send(outbox, true);
    worker.waitUntilIdle();
    return {request->state.load(), request->file, request->unset};
}

std::size_t filesIn(const fs::path& folder) {
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) files += entry.is_regular_file() ? 1 : 0;
    return files;
}

const std::string kHebrew = "\u05E9\u05DC\u05D5\u05DD";
const std::u32string kHebrewCharacters = U"\u05E9\u05DC\u05D5\u05DD";
const std::string kArabic = "\u0639\u0644\u064A";
const std::u32string kArabicCharacters = U"\u0639\u0644\u064A";

TEST(TextWorkerBetweenLoads, AFontInstalledOrChangedSetsTheNameAnew) {
    ScratchFolder data;
    const auto cache = data.path() / "cache";

    const auto boxed = setName(*load(cache, std::nullopt), kHebrew, kHebrewCharacters);
    ASSERT_EQ(boxed.state, NameState::ready);
    EXPECT_EQ(boxed.unset, kHebrewCharacters);

    // A font with Hebrew installed: the boxes are not drawn again from the cache.
    const auto installed = setName(*load(cache, FontSource{kDejaVuSans}), kHebrew, kHebrewCharacters);
    ASSERT_EQ(installed.state, NameState::ready);
    EXPECT_TRUE(installed.unset.empty());
    EXPECT_NE(installed.file, boxed.file);

    // The font replaced by another (an update, another family): set anew too.
    const auto changed = setName(*load(cache, FontSource{kDejaVuSansBold}), kHebrew, kHebrewCharacters);
    EXPECT_NE(changed.file, installed.file);

    // The same font again: the image kept is used, nothing is written.
    const auto again = setName(*load(cache, FontSource{kDejaVuSans}), kHebrew, kHebrewCharacters);
    EXPECT_EQ(again.file, installed.file);
    EXPECT_EQ(filesIn(cache), 3u);
}

TEST(TextWorkerBetweenLoads, ANameTheChainSetsAloneKeepsItsImageWhateverTheSystemHas) {
    ScratchFolder data;
    const auto cache = data.path() / "cache";
    const auto before = setName(*load(cache, std::nullopt), kArabic, kArabicCharacters);
    const auto after = setName(*load(cache, FontSource{kDejaVuSans}), kArabic, kArabicCharacters);
    ASSERT_EQ(before.state, NameState::ready);
    EXPECT_EQ(after.file, before.file);
    EXPECT_EQ(filesIn(cache), 1u);
}

// A system font that will not open costs only its characters, and the player hears of it
// once, however many names meet it.
TEST(TextWorkerSystemFonts, AFontThatWillNotOpenIsSaidOnce) {
    ScratchFolder data;
    const auto broken = data.path() / "broken.ttf";
    std::ofstream(broken, std::ios::binary) << "plain text, named as a font";
    const auto worker = load(data.path() / "cache", FontSource{broken});

    const auto first = setName(*worker, kHebrew, kHebrewCharacters);
    ASSERT_EQ(first.state, NameState::ready);
    EXPECT_EQ(first.unset, kHebrewCharacters);
    const auto lines = worker->takeFontLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("broken.ttf"), std::string::npos) << lines[0];

    EXPECT_EQ(setName(*worker, "\u05D0\u05D1", U"\u05D0\u05D1").state, NameState::ready);
    EXPECT_TRUE(worker->takeFontLines().empty());
}

// What stands at a name's image file by the next load decides what the host is given: only a
// file the worker just wrote or looked at on its handle.
struct AtTheNameCase {
    const char* label;
    void (*make)(const fs::path& at);
    NameState state;
    const char* cause;  // of the problem told, if any
};

class AtTheName : public testing::TestWithParam<AtTheNameCase> {};

TEST_P(AtTheName, IsUsedSetAgainOrFailsTheName) {
    ScratchFolder data;
    const auto cache = data.path() / "cache";
    const auto first = setName(*load(cache, std::nullopt), kArabic, kArabicCharacters);
    ASSERT_EQ(first.state, NameState::ready);
    fs::remove(first.file);
    GetParam().make(first.file);
    const auto type = fs::symlink_status(first.file).type();

    auto worker = load(cache, std::nullopt);
    const auto again = setName(*worker, kArabic, kArabicCharacters);
    EXPECT_EQ(again.state, GetParam().state);
    EXPECT_EQ(worker->takeProblem().cause, GetParam().cause);
    // What the worker refused is left as it stands.
    if (again.state == NameState::failed) {
        EXPECT_EQ(fs::symlink_status(first.file).type(), type);
    }
}

std::vector<AtTheNameCase> atTheNameCases() {
    std::vector<AtTheNameCase> cases = {
        {"nothing", [](const fs::path&) {}, NameState::ready, ""},
        // Cut short by a power cut: set again.
        {"emptied", [](const fs::path& at) { std::ofstream(at, std::ios::binary).flush(); }, NameState::ready, ""},
        {"folder", [](const fs::path& at) { fs::create_directory(at); }, NameState::failed,
         "a name image: a folder, not a regular file; it is left as it is"},
    };
#if !defined(_WIN32)
    cases.push_back({"named_pipe", [](const fs::path& at) { ::mkfifo(at.c_str(), 0600); }, NameState::failed,
                     "a name image: a named pipe, not a regular file; it is left as it is"});
    cases.push_back({"link_to_dev_zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
                     NameState::failed, "a name image: a symbolic link, which is not followed; it is left as it is"});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(TextWorker, AtTheName, testing::ValuesIn(atTheNameCases()),
                         [](const testing::TestParamInfo<AtTheNameCase>& info) { return std::string(info.param.label); });

#if !defined(_WIN32)
// The cache folder swapped for a link to another folder after the worker started: nothing is
// written through the link, and the name the host is handed leads to what the worker wrote.
TEST(TextWorker, ACacheFolderReplacedByALinkGetsNothingThroughIt) {
    ScratchFolder data;
    const auto cache = data.path() / "cache";
    const auto elsewhere = data.path() / "elsewhere";
    fs::create_directories(elsewhere);
    auto worker = load(cache, std::nullopt);
    ASSERT_EQ(setName(*worker, kArabic, kArabicCharacters).state, NameState::ready);
    fs::rename(cache, data.path() / "moved");
    fs::create_directory_symlink(elsewhere, cache);

    const auto next = setName(*worker, kHebrew + kArabic, kHebrewCharacters + kArabicCharacters);
    EXPECT_EQ(next.state, NameState::ready);
    EXPECT_TRUE(fs::is_empty(elsewhere));
    EXPECT_EQ(next.file.parent_path().filename().string().rfind("veltrona-session-", 0), 0u) << next.file;
    EXPECT_TRUE(fs::is_regular_file(next.file));
    // The name already cached is not handed over through the link either.
    const auto again = setName(*worker, kArabic, kArabicCharacters);
    EXPECT_EQ(again.state, NameState::ready);
    EXPECT_NE(again.file.parent_path(), cache);
    EXPECT_TRUE(fs::is_empty(elsewhere));
}
#endif

}  // namespace
