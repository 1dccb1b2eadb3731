// The sample configuration tables of resources/Datas loaded by the game's loader (every table,
// then a new player's archive from its default sections) against parsing the same texts with
// nlohmann::json alone. Both start from texts already read once, so neither pays for the disk.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchEngine.h"
#include "bench/Summary.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "src/core/GameHelper.h"
#include "src/data/DataArchiveLoader.h"

namespace bench {
namespace {

// Every text under Datas/: the tables and the default archive sections the loader reads.
std::vector<const engine::TextAsset*> DataTexts(engine::Resources& resources) {
    std::vector<const engine::TextAsset*> texts;
    for (const std::string& name : resources.List(engine::AssetKind::Text, "Datas"))
        if (const engine::TextAsset* text = resources.Load<engine::TextAsset>(name)) texts.push_back(text);
    return texts;
}

void BM_TablesGameLoader(benchmark::State& state) {
    BenchEngine eng;
    DataTexts(eng.Get().GetResources());  // read once, as for the plain parse
    core::GameHelper::ResetForTests();
    data::DataArchiveLoader& loader = core::GameHelper::Instance().DataArchiveLoader();
    for (auto _ : state) {
        if (!loader.LoadGameData()) {
            state.SkipWithError("the game's loader refused the sample tables");
            break;
        }
    }
    core::GameHelper::ResetForTests();
}

void BM_TablesJsonAlone(benchmark::State& state) {
    BenchEngine eng;
    const std::vector<const engine::TextAsset*> texts = DataTexts(eng.Get().GetResources());
    for (auto _ : state) {
        for (const engine::TextAsset* text : texts) {
            nlohmann::json document = nlohmann::json::parse(text->Text());
            benchmark::DoNotOptimize(document);
        }
    }
}

}  // namespace

BENCHMARK(BM_TablesGameLoader)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TablesJsonAlone)->Unit(benchmark::kMicrosecond);
LS_BENCH_PAIR("sample configuration tables (resources/Datas)", "game loader (LoadGameData)", BM_TablesGameLoader,
              "nlohmann::json::parse alone", BM_TablesJsonAlone);

}  // namespace bench
