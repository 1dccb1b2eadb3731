// The battle's cost on the sample content: one frame of the first level's chapter with thirty
// live roles, the whole level run headless at fixed 1/60 s frames, and loading the chapter scene
// with its level object against parsing the same JSON bytes alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchBattle.h"
#include "bench/Summary.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "src/data/LevelData.h"

namespace bench {
namespace {

constexpr float kFrame = BenchBattle::kFrame;
constexpr int kLiveRoles = 30;

using Battle = BenchBattle;

std::string ReadFile(const std::string& relative) {
    std::ifstream in(std::string(LONGSHOT_RESOURCES_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void BM_BattleFrame30Roles(benchmark::State& state) {
    Battle b;
    if (!b.Enter()) {
        state.SkipWithError("the chapter scene did not load");
        return;
    }
    b.FillTo(kLiveRoles);
    b.eng.Get().Step(kFrame);
    state.counters["live_roles"] = b.LiveRoles();
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        b.eng.Get().Step(kFrame);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (times.empty()) return;
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
    const double median = times[times.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["budget_share"] = median / (1000.0 / 60.0);
}

// The level from its first frame for its whole time (or until it ends), no input: the figure is
// simulated seconds over wall seconds.
void BM_LevelHeadless(benchmark::State& state) {
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        Battle b;
        if (!b.Enter()) {
            state.SkipWithError("the chapter scene did not load");
            return;
        }
        const int frames = static_cast<int>(static_cast<float>(b.level->Time) / kFrame);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) b.eng.Get().Step(kFrame);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += frames * static_cast<double>(kFrame);
    }
    state.counters["x_real_time"] = wall > 0.0 ? simulated / wall : 0.0;
}

void BM_LoadChapterScene(benchmark::State& state) {
    Battle b;
    if (b.level == nullptr) {
        state.SkipWithError("no level row");
        return;
    }
    for (auto _ : state) {
        if (!b.eng.Get().GetScenes().LoadNow(b.level->ChapterPrefab)) {
            state.SkipWithError("the chapter scene did not load");
            return;
        }
        b.eng.Get().Step(kFrame);  // the loader's start makes the level object
    }
}

void BM_ParseChapterJson(benchmark::State& state) {
    const std::string scene = ReadFile("Scenes/Chapter1.scene.json");
    const std::string level = ReadFile("Levels/Level_81101.prefab.json");
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(scene));
        benchmark::DoNotOptimize(nlohmann::json::parse(level));
    }
}

}  // namespace

BENCHMARK(BM_BattleFrame30Roles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadChapterScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseChapterJson)->Unit(benchmark::kMillisecond);
LS_BENCH_FIGURE("battle frame, 30 live roles (budget 16.7 ms)", BM_BattleFrame30Roles);
LS_BENCH_FIGURE("whole level headless at 1/60 s (see x_real_time)", BM_LevelHeadless);
LS_BENCH_PAIR("chapter scene + level object", "load", BM_LoadChapterScene, "parse JSON only", BM_ParseChapterJson);

}  // namespace bench
