// Names set as text, through the plugin as the host drives it: the choice and what lasts of
// it, the worker's images taking the rows' place, and everything that drops or replaces them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "name_size.h"
#include "names.h"
#include "path_text.h"
#include "plugin_fixture.h"
#include "settings_file.h"

namespace {

namespace fs = std::filesystem;
using sim::Op;

class TextNames : public PluginFixture {
protected:
    TextNames() {
        listFonts({kDejaVuSans, kNotoSansCjk});
        world.players = {human("a", "Ann", 0, 30), human("b", "たなか", 1, 20), human("c", "Zoë", 1, 10)};
    }

    void listFonts(const std::vector<std::string>& fonts) { writeFontList(world.dataFolder, fonts); }

    // Loaded, names as text, the scoreboard open: every name queued.
    void openWithText() {
        plugin.onLoad();
        world.runCommand("Veltrona text");
        world.fire(veltrona::kEventOpenScoreboard);
    }

    void frame() {
        world.calls.clear();
        world.drawFrame();
    }

    // The images the last frame drew, by file name, in draw order.
    std::vector<std::string> drawn() const {
        std::vector<std::string> files;
        for (const auto& call : world.calls) {
            if (call.op != Op::DrawTexture) continue;
            // A file outside the data folder (the session folder, on another drive on Windows)
            // has no relative path there: it is named in full.
            const auto& path = world.images.at(call.value).path;
            const auto relative = path.lexically_relative(world.dataFolder);
            files.push_back(sim::utf8(relative.empty() ? path : relative));
        }
        return files;
    }

    std::size_t nameImagesDrawn() const {
        auto files = drawn();
        return static_cast<std::size_t>(
            std::count_if(files.begin(), files.end(),
                          [](const std::string& file) { return file.starts_with("veltrona/cache/"); }));
    }

    std::size_t glyphsDrawn() const { return drawn().size() - nameImagesDrawn(); }

    std::vector<std::string> missingLines() const { return linesStartingWith(veltrona::kLogNoGlyphImage); }

    std::vector<std::string> linesStartingWith(const char* start) const {
        auto lines = logLines();
        std::erase_if(lines, [start](const std::string& line) { return !line.starts_with(start); });
        return lines;
    }

    const NameText& textOf(const std::string& key) const {
        return findPlayerGlyphs(plugin.roster().glyphs, key)->text;
    }
};

TEST_F(TextNames, AllNamesReadyAfterTheWorkerIsDoneAFewPerFrame) {
    world.players.push_back(human("d", "Dmitri", 0, 5));
    world.players.push_back(human("e", "Eve", 1, 4));
    openWithText();
    plugin.waitForTextWork();
    frame();
    EXPECT_EQ(nameImagesDrawn(), static_cast<std::size_t>(kNameImagesPerFrame));
    frame();
    EXPECT_EQ(nameImagesDrawn(), 5u);
    EXPECT_EQ(glyphsDrawn(), 0u);
    // One image a row, at the row's start, at its own size.
    for (const auto& call : world.calls) {
        if (call.op == Op::DrawTexture) {
            EXPECT_EQ(call.scale, 1.0f);
        } else if (call.op == Op::SetPosition && call.position.X != 0) {
            EXPECT_EQ(call.position.X, layout::kNameStartX);
        }
    }
    frame();
    EXPECT_EQ(std::count_if(world.calls.begin(), world.calls.end(),
                            [](const sim::Call& call) { return call.op == Op::ImageWrapper; }),
              0);
}

// The frame that queues a name cannot draw it: the worker has not set it yet, and the frame
// waits for nobody. The rows draw their glyph files until the images are made.
TEST_F(TextNames, ANameIsReadyOnlyAfterTheFrameThatQueuedIt) {
    openWithText();
    world.screen = {2560, 1440};
    frame();  // a new size: every name is queued again, from this frame
    EXPECT_EQ(nameImagesDrawn(), 0u);
    EXPECT_GT(glyphsDrawn(), 0u);
    plugin.waitForTextWork();
    frame();
    EXPECT_EQ(nameImagesDrawn(), 3u);
    EXPECT_EQ(textOf("a").request->size, layout::nameSizeOn({2560, 1440}, layout::Choice::scaled));
}

TEST_F(TextNames, SwitchingBothWaysMidMatch) {
    openWithText();
    plugin.waitForTextWork();
    frame();
    EXPECT_EQ(nameImagesDrawn(), 3u);

    world.runCommand("Veltrona allglyphs");
    EXPECT_FALSE(textOf("a").image);
    EXPECT_FALSE(textOf("a").request);
    frame();
    EXPECT_EQ(nameImagesDrawn(), 0u);
    EXPECT_EQ(glyphsDrawn(), 3u + 3u + 3u);

    // The worker stayed; the names come from its cache.
    world.runCommand("Veltrona text");
    plugin.waitForTextWork();
    frame();
    EXPECT_EQ(nameImagesDrawn(), 3u);
}

TEST_F(TextNames, ARenameWhileItsImageIsBeingSetDrawsTheNewName) {
    openWithText();
    world.fire(veltrona::kEventCloseScoreboard);
    world.players[0]->name = "Annabel";
    world.fire(veltrona::kEventTeamChanged);  // before the worker is done with "Ann"
    world.fire(veltrona::kEventOpenScoreboard);
    plugin.waitForTextWork();
    frame();
    ASSERT_TRUE(textOf("a").image);
    EXPECT_EQ(textOf("a").request->name, "Annabel");
    EXPECT_EQ(nameImagesDrawn(), 3u);
}

// Renames glyph files do not see still change a name set as text: a joiner makes a family of
// three people, U+FE0F a red heart, a zero-width non-joiner parts Persian letters.
class ZeroWidthRename : public TextNames,
                        public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ZeroWidthRename, SetsTheNameAgain) {
    const auto [before, after] = GetParam();
    world.players = {human("a", before, 0)};
    openWithText();
    plugin.waitForTextWork();
    frame();
    ASSERT_TRUE(textOf("a").image);
    const auto oldFile = textOf("a").request->file;
    world.players[0]->name = after;
    world.fire(veltrona::kEventTeamChanged);
    plugin.waitForTextWork();
    frame();
    ASSERT_TRUE(textOf("a").image);
    EXPECT_EQ(textOf("a").request->name, after);
    EXPECT_NE(textOf("a").request->file, oldFile);
}

INSTANTIATE_TEST_SUITE_P(TextNames, ZeroWidthRename,
                         testing::Values(std::pair{"\U0001F468\U0001F469\U0001F467",
                                                   "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
                                         std::pair{"\u2764Kai", "\u2764\uFE0FKai"},
                                         std::pair{"\u0645\u06CC\u200C\u062E\u0648\u0627\u0645",
                                                   "\u0645\u06CC\u062E\u0648\u0627\u0645"}),
                         [](const auto& info) {
                             return std::string(std::array{"family", "heart", "persian"}[info.index]);
                         });

TEST_F(TextNames, UnloadWithWorkQueuedStopsTheWorkerAndReturns) {
    // Built with += : GCC 12 misreads "x" + std::to_string(...) as an overlapping copy.
    for (int i = 0; i < 200; ++i) {
        std::string id = "x";
        id += std::to_string(i);
        std::string name = "Player ";
        name += std::to_string(i);
        world.players.push_back(human(id, name, 1));
    }
    openWithText();
    world.calls.clear();
    plugin.onUnload();
    EXPECT_FALSE(plugin.textMode().workerStarted());
    EXPECT_TRUE(world.drawables.empty());
    EXPECT_TRUE(std::none_of(world.calls.begin(), world.calls.end(),
                             [](const sim::Call& call) { return call.op == Op::ImageWrapper; }));
}

// The fonts are looked for on the worker; what it found is told at the next frame, and the
// rows keep their glyph files.
TEST_F(TextNames, WithoutFontsTheNamesStayDrawnFromGlyphFiles) {
    listFonts({"missing.ttf"});
    openWithText();
    plugin.waitForTextWork();
    frame();
    const auto lines = logLines();
    const auto told = std::find(lines.begin(), lines.end(), std::string(veltrona::kLogNoListedFont));
    ASSERT_NE(told, lines.end());
    EXPECT_EQ(*std::prev(told),
              "Veltrona: fonts.txt line 1: \"" +
                  displayText((world.dataFolder / "veltrona" / "missing.ttf").lexically_normal()) +
                  "\" not found");
    EXPECT_FALSE(plugin.textMode().settingNames());
    EXPECT_EQ(nameImagesDrawn(), 0u);
    EXPECT_EQ(glyphsDrawn(), 9u);
    frame();
    EXPECT_TRUE(logLines().empty()) << "told once";
}

// A list that is not read at all (Notepad's UTF-16) is one line: why, then where the names
// stay; not a second line that no font of it could be opened.
TEST_F(TextNames, AListThatIsNotReadIsToldInOneLine) {
    fs::create_directories(world.dataFolder / "veltrona");
    std::ofstream(world.dataFolder / "veltrona" / "fonts.txt", std::ios::binary)
        << std::string("\xFF\xFEx\0.\0t\0", 8);
    openWithText();
    plugin.waitForTextWork();
    frame();
    auto lines = logLines();
    std::erase_if(lines, [](const std::string& line) { return line.find("fonts.txt") == std::string::npos; });
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_TRUE(lines[0].starts_with("Veltrona: fonts.txt is saved as UTF-16")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(veltrona::kLogListRefusedText)) << lines[0];
    EXPECT_EQ(nameImagesDrawn(), 0u);
}

// A listed file that is not a font is told with its line, as the list's other problems are;
// the other fonts still serve.
TEST_F(TextNames, AListedFileThatIsNoFontIsToldByItsLine) {
    const auto junk = world.dataFolder / "veltrona" / "junk.ttf";
    listFonts({kDejaVuSans, sim::utf8(junk)});
    std::ofstream(junk, std::ios::binary) << "not a font at all";
    openWithText();
    plugin.waitForTextWork();
    frame();
    const auto lines = logLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().starts_with("Veltrona: fonts.txt line 2: font ")) << lines.front();
    EXPECT_NE(lines.front().find("is not a font"), std::string::npos) << lines.front();
    EXPECT_TRUE(plugin.textMode().settingNames());
}

// Opening the fonts is the worker's: the command answers at once, however long the list (one
// font named 1,000 times, opened once).
TEST_F(TextNames, TheSwitchLeavesTheFontsToTheWorker) {
    std::vector<std::string> fonts(1000, kNotoSansCjk);
    listFonts(fonts);
    plugin.onLoad();
    world.runCommand("Veltrona text");
    const auto lines = logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Veltrona: on, scaled layout, names set as text"),
              lines.end());
    plugin.waitForTextWork();
    EXPECT_EQ(plugin.textMode().fontsState(), TextWorker::FontsState::ready);
}

// A cache folder linked elsewhere is refused whole: one line, names on glyph files, nothing
// written or removed there.
TEST_F(TextNames, ALinkedCacheFolderIsRefused) {
    const auto elsewhere = world.dataFolder / "elsewhere";
    fs::create_directories(elsewhere);
    std::error_code noLinks;
    fs::create_directory_symlink(elsewhere, world.dataFolder / "veltrona" / "cache", noLinks);
    if (noLinks) GTEST_SKIP() << "this system makes no links here: " << noLinks.message();
    openWithText();
    plugin.waitForTextWork();
    frame();
    // Then a line per name about the glyph files it is drawn with instead.
    const auto lines = linesStartingWith(veltrona::kLogNameNotSetBefore);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines.front().find("is a link or a junction"), std::string::npos) << lines.front();
    EXPECT_EQ(nameImagesDrawn(), 0u);
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

// The cache folder cannot be written (a read-only data folder; here a file where the folder
// goes): names are still set, kept for the session in a folder of Veltrona's own in the
// system's temporary folder, which one line names and unload empties.
TEST_F(TextNames, AnUnwritableCacheFolderKeepsNamesForTheSession) {
    const auto cache = world.dataFolder / "veltrona" / "cache";
    std::ofstream(cache, std::ios::binary) << "in the way";
    openWithText();
    plugin.waitForTextWork();
    frame();
    auto lines = logLines();
    for (const auto& line : lines) EXPECT_FALSE(line.starts_with(veltrona::kLogNameNotSetBefore)) << line;
    std::erase_if(lines, [](const std::string& line) { return line.find("emptied at unload") == std::string::npos; });
    ASSERT_EQ(lines.size(), 1u);
    const auto& line = lines.front();
    EXPECT_NE(line.find("veltrona" + std::string(1, fs::path::preferred_separator) + "cache"), std::string::npos)
        << line;
    const auto start = line.find("kept in '") + 9;
    const auto session = pathFromUtf8(line.substr(start, line.find('\'', start) - start));
    const auto files = drawn();
    EXPECT_EQ(std::count_if(files.begin(), files.end(),
                            [](const std::string& file) { return file.find("veltrona-session-") != std::string::npos; }),
              3);
    EXPECT_FALSE(fs::is_empty(session));
    plugin.onUnload();
    EXPECT_FALSE(fs::exists(session));
}

#if !defined(_WIN32)
// The system's temporary folder for this test, as the environment names it.
class TemporaryFolderAt {
public:
    explicit TemporaryFolderAt(const fs::path& folder) {
        if (const char* was = std::getenv("TMPDIR")) previous = was;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TemporaryFolderAt() {
        if (previous) {
            setenv("TMPDIR", previous->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    TemporaryFolderAt(const TemporaryFolderAt&) = delete;
    TemporaryFolderAt& operator=(const TemporaryFolderAt&) = delete;

private:
    std::optional<std::string> previous;
};

// A name that could not be set anywhere (a full disk; here a file where the cache folder goes,
// and the temporary folder a file too) is told at the next frame, once, and set when the
// scoreboard next opens with room again.
TEST_F(TextNames, AFailedNameIsToldAtOnceAndTriedAgainAtTheNextOpening) {
    const auto cache = world.dataFolder / "veltrona" / "cache";
    std::ofstream(cache, std::ios::binary) << "in the way";
    const TemporaryFolderAt temporary(cache);
    openWithText();
    plugin.waitForTextWork();
    frame();
    // Then a line per name about the glyph files it is drawn with instead.
    const auto lines = linesStartingWith(veltrona::kLogNameNotSetBefore);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(glyphsDrawn(), 9u);
    frame();
    EXPECT_TRUE(logLines().empty()) << "told once";

    world.fire(veltrona::kEventCloseScoreboard);
    fs::remove(cache);
    world.fire(veltrona::kEventOpenScoreboard);
    plugin.waitForTextWork();
    frame();
    EXPECT_EQ(nameImagesDrawn(), 3u);
    EXPECT_TRUE(logLines().empty());
}
#endif

// --- Glyph files, and text where they cannot draw a name -------------------------------------

// The default choice, with glyph files for the plain names' letters.
class NamesPerName : public TextNames {
protected:
    NamesPerName() {
        fs::remove(settingsFile(world.dataFolder));
        for (const char* file : {"65.png", "110.png", "90.png", "111.png", "eb.png"})
            std::ofstream(world.dataFolder / "assets" / "png" / file, std::ios::binary) << "png";
        world.players = {human("a", "Ann", 0, 30), human("c", "Zoë", 1, 10)};
    }
};

TEST_F(NamesPerName, APlainLobbyStartsNoWorker) {
    plugin.onLoad();
    world.fire(veltrona::kEventOpenScoreboard);
    frame();
    EXPECT_FALSE(plugin.textMode().workerStarted());
    EXPECT_EQ(glyphsDrawn(), 3u + 3u);
    EXPECT_EQ(logLines(), std::vector<std::string>{});
}

// Right to left, a mark typed apart, a missing glyph file: each is one image; the
// plain names keep their glyph files, and nobody hears of the missing ones.
TEST_F(NamesPerName, NamesGlyphFilesCannotDrawAreSetAsText) {
    plugin.onLoad();
    world.fire(veltrona::kEventOpenScoreboard);
    for (const auto& [key, name] :
         {std::pair{"h", "שלום"}, {"j", "Jose\u0301"}, {"f", "Ann علي"}, {"s", "Ann★"}})
        world.players.push_back(human(key, name, 1));
    world.calls.clear();
    world.fire(veltrona::kEventTeamChanged);
    EXPECT_TRUE(plugin.textMode().workerStarted());
    EXPECT_EQ(missingLines(), std::vector<std::string>{}) << "no line for names set as text";
    plugin.waitForTextWork();
    frame();
    EXPECT_EQ(nameImagesDrawn(), 4u);
    EXPECT_EQ(glyphsDrawn(), 3u + 3u);
    for (const char* key : {"a", "c"}) EXPECT_FALSE(textOf(key).request) << key;

    // Every name from glyph files, at one word; and back.
    world.runCommand("Veltrona allglyphs");
    frame();
    EXPECT_EQ(nameImagesDrawn(), 0u);
    world.runCommand("Veltrona glyphs");
    plugin.waitForTextWork();
    frame();
    EXPECT_EQ(nameImagesDrawn(), 4u);
}

// A right-to-left name with a character that neither a glyph file nor a font has: its glyph
// files would draw it reversed and with a gap, the image right with a box, so it is set as text.
TEST_F(NamesPerName, ANameThatReadsWrongInCellsIsSetAsTextDespiteABox) {
    for (const char* file : {"5e9.png", "5dc.png", "5d5.png", "5dd.png"})
        std::ofstream(world.dataFolder / "assets" / "png" / file, std::ios::binary) << "png";
    world.players.push_back(human("h", "\u05E9\u05DC\u05D5\u05DD\u0378", 1));
    plugin.onLoad();
    world.fire(veltrona::kEventOpenScoreboard);
    plugin.waitForTextWork();
    frame();
    EXPECT_EQ(textOf("h").request->state.load(), NameState::ready);
    EXPECT_EQ(nameImagesDrawn(), 1u);
}

// --- No glyph set ---------------------------------------------------------------------------

// A player who copied only the module: names are set as text, the folder's line says so, and
// the saved choice stays glyph files.
class WithoutGlyphSet : public TextNames {
protected:
    WithoutGlyphSet() {
        fs::remove_all(world.dataFolder / "assets");
        fs::remove(settingsFile(world.dataFolder));
    }

    std::string folderLine(const char* tail) const {
        return veltrona::kLogGlyphFolderBefore + displayText(world.dataFolder / "assets" / "png") + tail;
    }

    void openWithGlyphsChosen() {
        plugin.onLoad();
        world.fire(veltrona::kEventOpenScoreboard);
        plugin.waitForTextWork();
    }
};

TEST_F(WithoutGlyphSet, NamesAreSetAsTextAndTheChoiceStays) {
    openWithGlyphsChosen();
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Veltrona: on, scaled layout",
                                                    folderLine("\" not found; names are set as text")}))
        << "and no line per name about its missing glyph files";
    frame();
    EXPECT_EQ(nameImagesDrawn(), 3u);
    EXPECT_EQ(plugin.textMode().choice(), NamesChoice::glyphs);
    EXPECT_FALSE(fs::exists(settingsFile(world.dataFolder)));
    // Glyph files chosen again, still without a set: still text, nothing saved.
    world.runCommand("Veltrona glyphs");
    plugin.waitForTextWork();
    frame();
    EXPECT_EQ(nameImagesDrawn(), 3u);
    EXPECT_EQ(readSettings(settingsFile(world.dataFolder)).settings.names, NamesChoice::glyphs);
}

TEST_F(WithoutGlyphSet, AnInstalledSetTakesOverAtTheNextCommand) {
    openWithGlyphsChosen();
    writeGlyphSet(world.dataFolder);
    world.calls.clear();
    world.runCommand("Veltrona");
    EXPECT_EQ(logLines(), std::vector<std::string>{"Veltrona: on, scaled layout"});
    // The set has no file for these names' letters: they stay set as text, now for that.
    frame();
    EXPECT_EQ(nameImagesDrawn(), 3u);
}

TEST_F(WithoutGlyphSet, AnEmptyFolderIsNoSetEither) {
    fs::create_directories(world.dataFolder / "assets" / "png");
    openWithGlyphsChosen();
    EXPECT_EQ(logLines().back(), folderLine("\" holds no PNG file; names are set as text"));
}

// With text chosen, the line is the folder's alone: the names were to be text anyway.
TEST_F(WithoutGlyphSet, WithTextChosenTheLineIsTheFoldersAlone) {
    openWithText();
    EXPECT_EQ(logLines().back(), folderLine("\" not found"));
}

// Neither glyph files nor a usable font: the frame says that names are not drawn, and nothing
// of a choice of text.
TEST_F(WithoutGlyphSet, WithNoUsableFontEitherTheFrameSaysNamesAreNotDrawn) {
    listFonts({"missing.ttf"});
    openWithGlyphsChosen();
    frame();
    const auto lines = logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(veltrona::kLogNoListedFontNoGlyphs)),
              lines.end());
    EXPECT_EQ(nameImagesDrawn(), 0u);
}

TEST_F(TextNames, TheChoicesLastIntoTheNextLoad) {
    plugin.onLoad();
    world.runCommand("Veltrona fixed text");
    plugin.onUnload();

    Veltrona next;
    next.cvarManager = plugin.cvarManager;
    next.gameWrapper = plugin.gameWrapper;
    world.calls.clear();
    next.onLoad();
    EXPECT_EQ(next.overlay().layoutChoice, layout::Choice::fixed);
    EXPECT_TRUE(next.textMode().settingNames());
    EXPECT_EQ(logLines().front(), "Veltrona: on, fixed layout, names set as text");
    next.onUnload();
}

// Choices that cannot be saved (a read-only folder; here a folder where the file goes) still
// hold for the load, and the player hears once why and what keeps them.
TEST_F(TextNames, ChoicesThatCannotBeSavedAreToldOnce) {
    fs::remove(settingsFile(world.dataFolder));
    fs::create_directories(settingsFile(world.dataFolder));
    plugin.onLoad();
    world.calls.clear();
    world.runCommand("Veltrona fixed text");
    world.runCommand("Veltrona scaled glyphs");
    EXPECT_EQ(plugin.overlay().layoutChoice, layout::Choice::scaled);
    auto lines = logLines();
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with(veltrona::kLogChoicesNotSaved); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines.front().ends_with(displayText(world.dataFolder / "veltrona") + "\" writable to keep them"))
        << lines.front();
}

TEST_F(TextNames, ADamagedChoicesFileMeansTheDefaultsAndIsReplacedAtTheNextChange) {
    const auto file = settingsFile(world.dataFolder);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "layout=fixed\nnames=sideways\n";
    plugin.onLoad();
    ASSERT_FALSE(logLines().empty());
    EXPECT_TRUE(logLines().front().starts_with(veltrona::kLogSettingsNotUsed)) << logLines().front();
    EXPECT_EQ(plugin.overlay().layoutChoice, layout::Choice::scaled);
    EXPECT_EQ(plugin.textMode().choice(), NamesChoice::glyphs);

    world.runCommand("Veltrona fixed");
    const auto read = readSettings(file);
    EXPECT_EQ(read.state, SettingsState::read);
    EXPECT_EQ(read.settings.layout, layout::Choice::fixed);
}

// Each layout sets the names at the height its rows have and to the scoreboard block's edge,
// and draws each one where the row's glyphs would start, shifted as far as its picture grew
// past the row for ink.
struct LayoutCase {
    const char* label;
    const char* word;
    Vector2 screen;
    NameSize size;
    Vector2 firstRowStart;

    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.label; }
};

class TextNamesInLayout : public TextNames, public testing::WithParamInterface<LayoutCase> {};

TEST_P(TextNamesInLayout, SetToTheRowAndDrawnAtItsStart) {
    const auto& c = GetParam();
    world.screen = c.screen;
    world.players = {human("a", "Ann", 0)};
    plugin.onLoad();
    world.runCommand(std::string("Veltrona text ") + c.word);
    world.fire(veltrona::kEventOpenScoreboard);
    plugin.waitForTextWork();
    frame();
    ASSERT_EQ(nameImagesDrawn(), 1u);
    EXPECT_EQ(textOf("a").request->size, c.size);
    auto draw = std::find_if(world.calls.begin(), world.calls.end(),
                             [](const sim::Call& call) { return call.op == Op::DrawTexture; });
    const auto& request = *textOf("a").request;
    EXPECT_EQ(std::prev(draw)->position,
              (Vector2{c.firstRowStart.X + request.offsetX, c.firstRowStart.Y + request.offsetY}));
}

// A letter reaching left of the name's start (DejaVu Sans's j) grows the picture, which is
// drawn further left by as much, so that the name still starts where the row's glyphs would.
TEST_F(TextNames, APictureGrownForInkIsDrawnShiftedToMatch) {
    world.players = {human("j", "jojo", 0)};
    openWithText();
    plugin.waitForTextWork();
    frame();
    ASSERT_EQ(nameImagesDrawn(), 1u);
    const auto& request = *textOf("j").request;
    EXPECT_LT(request.offsetX, 0);
    EXPECT_EQ(request.offsetY, 0);
    auto draw = std::find_if(world.calls.begin(), world.calls.end(),
                             [](const sim::Call& call) { return call.op == Op::DrawTexture; });
    EXPECT_EQ(std::prev(draw)->position.X, layout::kNameStartX + request.offsetX);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TextNamesInLayout,
    testing::Values(LayoutCase{"fixed_1080p", "fixed", {1920, 1080}, {57, 406, 42}, {1500, 409}},
                    LayoutCase{"fixed_1440p", "fixed", {2560, 1440}, {57, 1041, 42}, {1500, 589}},
                    LayoutCase{"scaled_1080p", "scaled", {1920, 1080}, {57, 406, 42}, {1500, 409}},
                    LayoutCase{"scaled_1440p", "scaled", {2560, 1440}, {76, 541, 56}, {2000, 545}},
                    LayoutCase{"scaled_720p", "scaled", {1280, 720}, {38, 270, 28}, {1000, 272}},
                    // An ultrawide's scoreboard ends well short of the screen's edge.
                    LayoutCase{"scaled_ultrawide", "scaled", {3440, 1440}, {76, 541, 56}, {2440, 545}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
