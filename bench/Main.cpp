// The benchmark binary: the game's types and a warnings-only log, as a quiet game run has, then
// every chosen benchmark and the summary.

#include <memory>

#include "bench/Summary.h"
#include "engine/Log.h"
#include "src/core/GameTypes.h"

int main(int argc, char** argv) {
    // Info lines would put terminal output into the loader's and the save's figures.
    engine::Log::AddSink(std::make_shared<engine::StderrSink>());
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    core::RegisterGameTypes();
    return bench::RunWithSummary(argc, argv);
}
