// One use of a 40-node interface template, made afresh from its JSON and destroyed, against the
// same object taken from a core::ObjectPool and given back (the pool's scene-object form: the
// original is an inactive instance in the scene). Both are whole round trips, because that is
// what a short-lived object costs each time it is shown.

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "bench/BenchEngine.h"
#include "bench/Summary.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/World.h"
#include "src/core/ObjectPool.h"

namespace bench {
namespace {

using nlohmann::json;

constexpr int kRows = 13;  // root + 13 rows of three nodes: 40 nodes

// A score board: a panel of rows, each a button with an icon and a label.
json BoardJson() {
    json rows = json::array();
    for (int i = 0; i < kRows; ++i) {
        const std::string row = "Row" + std::to_string(i);
        rows.push_back({
            {"name", row},
            {"layer", "UI"},
            {"position", {0, 300 - 50 * i, 0}},
            {"components",
             {{{"type", "Widget"}, {"fields", {{"width", 600}, {"height", 48}, {"clickArea", true}}}},
              {{"type", "Button"}, {"fields", {{"tintTarget", {{"ref", row + "/Icon"}, {"component", "Sprite"}}}}}}}},
            {"children",
             {{{"name", "Icon"},
               {"layer", "UI"},
               {"position", {-260, 0, 0}},
               {"components", {{{"type", "Sprite"}, {"fields", {{"width", 40}, {"height", 40}, {"spriteName", "icon_star"}}}}}}},
              {{"name", "Text"},
               {"layer", "UI"},
               {"position", {40, 0, 0}},
               {"components",
                {{{"type", "Label"}, {"fields", {{"width", 480}, {"height", 40}, {"text", "[FFD700]Row " + std::to_string(i) + "[-]"}}}}}}}}},
        });
    }
    return {{"name", "ScoreBoard"},
            {"layer", "UI"},
            {"components", {{{"type", "Panel"}, {"fields", {{"depth", 10}}}}}},
            {"children", rows}};
}

int CountNodes(const engine::GameObject& object) {
    int n = 1;
    for (const engine::GameObject* child : object.GetChildren()) n += CountNodes(*child);
    return n;
}

void BM_TemplateFromJson(benchmark::State& state) {
    BenchEngine eng;
    engine::World& world = eng.GetWorld();
    const engine::Template board("Bench/ScoreBoard", "ScoreBoard.prefab.json", BoardJson());
    engine::GameObject* holder = world.CreateObject("Holder");
    for (auto _ : state) {
        engine::GameObject* object = engine::Instantiate(board, holder);
        world.Destroy(object);
        world.RunDestruction();
    }
}

void BM_TemplateFromPool(benchmark::State& state) {
    BenchEngine eng;
    engine::World& world = eng.GetWorld();
    const engine::Template board("Bench/ScoreBoard", "ScoreBoard.prefab.json", BoardJson());
    engine::GameObject* holder = world.CreateObject("Holder");
    engine::GameObject* original = engine::Instantiate(board, holder);
    original->SetActive(false);
    if (CountNodes(*original) != 40) return state.SkipWithError("the board template is not 40 nodes");

    core::ObjectPool pool;
    const engine::Vec3 position{0, 0, 0};
    const engine::Quat rotation = engine::Quat::Identity();
    pool.Release(pool.Spawn(holder, original, position, rotation));  // the one clone, made before timing
    for (auto _ : state) pool.Release(pool.Spawn(holder, original, position, rotation));
}

}  // namespace

BENCHMARK(BM_TemplateFromJson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TemplateFromPool)->Unit(benchmark::kMicrosecond);
LS_BENCH_PAIR("40-node template, one use", "instantiate from JSON + destroy", BM_TemplateFromJson,
              "pool spawn + release", BM_TemplateFromPool);

}  // namespace bench
