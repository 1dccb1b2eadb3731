#include "bench/Summary.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <vector>

namespace bench {
namespace {

struct Line {
    std::string label;
    std::string firstName;
    std::string first;
    std::string secondName;
    std::string second;  // empty for a single figure
};

std::vector<Line>& Lines() {
    static std::vector<Line> lines;
    return lines;
}

// Passes everything to the display reporter the command line asks for, keeping each
// benchmark's real time per iteration in seconds (the mean when repetitions are asked for).
class SummaryReporter : public benchmark::BenchmarkReporter {
public:
    // The library owns the display reporter.
    SummaryReporter() : display_(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean") continue;
            seconds_[run.run_name.function_name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        display_->ReportRuns(runs);
    }
    void Finalize() override { display_->Finalize(); }

    std::optional<double> Seconds(const std::string& name) const {
        const auto it = seconds_.find(name);
        if (it == seconds_.end()) return std::nullopt;
        return it->second;
    }

private:
    benchmark::BenchmarkReporter* display_;
    std::map<std::string, double> seconds_;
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

std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

constexpr std::size_t kValueColumn = 50;

void PrintSummary(const SummaryReporter& reporter, std::ostream& out) {
    out << "\nSummary (real time per iteration; a ratio is the first time over the second)\n";
    for (const Line& line : Lines()) {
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
    Lines().push_back({std::move(label), {}, std::move(benchmark), {}, {}});
    return true;
}

bool AddPair(std::string label, std::string firstName, std::string first, std::string secondName,
             std::string second) {
    Lines().push_back({std::move(label), std::move(firstName), std::move(first), std::move(secondName),
                       std::move(second)});
    return true;
}

int RunWithSummary(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter, std::cout);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
