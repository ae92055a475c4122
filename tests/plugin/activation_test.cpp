/*
 * Checks how the plugin comes on and goes off against a simulated host: load, the "Veltrona"
 * command with its words, the four hooked events, and unload. Each test drives the plugin through
 * the fixture's world, which records every host call in order. The tests then compare those
 * recorded calls, the logged lines and the roster with what is expected. Many tests clear
 * world.calls just before the step under check, so that only that step's calls and lines are
 * compared.
 */
#include "names.h"
#include "plugin_fixture.h"

namespace {

using sim::Op;

// Keeps only each recorded call's op, in call order, so a sequence can be compared without its
// texts and values.
std::vector<Op> opsOf(const std::vector<sim::Call>& calls) {
    std::vector<Op> out;
    for (const auto& call : calls) out.push_back(call.op);
    return out;
}

const sim::ImageTable& imagesOf(const sim::World& world) { return world.images; }

// Adds a view of which events were hooked, and the four events in the order a hooking load is
// expected to hook them.
class Activation : public PluginFixture {
protected:
    // Holds the text of every HookEvent call still recorded, so a world.calls.clear() limits it to
    // what came after.
    std::vector<std::string> hooked() const { return texts(Op::HookEvent); }

    const std::vector<std::string> allEvents = {veltrona::kEventOpenScoreboard,
                                                veltrona::kEventCloseScoreboard, veltrona::kEventTeamChanged,
                                                veltrona::kEventMatchEnded};
};

TEST_F(Activation, LoadRegistersAndRunsTheCommandThenHooksOnline) {
    plugin.onLoad();
    // The two leading calls are checked by index, so fewer than two must stop the test rather than
    // read past the end.
    ASSERT_GE(world.calls.size(), 2u);
    EXPECT_EQ(world.calls[0].op, Op::registerNotifier);
    EXPECT_EQ(world.calls[0].text, "Veltrona");
    EXPECT_EQ(world.calls[0].extra, "test");
    EXPECT_EQ(world.calls[0].value, 0);
    EXPECT_EQ(world.calls[1].op, Op::executeCommand);
    EXPECT_EQ(world.calls[1].text, "Veltrona");
    EXPECT_TRUE(world.calls[1].flag);
    EXPECT_EQ(hooked(), allEvents);
}

TEST_F(Activation, OfflineLoadHooksNothingUntilTheCommandRunsOnline) {
    world.online = false;
    plugin.onLoad();
    EXPECT_TRUE(hooked().empty());
    // Nothing is hooked yet, so firing the event reaches no handler and reports false.
    EXPECT_FALSE(world.fire(veltrona::kEventOpenScoreboard));

    world.online = true;
    // Clearing the calls makes hooked() show only what the online command hooked, not leftovers
    // from the offline load.
    world.calls.clear();
    EXPECT_TRUE(world.runCommand("Veltrona"));
    EXPECT_EQ(hooked(), allEvents);
    EXPECT_TRUE(world.fire(veltrona::kEventOpenScoreboard));
    EXPECT_EQ(world.drawables.size(), 1u);
}

TEST_F(Activation, SeveralWordsDoWhatTheLastOfEachKindSays) {
    plugin.onLoad();
    // Running "fixed" once first puts the plugin in the same state both later runs start from;
    // otherwise the first comparison run would also log or redraw a change.
    world.runCommand("Veltrona fixed");
    world.calls.clear();
    world.runCommand("Veltrona fixed");
    auto plain = world.calls;
    world.calls.clear();
    world.runCommand("Veltrona scaled glyphs fixed");
    // Equal calls mean the earlier "scaled" and "glyphs" words had no effect of their own: the
    // last layout word, "fixed", decides, and the result matches the single-word command.
    EXPECT_EQ(world.calls, plain);
}

// --- The layout word ----------------------------------------------------------------------

struct LayoutWordCase {
    // Used both as the case's printed name and as its generated test name.
    const char* label;
    std::vector<std::string> lines;  // run in order after an online load
    // Set only after the load, so the load itself always runs online and hooks the events.
    bool online;
    layout::Choice expected;
    // Every line expected in the log from the commands alone, in order.
    std::vector<std::string> logs;

    friend void PrintTo(const LayoutWordCase& c, std::ostream* os) { *os << c.label; }
};

class LayoutWord : public Activation, public testing::WithParamInterface<LayoutWordCase> {};

TEST_P(LayoutWord, ChoosesTheLayoutAndSaysWhatHappened) {
    const auto& c = GetParam();
    plugin.onLoad();
    world.online = c.online;
    // Drops the load's own calls, so logLines() and hooked() cover only the case's command lines.
    world.calls.clear();
    for (const auto& line : c.lines) world.runCommand(line);
    EXPECT_EQ(plugin.overlay().layoutChoice, c.expected);
    EXPECT_EQ(logLines(), c.logs);
    // The load hooked the four events already; no command hooks them again.
    EXPECT_TRUE(hooked().empty());
}

const std::string kUnknownWide =
    R"(Veltrona: unknown option "wide"; use "Veltrona scaled", "Veltrona fixed", "Veltrona text", )"
    R"("Veltrona glyphs" or "Veltrona allglyphs"; nothing changed)";
const std::string kOnScaled = "Veltrona: on, scaled layout";
const std::string kOnFixed = "Veltrona: on, fixed layout";
const std::string kNotOnline = "Veltrona: not in an online match; type Veltrona again in one";
using layout::Choice;

// For example, "words_in_order" runs "Veltrona fixed scaled fixed" and expects fixed with one log
// line, while "unknown_after_known" expects the layout to stay scaled although "fixed" came before
// the unknown word.
INSTANTIATE_TEST_SUITE_P(
    Words, LayoutWord,
    testing::Values(
        LayoutWordCase{"scaled", {"Veltrona scaled"}, true, Choice::scaled, {kOnScaled}},
        LayoutWordCase{"fixed", {"Veltrona fixed"}, true, Choice::fixed, {kOnFixed}},
        LayoutWordCase{"back_to_scaled",
                       {"Veltrona fixed", "Veltrona scaled"},
                       true,
                       Choice::scaled,
                       {kOnFixed, kOnScaled}},
        LayoutWordCase{"alone_keeps_the_choice",
                       {"Veltrona fixed", "Veltrona"},
                       true,
                       Choice::fixed,
                       {kOnFixed, kOnFixed}},
        LayoutWordCase{"kept_offline",
                       {"Veltrona fixed"},
                       false,
                       Choice::fixed,
                       {"Veltrona: fixed layout kept; not in an online match; type Veltrona again in one"}},
        LayoutWordCase{"alone_offline", {"Veltrona"}, false, Choice::scaled, {kNotOnline}},
        LayoutWordCase{
            "words_in_order", {"Veltrona fixed scaled fixed"}, true, Choice::fixed, {kOnFixed}},
        LayoutWordCase{"glyphs_word_offline",
                       {"Veltrona glyphs"},
                       false,
                       Choice::scaled,
                       {"Veltrona: scaled layout, names from glyph files kept; not in an online match; type "
                        "Veltrona again in one"}},
        // One word the command does not know refuses them all.
        LayoutWordCase{"unknown_after_known", {"Veltrona fixed wide"}, true, Choice::scaled, {kUnknownWide}},
        // A refused word leaves everything as it was, the activation included.
        LayoutWordCase{"unknown_word_changes_nothing",
                       {"Veltrona fixed", "Veltrona wide"},
                       true,
                       Choice::fixed,
                       {kOnFixed, kUnknownWide}},
        LayoutWordCase{"unknown_word_offline", {"Veltrona wide"}, false, Choice::scaled, {kUnknownWide}},
        LayoutWordCase{"any_case",
                       {"Veltrona FIXED", "Veltrona Scaled"},
                       true,
                       Choice::scaled,
                       {kOnFixed, kOnScaled}},
        LayoutWordCase{"control_characters_escaped",
                       {"Veltrona \x1b[2J"},
                       true,
                       Choice::scaled,
                       {R"(Veltrona: unknown option "\x1b[2J"; use "Veltrona scaled", "Veltrona fixed", )"
                        R"("Veltrona text", "Veltrona glyphs" or "Veltrona allglyphs"; nothing changed)"}}),
    [](const auto& info) { return info.param.label; });

// A host that adds a handler per call would run every handler twice after a second command.
TEST_F(Activation, EachEventIsHookedOncePerLoad) {
    plugin.onLoad();
    world.runCommand("Veltrona");
    world.runCommand("Veltrona scaled");
    EXPECT_EQ(hooked(), allEvents);
    plugin.onUnload();
    // world.calls is never cleared here, so the second load's four hooks follow the first load's
    // four: eight in all, and none from the two commands.
    plugin.onLoad();
    EXPECT_EQ(hooked(), (std::vector<std::string>{allEvents[0], allEvents[1], allEvents[2], allEvents[3],
                                                  allEvents[0], allEvents[1], allEvents[2], allEvents[3]}));
}

// A match that ends under an open scoreboard gets no closing: the end closes the overlay
// itself, and keeps the roster and the glyphs for the next game.
TEST_F(Activation, MatchEndLogsEndClosesTheOverlayAndKeepsTheRoster) {
    plugin.onLoad();
    // A name of two characters, so the kept roster entry is expected to hold exactly two glyphs.
    world.players = {human("a", "A\xe3\x81\x82", 0)};
    world.fire(veltrona::kEventTeamChanged);
    world.fire(veltrona::kEventOpenScoreboard);
    world.calls.clear();
    world.fire(veltrona::kEventMatchEnded);
    // Fired twice to show that a second end, with the overlay already closed, still logs and
    // unregisters once more.
    world.fire(veltrona::kEventMatchEnded);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"End", "End"}));
    EXPECT_EQ(ops(), (std::vector<Op>{Op::log, Op::UnregisterDrawables, Op::log, Op::UnregisterDrawables}));
    EXPECT_TRUE(world.drawables.empty());
    EXPECT_TRUE(plugin.overlay().scoreboardClosed);
    EXPECT_EQ(rosterKeys(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(glyphsOf(plugin.roster(), "a").size(), 2u);
}

TEST_F(Activation, UnloadUnhooksAllFourAndTakesBackTheDrawable) {
    // The same fixture runs both passes, offline first; the second pass loads again after the
    // first pass's unload.
    for (bool online : {false, true}) {
        SCOPED_TRACE(online ? "hooked" : "never hooked");
        world.online = online;
        plugin.onLoad();
        // Opening the scoreboard adds a drawable, so this pass also checks that unload takes a
        // live one back.
        if (online) world.fire(veltrona::kEventOpenScoreboard);
        world.calls.clear();
        plugin.onUnload();
        EXPECT_EQ(texts(Op::UnhookEvent), allEvents);
        EXPECT_EQ(ops().back(), Op::UnregisterDrawables);
        EXPECT_TRUE(world.hooks.empty());
        EXPECT_TRUE(world.drawables.empty());
    }
}

// --- Switched on mid-match --------------------------------------------------------------

// Hooking in an online game takes the players as they are, right after "Veltrona: on" and the
// glyph folder's check, so an opening draws them without waiting for a team change.
TEST_F(Activation, SwitchedOnMidMatchBuildsTheRosterAtOnce) {
    // Given out of order, team one first, so the sorted roster below shows the ordering is the
    // plugin's own.
    world.players = {human("b", "B", 1), human("a", "A", 0)};
    plugin.onLoad();
    EXPECT_EQ(rosterKeys(), (std::vector<std::string>{"a", "b"}));  // ordered, team zero first
    EXPECT_EQ(plugin.roster().teamZeroRowCount, 1);
    auto calls = opsOf(world.calls);
    // The first six calls are the notifier registration, the command and the four event hooks, as
    // in the load test above.
    std::vector<Op> afterHooks(calls.begin() + 6, calls.end());
    // After the "on" line come one image wrapper per player, then one missing-glyph line per
    // player, for B first and then A.
    EXPECT_EQ(afterHooks,
              (std::vector<Op>{Op::log, Op::ImageWrapper, Op::ImageWrapper, Op::log, Op::log}));
    EXPECT_EQ(logLines(), (std::vector<std::string>{kOnScaled,
                                                    R"(Veltrona: no glyph image for B (66.png) in "B")",
                                                    R"(Veltrona: no glyph image for A (65.png) in "A")"}));
}

TEST_F(Activation, OfflineCommandSaysSoAndBuildsNothing) {
    world.online = false;
    world.players = {human("a", "A", 0)};
    plugin.onLoad();
    EXPECT_EQ(logLines(), (std::vector<std::string>{kNotOnline}));
    EXPECT_TRUE(rosterKeys().empty());
    // No image was wrapped, so the offline command never reached any glyph loading.
    EXPECT_TRUE(imagesOf(world).empty());
}

}  // namespace
