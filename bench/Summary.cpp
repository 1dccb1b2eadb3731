/*
 * Collects summary lines that benchmark files register during static initialisation, runs the
 * chosen benchmarks, then prints one closing table. The registration functions append to one
 * shared list that refers to benchmarks by function name. While the library runs, a reporter
 * forwards its output to the usual display and keeps a result under that same name, which is how
 * the table finds it afterwards. Lines have to be registered before the table is printed.
 */
#include "bench/Summary.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <vector>

namespace bench {
namespace {

// The kind follows from the empty strings: a set counter makes a counter line, otherwise an empty
// second makes a single figure, otherwise it is a pair. first and second are keys into the
// reporter's results.
struct Line {
    std::string label;
    std::string firstName;
    std::string first;
    std::string secondName;
    std::string second;   // empty for a single figure or a counter
    std::string counter;  // the counter shown, for a counter line
};

// Built on the first call, because registering statics in other source files may be initialised
// before anything here. The language does not fix their order between files, so the order of the
// lines is not fixed either.
std::vector<Line>& Lines() {
    static std::vector<Line> lines;
    return lines;
}

// What the summary keeps of one benchmark function's run.
struct Result {
    double seconds = 0;  // real time per iteration
    std::map<std::string, double> counters;
    bool median = false;  // from the median of repetitions
};

// Passes everything to the display reporter the command line asks for, keeping each
// benchmark's real time per iteration in seconds and its counters. With repetitions the
// median aggregate wins over the single runs, whatever order they are reported in.
class SummaryReporter : public benchmark::BenchmarkReporter {
public:
    // The library owns the display reporter.
    SummaryReporter() : display_(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A failed run stores nothing, so its lines drop out unless another run of the
            // function succeeded.
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate;
            if (median && run.aggregate_name != "median") continue;
            // The key leaves out arguments, so runs of one function with different arguments share
            // an entry and the last one kept stands.
            Result& kept = results_[run.run_name.function_name];
            if (kept.median && !median) continue;
            // The adjusted time is in the run's own unit and the multiplier is units per second: 5
            // ms gives 5 / 1000 = 0.005 s.
            kept.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            kept.median = median;
            // An overwriting run must not inherit counters that only the earlier one had.
            kept.counters.clear();
            for (const auto& [name, counter] : run.counters) kept.counters[name] = counter.value;
        }
        display_->ReportRuns(runs);
    }
    void Finalize() override { display_->Finalize(); }

    const Result* Find(const std::string& name) const {
        const auto it = results_.find(name);
        return it == results_.end() ? nullptr : &it->second;
    }
    std::optional<double> Seconds(const std::string& name) const {
        const Result* r = Find(name);
        if (r == nullptr) return std::nullopt;
        return r->seconds;
    }
    std::optional<double> Counter(const std::string& name, const std::string& counter) const {
        const Result* r = Find(name);
        if (r == nullptr) return std::nullopt;
        const auto it = r->counters.find(counter);
        if (it == r->counters.end()) return std::nullopt;
        return it->second;
    }

private:
    benchmark::BenchmarkReporter* display_;
    std::map<std::string, Result> results_;
};

std::string TimeText(double seconds) {
    struct Unit {
        double scale;
        const char* name;
    };
    constexpr Unit kUnits[] = {{1, "s"}, {1e-3, "ms"}, {1e-6, "us"}, {1e-9, "ns"}};
    for (const Unit& u : kUnits) {
        if (seconds < u.scale && u.scale > 1e-9) continue;
        const double value = seconds / u.scale;
        char text[32];
        std::snprintf(text, sizeof text, "%.*f %s", value >= 100 ? 0 : value >= 10 ? 1 : 2, value, u.name);
        return text;
    }
    return {};
}

// A label longer than the column keeps one space before its value.
std::string Padded(std::string text, std::size_t width) {
    text.append(text.size() < width ? width - text.size() : 1, ' ');
    return text;
}

// Three significant digits, without an exponent for the figures the summary shows.
std::string CounterText(double value) {
    char text[32];
    const double size = value < 0 ? -value : value;
    // From 1000 up, %.3g would switch to an exponent (1234 gives 1.23e+03), while %.0f prints
    // 1234.
    if (size >= 100 || size == 0)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}

// Values start at this column: the indent is taken off the padding, so 2 + 48 and 4 + 46 line up.
constexpr std::size_t kValueColumn = 50;

void PrintSummary(const SummaryReporter& reporter, std::ostream& out) {
    out << "\nSummary (real time per iteration, the median of repetitions where asked; a ratio is the first time "
           "over the second)\n";
    for (const Line& line : Lines()) {
        if (!line.counter.empty()) {
            const std::optional<double> value = reporter.Counter(line.first, line.counter);
            if (!value) continue;
            out << "  " << Padded(line.label, kValueColumn - 2) << CounterText(*value) << "\n";
            continue;
        }
        const std::optional<double> first = reporter.Seconds(line.first);
        if (!first) continue;
        if (line.second.empty()) {
            out << "  " << Padded(line.label, kValueColumn - 2) << TimeText(*first) << "\n";
            continue;
        }
        const std::optional<double> second = reporter.Seconds(line.second);
        if (!second) continue;
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, "%.2fx", *first / *second);
        out << "  " << line.label << "\n"
            << "    " << Padded(line.firstName, kValueColumn - 4) << TimeText(*first) << "\n"
            << "    " << Padded(line.secondName, kValueColumn - 4) << TimeText(*second) << "\n"
            << "    " << Padded("ratio", kValueColumn - 4) << ratio << "\n";
    }
}

}  // namespace

bool AddFigure(std::string label, std::string benchmark) {
    Lines().push_back({std::move(label), {}, std::move(benchmark), {}, {}, {}});
    return true;
}

bool AddCounter(std::string label, std::string benchmark, std::string counter) {
    Lines().push_back({std::move(label), {}, std::move(benchmark), {}, {}, std::move(counter)});
    return true;
}

bool AddPair(std::string label, std::string firstName, std::string first, std::string secondName,
             std::string second) {
    Lines().push_back({std::move(label), std::move(firstName), std::move(first), std::move(secondName),
                       std::move(second), {}});
    return true;
}

int RunWithSummary(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken the library's flags out of argv; anything left ends the program
    // with code 1 before a benchmark starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter, std::cout);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
