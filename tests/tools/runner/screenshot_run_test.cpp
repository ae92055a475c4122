// veltrona-host --screenshot end to end: a small match played through the real module, its
// picture read back and checked against the trace the same run wrote.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "module_loader.h"
#include "png_reader.h"
#include "png_writer.h"
#include "run_program.h"
#include "scratch_folder.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;
using Colour = std::array<std::uint8_t, 4>;

// Glyph files are written with every byte 255, so each pixel a present glyph covers should read
// back as this opaque white.
constexpr Colour kWhite = {255, 255, 255, 255};
// The colour expected along the outline of the box drawn for a glyph file that cannot be shown;
// the box's centre is expected not to be this colour.
constexpr Colour kRed = {255, 48, 48, 255};
// Limits for reading the screenshot back. The runner refuses screens over 16384 pixels a side, and
// 16384 x 16384 x 4 bytes is exactly 1 << 30, so any picture it accepts fits within these limits.
constexpr pngfile::PngLimits kLargest = {.maxSide = 20000, .maxBytes = std::uintmax_t{1} << 30};

// These names are spliced into the scenario JSON without escaping, so they must hold no quote or
// backslash.
const std::string kTeamChanged = "Function TAGame.PRI_TA.OnTeamChanged";
const std::string kOpen = "Function TAGame.GFxData_GameEvent_TA.OnOpenScoreboard";
const std::string kClose = "Function TAGame.GFxData_GameEvent_TA.OnCloseScoreboard";

fs::path runner() { return hostrun::executableDir() / VELTRONA_HOST_RUNNER; }

// Reads one pixel from row-major RGBA, four bytes per pixel, with no bounds check, so callers keep
// x and y inside the picture. For example, in a picture 1600 wide, (2, 1) starts at byte (1 * 1600
// + 2) * 4 = 6408.
Colour at(const pngfile::RgbaImage& picture, int x, int y) {
    // Casting y to size_t first does the multiplication in size_t rather than int.
    const auto* p = picture.rgba.data() + (static_cast<std::size_t>(y) * picture.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// A glyph image as the trace tells of it: where the last frame drew which file.
struct TracedDraw {
    // The position from the latest SetPosition record, which may have come from an earlier frame.
    int x = 0;
    int y = 0;
    std::string image;
    // The factor applied to the file's full size, so the drawn cell is full width times scale by
    // 114 times scale.
    double scale = 0;
};

// Parses each trace line as JSON, so a line that is not JSON throws. A frame record from the host
// empties the list, leaving only the draws after the last one. Each DrawTexture takes the position
// most recently set.
std::vector<TracedDraw> lastFrameDraws(const std::string& trace) {
    std::vector<TracedDraw> draws;
    int x = 0;
    int y = 0;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        auto record = nlohmann::json::parse(line);
        if (record.value("host", "") == "frame") draws.clear();
        auto call = record.value("call", "");
        if (call == "SetPosition") {
            // The position is not reset at a frame record: a draw with no SetPosition before it in
            // its frame uses the last position seen.
            x = record["x"];
            y = record["y"];
        } else if (call == "DrawTexture") {
            draws.push_back({x, y, record["image"], record["scale"]});
        }
    }
    return draws;
}

// A match of two: "AB" in team zero, "あい" in team one. Only A's and あ's images exist.
std::string match(const std::string& lastSteps) {
    // Each test's steps are spliced after two frames with the scoreboard open, so lastSteps must
    // be one or more comma-separated steps with no trailing comma.
    return R"({"screen": [1920, 1080],
  "players": [{"id": "p-1", "name": "AB", "team": 0, "score": 5},
              {"id": "p-2", "name": "あい", "team": 1, "score": 3}],
  "steps": ["load", {"fire": ")" +
           kTeamChanged + R"("}, {"fire": ")" + kOpen + R"("}, {"frames": 2}, )" + lastSteps + "]}";
}

// Each test gets its own scratch folder holding two white glyph files and settings that force
// glyph names. run launches the host there, and picture reads back shot.png.
class ScreenshotRun : public testing::Test {
protected:
    // The body relies on scratch being set already, which holds only because scratchFolder is
    // declared before scratch.
    ScreenshotRun() {
        fs::create_directories(scratch / "data" / "assets" / "png");
        // Solid white, so that every pixel of a drawn glyph is known.
        writeGlyph("65.png", 64);
        // The widths 64 and 84 must match the full-size widths the first test expects for these
        // files.
        writeGlyph("3042.png", 84);
        // Every name from these glyph files: a name missing one would otherwise go to the text
        // engine, and the frames would depend on its pace.
        fs::create_directories(scratch / "data" / "veltrona");
        std::ofstream(scratch / "data" / "veltrona" / "settings.txt", std::ios::binary) << "names=allglyphs\n";
    }

    // Builds a glyph of the given width and a fixed height of 114, every channel 255; the tests
    // derive drawn heights from that 114.
    void writeGlyph(const std::string& name, int width) {
        pngfile::RgbaImage glyph{width, 114,
                                 std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 114 * 4, 255)};
        pngfile::PngWriter().write(glyph, scratch / "data" / "assets" / "png" / name);
    }

    // Overwrites match.json, then passes its path ahead of the options and runs the host from the
    // scratch folder.
    ProcessResult run(const std::string& scenario, const std::vector<std::string>& options) {
        std::ofstream(scratch / "match.json", std::ios::binary) << scenario;
        std::vector<std::string> arguments = {utf8(scratch / "match.json")};
        arguments.insert(arguments.end(), options.begin(), options.end());
        auto result = runProgram(runner(), arguments, scratch);
        // Windows writes standard error in text mode.
        std::erase(result.err, '\r');
        return result;
    }

    // On a read failure this records a non-fatal failure and returns an empty image, leaving the
    // caller's own checks to stop the test.
    pngfile::RgbaImage picture() {
        auto read = pngfile::readPng(scratch / "shot.png", kLargest);
        EXPECT_TRUE(read.image) << read.error;
        return read.image.value_or(pngfile::RgbaImage{});
    }

    // Must stay declared before scratch, which is initialised from it.
    ScratchFolder scratchFolder;
    const fs::path scratch = scratchFolder.path();
};

// The last step resizes the screen to 1600 x 400, so the picture must take the size the screen has
// at the last frame, not at the start.
TEST_F(ScreenshotRun, GlyphsLandWhereTheTracePutThemAndMissingImagesAreRedBoxes) {
    auto result = run(match(R"({"screen": [1600, 400]}, {"frames": 1})"),
                      {"--trace", utf8(scratch / "trace.jsonl"), "--screenshot", utf8(scratch / "shot.png")});
    ASSERT_EQ(result.status, 0) << result.err;
    auto shot = picture();
    ASSERT_EQ(shot.width, 1600) << "the screen at the last frame";
    ASSERT_EQ(shot.height, 400);

    // Full-size image widths, and whether the file is there.
    const std::map<std::string, std::pair<int, bool>> files = {{"assets/png/65.png", {64, true}},
                                                               {"assets/png/66.png", {64, false}},
                                                               {"assets/png/3042.png", {84, true}},
                                                               {"assets/png/3044.png", {84, false}}};
    auto draws = lastFrameDraws(fileText(scratch / "trace.jsonl"));
    // Two letters in each name give four draws, two with a glyph file present and two without.
    ASSERT_EQ(draws.size(), 4u);
    for (const auto& draw : draws) {
        SCOPED_TRACE(draw.image + " at " + std::to_string(draw.x) + "," + std::to_string(draw.y));
        ASSERT_EQ(files.count(draw.image), 1u);
        auto [fullWidth, present] = files.at(draw.image);
        // Cell size truncates toward zero. At scale 0.5, a 64-wide file gives a 32 x 57 cell, and
        // all 1824 of its pixels must be white.
        const int width = static_cast<int>(fullWidth * draw.scale);
        const int height = static_cast<int>(114 * draw.scale);
        if (present) {
            int white = 0;
            for (int y = draw.y; y < draw.y + height; ++y) {
                for (int x = draw.x; x < draw.x + width; ++x) white += at(shot, x, y) == kWhite;
            }
            EXPECT_EQ(white, width * height) << "every pixel of the glyph's cell";
            // Checking one pixel to the left and one just below catches a glyph drawn larger than
            // its cell.
            EXPECT_NE(at(shot, draw.x - 1, draw.y + height / 2), kWhite) << "left of the glyph";
            EXPECT_NE(at(shot, draw.x + width / 2, draw.y + height), kWhite) << "below the glyph";
        } else {
            EXPECT_EQ(at(shot, draw.x + 1, draw.y + 1), kRed);
            EXPECT_EQ(at(shot, draw.x + width - 2, draw.y + height - 2), kRed);
            // Red near two opposite corners, but not just past the right edge and not at the
            // centre, means an outline exactly the size of the cell.
            EXPECT_NE(at(shot, draw.x + width, draw.y + height / 2), kRed) << "the box is too wide";
            EXPECT_NE(at(shot, draw.x + width / 2, draw.y + height / 2), kRed) << "the box is filled";
        }
    }
    // The note goes to standard error and counts only the files that could not be shown.
    EXPECT_NE(result.err.find("note: 2 of the 4 glyph image files drawn could not be shown"),
              std::string::npos)
        << result.err;
}

TEST_F(ScreenshotRun, LeavesTheTraceAsItIsWithout) {
    auto scenario = match(R"({"frames": 1})");
    auto with = run(scenario, {"--screenshot", utf8(scratch / "shot.png")});
    auto without = run(scenario, {});
    ASSERT_EQ(with.status, 0) << with.err;
    ASSERT_EQ(without.status, 0) << without.err;
    EXPECT_EQ(with.out, without.out);
    EXPECT_TRUE(fs::exists(scratch / "shot.png"));
}

// The picture is of the last frame, as the screen showed it: after the scoreboard closes,
// no names.
TEST_F(ScreenshotRun, ShowsTheLastFrameEvenWhenItDrawsNoGlyph) {
    auto result = run(match(R"({"fire": ")" + kClose + R"("}, {"frames": 1})"),
                      {"--trace", utf8(scratch / "trace.jsonl"), "--screenshot", utf8(scratch / "shot.png")});
    ASSERT_EQ(result.status, 0) << result.err;
    auto shot = picture();
    // Counts pixels that are white or red: any count above zero means a glyph or a box was still
    // drawn after the scoreboard closed.
    int marked = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) marked += at(shot, x, y) == kWhite || at(shot, x, y) == kRed;
    }
    EXPECT_EQ(marked, 0);
    EXPECT_EQ(result.err, "");
}

// Glyph images far larger than any glyph share the budget for decoded images (256 MiB):
// four of 4096 x 4096 fill it, the fifth is a red box, and the note says why.
TEST_F(ScreenshotRun, ImagesPastTheDecodedBudgetAreRedBoxesAndTheNoteSaysSo) {
    const auto glyphs = scratch / "data" / "assets" / "png";
    // Each copy decodes to 4096 * 4096 * 4 = 67108864 bytes, 64 MiB, so four of them use all 256
    // MiB and leave 0 for the fifth.
    constexpr int kSide = 4096;
    pngfile::RgbaImage huge{kSide, kSide,
                            std::vector<std::uint8_t>(static_cast<std::size_t>(kSide) * kSide * 4, 255)};
    pngfile::PngWriter().write(huge, glyphs / "65.png");
    for (const char* copy : {"66.png", "67.png", "68.png", "69.png"})
        fs::copy_file(glyphs / "65.png", glyphs / copy);

    // The single name ABCDE draws the five files in order, so 69.png is the last draw and the one
    // skipped.
    auto result = run(R"({"screen": [1600, 400],
  "players": [{"id": "p-1", "name": "ABCDE", "team": 0, "score": 5}],
  "steps": ["load", {"fire": ")" +
                          kTeamChanged + R"("}, {"fire": ")" + kOpen + R"("}, {"frames": 1}]})",
                      {"--trace", utf8(scratch / "trace.jsonl"), "--screenshot", utf8(scratch / "shot.png")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err,
              "veltrona-host: note: 1 of the 5 glyph image files drawn could not be shown and "
              "appear as red boxes (1 of them skipped over the 256 MiB budget for decoded images); "
              "the first is " +
                  utf8(glyphs / "69.png") +
                  ": skipped over the budget for decoded images: too large decoded (67108864 bytes; "
                  "at most 0)\n");
    auto draws = lastFrameDraws(fileText(scratch / "trace.jsonl"));
    ASSERT_EQ(draws.size(), 5u);
    // Guards the position used below, so that the red box checked is the one for the skipped file.
    ASSERT_EQ(draws.back().image, "assets/png/69.png");
    auto shot = picture();
    EXPECT_EQ(at(shot, draws.back().x + 1, draws.back().y + 1), kRed);
}

// One scenario or target the host must refuse before running anything, with the exact message
// expected.
struct RefusalCase {
    std::string label;
    std::string scenario;
    // Written with forward slashes; make_preferred turns them into the platform's separator before
    // use.
    std::string screenshot;  // below the case's folder
    // After "veltrona-host: "; {scenario}, {target} and {target's folder} stand for the paths.
    std::string message;

    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.label; }
};

// Inheriting the fixture gives each refusal case the same glyph files and settings as a normal
// run, so only the case's own fault can cause the refusal.
class ScreenshotRefusal : public ScreenshotRun, public testing::WithParamInterface<RefusalCase> {};

// A refusal must come with status 2, exactly one line on standard error, no trace file and no file
// at the target.
TEST_P(ScreenshotRefusal, BeforeAnythingRunsWithOneLineAndStatus2) {
    const auto& c = GetParam();
    auto target = scratch / fs::path(c.screenshot).make_preferred();
    auto result = run(c.scenario, {"--trace", utf8(scratch / "trace.jsonl"), "--screenshot", utf8(target)});
    auto expected = "veltrona-host: " + c.message + "\n";
    // Order is not an issue here, since "{target}" does not occur inside "{target's folder}".
    for (auto [token, value] :
         {std::pair<std::string, std::string>{"{scenario}", utf8(scratch / "match.json")},
          {"{target}", utf8(target)},
          {"{target's folder}", utf8(target.parent_path())}}) {
        for (auto at = expected.find(token); at != std::string::npos; at = expected.find(token)) {
            expected.replace(at, token.size(), value);
        }
    }
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, expected);
    EXPECT_FALSE(fs::exists(scratch / "trace.jsonl"))
        << "nothing may run before the input is known to be good";
    // In the a_folder case the target is the existing data folder, which is not a regular file, so
    // this holds there too.
    EXPECT_FALSE(fs::is_regular_file(target));
}

// Loads without ever drawing a frame.
const std::string kLoadOnly = R"({"steps": ["load"]})";

// A frame count of 0 counts as drawing no frame. The screen size that matters is the one at the
// last frame, even when an earlier frame had a valid size. The a_folder target is the data folder
// the fixture creates.
INSTANTIATE_TEST_SUITE_P(
    Table, ScreenshotRefusal,
    testing::Values(
        RefusalCase{
            "no_frame", kLoadOnly, "shot.png",
            "{scenario}: --screenshot: the scenario draws no frame, so there is nothing to picture; add "
            "a step {\"frames\": 1} where the picture should be taken"},
        RefusalCase{
            "zero_frames", R"({"steps": [{"frames": 0}]})", "shot.png",
            "{scenario}: --screenshot: the scenario draws no frame, so there is nothing to picture; add "
            "a step {\"frames\": 1} where the picture should be taken"},
        RefusalCase{"no_width_at_the_last_frame", R"({"screen": [0, 1080], "steps": [{"frames": 1}]})",
                    "shot.png",
                    "{scenario}: --screenshot: the screen at the last frame is 0 x 1080; a picture needs at "
                    "least 1 x 1"},
        RefusalCase{"too_large_at_the_last_frame",
                    R"({"steps": [{"frames": 1}, {"screen": [1920, 20000]}, {"frames": 1}]})", "shot.png",
                    "{scenario}: --screenshot: the screen at the last frame is 1920 x 20000; a picture is at "
                    "most 16384 pixels each way"},
        RefusalCase{
            "no_such_folder", R"({"steps": [{"frames": 1}]})", "none/shot.png",
            "{target}: cannot write the screenshot: there is no folder {target's folder}"},
        RefusalCase{"a_folder", R"({"steps": [{"frames": 1}]})", "data",
                    "{target}: is a folder; --screenshot takes the name of the PNG file to write"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.label; });

#if !defined(_WIN32)
// Something other than a regular file where the picture should go: refused before the run,
// and left as it was (a link stays a link, its target untouched).
struct OutputCase {
    std::string label;
    // Creates something other than a regular file at the given path.
    void (*make)(const fs::path& at);
    // The words the host's message uses for that kind of thing.
    std::string kind;

    friend void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.label; }
};

class ScreenshotOutputRefusal : public ScreenshotRun, public testing::WithParamInterface<OutputCase> {};

// symlink_status does not follow links, so comparing it before and after shows that a link stayed
// a link. The unchanged earlier.png shows nothing was written through the link.
TEST_P(ScreenshotOutputRefusal, LeavesItAsItWas) {
    const auto& c = GetParam();
    writeFile(scratch / "earlier.png", "an earlier picture");
    auto target = scratch / "shot.png";
    c.make(target);
    const auto type = fs::symlink_status(target).type();

    auto result = run(match(R"({"frames": 1})"),
                      {"--trace", utf8(scratch / "trace.jsonl"), "--screenshot", utf8(target)});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "veltrona-host: " + utf8(target) + ": is " + c.kind +
                              ", not a regular file; it is left as it is\n");
    EXPECT_FALSE(fs::exists(scratch / "trace.jsonl"));
    EXPECT_EQ(fs::symlink_status(target).type(), type);
    EXPECT_EQ(fileText(scratch / "earlier.png"), "an earlier picture");
}

// The first link is relative, so it points at earlier.png in the scratch folder; the dangling link
// names a path that does not exist. Opening a named pipe for writing blocks until a reader opens
// it, so the refusal has to come before any open.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ScreenshotOutputRefusal,
    testing::Values(
        OutputCase{"link_to_a_picture", [](const fs::path& at) { fs::create_symlink("earlier.png", at); },
                   "a symbolic link"},
        OutputCase{"dangling_link", [](const fs::path& at) { fs::create_symlink("none/shot.png", at); },
                   "a symbolic link"},
        OutputCase{"named_pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
                   "a named pipe"}),
    [](const testing::TestParamInfo<OutputCase>& info) { return info.param.label; });
#endif

}  // namespace
