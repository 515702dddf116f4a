// How long BuildStyleBlock takes for the start record and for a record with
// every field set, beside a plain copy of a string as long as the larger
// block, and the ratio of the two.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "style/style_block.h"
#include "tests/support/sample_records.h"

namespace {

using tavisko::BuildStyleBlock;
using tavisko::LayoutMode;
using tavisko::StyleSettings;

void BM_StartRecord(benchmark::State& state) {
    const StyleSettings settings;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildStyleBlock(settings, LayoutMode::Compact, false));
    }
}
BENCHMARK(BM_StartRecord);

void BM_EveryFieldSet(benchmark::State& state) {
    const StyleSettings settings = tavisko::testing::EveryFieldSet();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string block = BuildStyleBlock(settings, LayoutMode::Expanded, true);
        bytes = block.size();
        benchmark::DoNotOptimize(block);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EveryFieldSet);

// The floor: copying a string of the same length as the fully-set block.
void BM_CopyBaseline(benchmark::State& state) {
    const std::string source(
        BuildStyleBlock(tavisko::testing::EveryFieldSet(), LayoutMode::Expanded, true).size(), 'x');
    for (auto _ : state) {
        std::string copy = source;
        benchmark::DoNotOptimize(copy);
    }
    state.counters["bytes"] = static_cast<double>(source.size());
}
BENCHMARK(BM_CopyBaseline);

// Prints the usual table and keeps each benchmark's time per iteration.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.repetitions <= 1) {
                nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& ns = reporter.nanoseconds;
    if (ns.count("BM_EveryFieldSet") && ns.count("BM_CopyBaseline") && ns.count("BM_StartRecord")) {
        const double full = ns.at("BM_EveryFieldSet");
        const double copy = ns.at("BM_CopyBaseline");
        std::printf("\nstart record:     %8.1f ns\n", ns.at("BM_StartRecord"));
        std::printf("every field set:  %8.1f ns (goal: under 2000 ns)\n", full);
        std::printf("copy baseline:    %8.1f ns\n", copy);
        std::printf("ratio every field set / copy baseline: %.1f\n", full / copy);
    }
    return 0;
}
