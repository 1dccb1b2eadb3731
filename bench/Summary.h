#pragma once
// The summary printed after the benchmarks ran: one line per figure and, for each pair, both
// times and their ratio, so one run answers "how much faster" without a calculator.
//
// Benchmarks name their lines next to their BENCHMARK registrations:
//     LS_BENCH_FIGURE("10,000 ray casts, 200 colliders", BM_RayCasts);
//     LS_BENCH_PAIR("40-node template", "from JSON", BM_Instantiate, "from a pool", BM_PoolSpawn);
//     LS_BENCH_COUNTER("whole level, times real time", BM_LevelHeadless, "x_real_time");
// The ratio of a pair is the first time over the second. A counter line shows the value of one
// of the run's counters. With repetitions every line reads the median run, which one slow run
// does not pull. Lines whose benchmarks did not run (filtered out, or failed) are left out.

#include <string>

namespace bench {

/// Adds a summary line with the time of one benchmark.
bool AddFigure(std::string label, std::string benchmark);
/// Adds a summary line with two benchmarks' times and the ratio first / second.
bool AddPair(std::string label, std::string firstName, std::string first, std::string secondName,
             std::string second);

/// Adds a summary line with the value of one counter of a benchmark's run.
bool AddCounter(std::string label, std::string benchmark, std::string counter);

/// Runs the benchmarks chosen on the command line with the usual console output, then prints
/// the summary. Returns the process exit code.
int RunWithSummary(int argc, char** argv);

}  // namespace bench

#define LS_BENCH_CONCAT2_(a, b) a##b
#define LS_BENCH_CONCAT_(a, b) LS_BENCH_CONCAT2_(a, b)
/// Names a benchmark function's time in the summary.
#define LS_BENCH_FIGURE(label, fn)                                          \
    [[maybe_unused]] static const bool LS_BENCH_CONCAT_(lsBenchLine_, __LINE__) = \
        ((void)&fn, ::bench::AddFigure(label, #fn))
/// Sets two benchmark functions side by side in the summary, with the ratio first / second.
#define LS_BENCH_PAIR(label, firstName, first, secondName, second)          \
    [[maybe_unused]] static const bool LS_BENCH_CONCAT_(lsBenchLine_, __LINE__) = \
        ((void)&first, (void)&second, ::bench::AddPair(label, firstName, #first, secondName, #second))
/// Shows one counter of a benchmark function's run in the summary.
#define LS_BENCH_COUNTER(label, fn, counter)                                \
    [[maybe_unused]] static const bool LS_BENCH_CONCAT_(lsBenchLine_, __LINE__) = \
        ((void)&fn, ::bench::AddCounter(label, #fn, counter))
