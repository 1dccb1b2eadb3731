// The battle's cost on the sample content: one frame of the first level's chapter with thirty
// live roles, the whole level run headless at fixed 1/60 s frames, and loading the chapter scene
// with its level object against parsing every JSON file that load reads (the scene, the level,
// each template they reach), once each.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchBattle.h"
#include "bench/Summary.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "src/data/LevelData.h"

namespace bench {
namespace {

constexpr float kFrame = BenchBattle::kFrame;
constexpr int kLiveRoles = 30;

using Battle = BenchBattle;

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

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every template name a document reaches: instances and template fields alike are
// {"template": name}.
void CollectTemplates(const nlohmann::json& j, std::vector<std::string>& names) {
    if (j.is_object()) {
        if (const auto it = j.find("template"); it != j.end() && it->is_string()) names.push_back(it->get<std::string>());
        for (const auto& item : j) CollectTemplates(item, names);
    } else if (j.is_array()) {
        for (const auto& item : j) CollectTemplates(item, names);
    }
}

// The text of every JSON file one chapter load reads: the scene, the level object's template,
// and each template they reach, once each.
std::vector<std::string> FilesOneLoadReads(Battle& b) {
    engine::Resources& resources = b.eng.Get().GetResources();
    const engine::SceneAsset* scene = resources.Load<engine::SceneAsset>("Scenes/" + b.level->ChapterPrefab);
    if (scene == nullptr) return {};
    std::vector<std::string> texts{ReadFile(scene->Path())};
    std::vector<std::string> pending{"Levels/" + b.level->LevelPrefab};
    CollectTemplates(scene->Json(), pending);
    std::set<std::string> seen;
    while (!pending.empty()) {
        const std::string name = pending.back();
        pending.pop_back();
        if (!seen.insert(name).second) continue;
        const auto* t = resources.Load<engine::Template>(name);
        if (t == nullptr) continue;
        texts.push_back(ReadFile(t->Path()));
        CollectTemplates(t->Json(), pending);
    }
    return texts;
}

void BM_ParseChapterJson(benchmark::State& state) {
    Battle b;
    if (b.level == nullptr) {
        state.SkipWithError("no level row");
        return;
    }
    const std::vector<std::string> texts = FilesOneLoadReads(b);
    if (texts.empty()) {
        state.SkipWithError("the chapter scene did not load");
        return;
    }
    std::size_t bytes = 0;
    for (const std::string& text : texts) bytes += text.size();
    for (auto _ : state)
        for (const std::string& text : texts) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.counters["files"] = static_cast<double>(texts.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(BM_BattleFrame30Roles)->Unit(benchmark::kMillisecond);
// One run of the level is one iteration; the summary reads the median of the repetitions.
BENCHMARK(BM_LevelHeadless)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_LoadChapterScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseChapterJson)->Unit(benchmark::kMillisecond);
LS_BENCH_FIGURE("battle frame, 30 live roles (budget 16.7 ms)", BM_BattleFrame30Roles);
LS_BENCH_COUNTER("battle frame, share of the budget (goal <= 0.01)", BM_BattleFrame30Roles, "budget_share");
LS_BENCH_FIGURE("whole level headless at 1/60 s", BM_LevelHeadless);
LS_BENCH_COUNTER("whole level headless, times real time (goal >= 3000)", BM_LevelHeadless, "x_real_time");
LS_BENCH_PAIR("chapter scene + level object (goal <= 2x)", "load", BM_LoadChapterScene,
              "parse every JSON file the load reads", BM_ParseChapterJson);

}  // namespace bench
