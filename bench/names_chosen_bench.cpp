// The team change of a lobby as the default choice meets it, on the game thread: plain names
// whose glyph files are all there cost what glyph files cost, and start no thread; eight names
// that need text (right to left, a mark typed apart, emoji sequences) start the worker and hand
// it their names. Counters: the worker threads started, and what the process holds more once
// the worker has set every name: malloc's bytes on every thread (FreeType's and HarfBuzz's
// included, which operator new does not see) and resident memory (the mapped fonts' pages).

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Veltrona.h"
#include "glyph_data_folder.h"
#include "glyph_mode_reading.h"
#include "world.h"

namespace {

const std::vector<std::string> kPlainNames = {"たなか", "Zoë",    "Rex",    "さくら", "Mika", "Дмитрий",
                                              "🐱Sora🚀", "张伟",   "김민수", "Ελένη",  "José", "Player7",
                                              "𝓐𝓵𝓮𝔁★",  "ゆうき", "Łukasz", "Ngọc"};

double heapBytes() { return static_cast<double>(mallinfo2().uordblks); }

double residentKilobytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

// Each goes to the text engine, whatever glyph files there are.
const std::vector<std::string> kTextNames = {"علي",    "שלום",        "Jose\u0301",      "राहुल",
                                             "🇯🇵Taro", "👍🏽Kai", "👨\u200D👩\u200D👧", "1\uFE0F\u20E3Ace"};

struct Lobby {
    GlyphDataFolder data{"names-chosen", kPlainNames};
    sim::World world;

    explicit Lobby(bool withTextNames) {
        world.dataFolder = data.path();
        int id = 0;
        auto add = [&](const std::string& name) {
            world.players.push_back(
                sim::Player{"p-" + std::to_string(id), name, static_cast<std::uint8_t>(id % 2), 0, false});
            ++id;
        };
        for (const auto& name : kPlainNames) add(name);
        if (withTextNames) {
            for (const auto& name : kTextNames) add(name);
        }
    }

    std::unique_ptr<Veltrona> plugin() {
        auto made = std::make_unique<Veltrona>();
        made->cvarManager = std::make_shared<CVarManagerWrapper>(world.address());
        made->gameWrapper = std::make_shared<GameWrapper>(world.address());
        return made;
    }
};

void BM_TeamChangeNamesChosen(benchmark::State& state) {
    Lobby lobby(state.range(0) != 0);
    double workers = 0;
    double heap = 0;
    double resident = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto plugin = lobby.plugin();
        lobby.world.calls.clear();
        lobby.world.dropReleasedImages();
        const auto heapBefore = heapBytes();
        const auto residentBefore = residentKilobytes();
        state.ResumeTiming();
        plugin->onTeamChanged("");
        state.PauseTiming();
        workers = plugin->textMode().workerStarted() ? 1 : 0;
        plugin->waitForTextWork();
        lobby.world.calls.clear();
        lobby.world.calls.shrink_to_fit();
        heap = heapBytes() - heapBefore;
        resident = residentKilobytes() - residentBefore;
        plugin.reset();
        state.ResumeTiming();
    }
    state.counters["worker_threads"] = workers;
    state.counters["heap_bytes"] = heap;
    state.counters["resident_KiB"] = resident;
}

// What the choice adds to a team change of plain names whose glyph files are all there: each
// new name is read once for what glyph files would draw wrong.
void BM_ReadPlainNamesForTheChoice(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& name : kPlainNames) benchmark::DoNotOptimize(glyphModeFault(name));
    }
    state.counters["names"] = static_cast<double>(kPlainNames.size());
}

}  // namespace

BENCHMARK(BM_ReadPlainNamesForTheChoice)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TeamChangeNamesChosen)->ArgName("text_names")->Arg(0)->Arg(8)->Unit(benchmark::kMicrosecond);
