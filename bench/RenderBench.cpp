// One drawn battle frame in the desktop window at 1280x720: the first level (81101) from its
// real templates, its chapter scene and thirty live roles, with the battle's own interface, at
// each graphics quality (the benchmark's argument, as the options set it). Without a display
// the benchmark starts its own virtual one (Xvfb, Mesa's software renderer).
//
// Counters: the world's `draw_calls` and `triangles` and the interface's `ui_draw_calls` and
// `ui_triangles` of the measured frames, `median_ms` of a whole frame, and `cpu_ms`, the median
// processor time of a frame summed over every thread of the process (the software renderer's
// own threads included): on a machine busy with other work the wall time grows with the load,
// the work per frame much less, so compare changes by it there. The world-only run switches the
// interface out (its cameras off, and its layer out of the other cameras' masks), so the
// interface costs the difference of the medians.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "bench/BenchBattle.h"
#include "bench/Summary.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/World.h"
#include "engine/window/DesktopWindow.h"
#include "engine/window/GLRenderer.h"
#include "engine/window/VirtualDisplay.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"

namespace bench {

namespace {

constexpr int kLiveRoles = 30;

// The processor time of every thread of the process so far.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

void RenderBattle(benchmark::State& state, bool withInterface) {
    // One display for the whole run: the window library stays connected to it until exit.
    static engine::window::VirtualDisplay display;
    engine::window::WindowOptions options;
    options.resourcesDir = LONGSHOT_RESOURCES_DIR;
    engine::window::DesktopWindow window(options);
    std::string why;
    if (!display.Ready() || !window.Open(why)) {
        state.SkipWithError(("no window: " + why).c_str());
        return;
    }
    BenchBattle b;
    window.Attach(b.eng.Get());
    if (!b.Enter()) {
        state.SkipWithError("the chapter scene did not load");
        return;
    }
    b.FillTo(kLiveRoles);
    core::GameHelper& helper = core::GameHelper::Instance();
    if (helper.PlayerArchive == nullptr || helper.PlayerArchive->RoleData() == nullptr) {
        state.SkipWithError("no player archive");
        return;
    }
    helper.PlayerArchive->RoleData()->GraphQuality = static_cast<int>(state.range(0));
    helper.RaiseSettingsChanged();
    if (!withInterface) {
        // The interface's cameras off, and the interface out of every other camera's mask: a
        // widget is drawn by the deepest enabled camera that sees its layer, so the battle
        // camera, which sees every layer, would otherwise draw the interface in its place.
        const int ui = engine::Layers::NameToLayer("UI");
        for (engine::Camera* camera : b.eng.GetWorld().FindAll<engine::Camera>()) {
            if (camera->cullingMask == engine::LayerMask::Of(ui)) camera->SetEnabled(false);
            else camera->cullingMask = camera->cullingMask & engine::LayerMask::AllExcept(ui);
        }
    }
    b.eng.Get().Step(BenchBattle::kFrame);
    state.counters["live_roles"] = b.LiveRoles();
    std::vector<double> times;
    std::vector<double> work;
    for (auto _ : state) {
        const double cpu = ProcessCpuMs();
        const auto start = std::chrono::steady_clock::now();
        window.Present();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        work.push_back(ProcessCpuMs() - cpu);
    }
    const engine::window::RenderStats& stats = window.Stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["ui_draw_calls"] = stats.uiDrawCalls;
    state.counters["ui_triangles"] = stats.uiTriangles;
    state.counters["median_ms"] = Median(times);
    state.counters["cpu_ms"] = Median(work);
    window.Detach();
}

void BM_RenderBattleFrame(benchmark::State& state) { RenderBattle(state, true); }
void BM_RenderBattleWorld(benchmark::State& state) { RenderBattle(state, false); }

}  // namespace

BENCHMARK(BM_RenderBattleFrame)->DenseRange(0, 2)->ArgName("quality")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderBattleWorld)->DenseRange(0, 2)->ArgName("quality")->Unit(benchmark::kMillisecond)->UseRealTime();
LS_BENCH_FIGURE("render 81101 frame 1280x720, 30 roles (the last quality run)", BM_RenderBattleFrame);

}  // namespace bench
