// CPU time of BuildStyleBlock for the start record and for a record with
// every field set, in the layouts of the Source command and the one the
// Preview command uses, each beside its floor: the same pieces of text the
// block is made of (the head, each selector, declaration and closing brace,
// each line end, the tail) appended into one string, which is all a
// generator must do once it knows the pieces. Prints the ratio of each case
// to its floor.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "style/style_block.h"
#include "tests/support/sample_records.h"

namespace {

using tavisko::BuildStyleBlock;
using tavisko::LayoutMode;
using tavisko::StyleSettings;

struct Case {
    const char* name;
    StyleSettings (*record)();
    LayoutMode layout;
    bool previewClasses;
};
const Case Cases[] = {
    {"start record, source", [] { return StyleSettings{}; }, LayoutMode::Compact, false},
    {"start record, preview", [] { return StyleSettings{}; }, LayoutMode::Compact, true},
    {"every field, source expanded", tavisko::testing::EveryFieldSet, LayoutMode::Expanded, false},
    {"every field, source compact", tavisko::testing::EveryFieldSet, LayoutMode::Compact, false},
    {"every field, preview", tavisko::testing::EveryFieldSet, LayoutMode::Compact, true},
};

// The block cut into the pieces it is assembled from: a piece ends after a
// selector's "{ ", a declaration's "; " or a closing "}", and each CRLF is a
// piece of its own.
std::vector<std::string> Pieces(std::string_view block) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    auto cut = [&](std::size_t end) {
        if (end > start) pieces.emplace_back(block.substr(start, end - start));
        start = end;
    };
    for (std::size_t i = 0; i < block.size();) {
        if (block.compare(i, 2, "\r\n") == 0) {
            cut(i);
            cut(i += 2);
        } else if (block.compare(i, 2, "{ ") == 0 || block.compare(i, 2, "; ") == 0) {
            cut(i += 2);
        } else if (block[i] == '}') {
            cut(++i);
        } else {
            ++i;
        }
    }
    cut(block.size());
    return pieces;
}

void Build(benchmark::State& state, const Case& c) {
    const StyleSettings settings = c.record();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string block = BuildStyleBlock(settings, c.layout, c.previewClasses);
        bytes = block.size();
        benchmark::DoNotOptimize(block);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void Floor(benchmark::State& state, const Case& c) {
    const std::string block = BuildStyleBlock(c.record(), c.layout, c.previewClasses);
    const std::vector<std::string> pieces = Pieces(block);
    std::string joined;
    for (const std::string& piece : pieces) joined += piece;
    if (joined != block) state.SkipWithError("the pieces do not make the block");
    for (auto _ : state) {
        std::string out;
        for (const std::string& piece : pieces) out += piece;
        benchmark::DoNotOptimize(out);
    }
    state.counters["pieces"] = static_cast<double>(pieces.size());
}

// Prints the usual table and keeps each benchmark's CPU time per iteration.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.repetitions <= 1 && !run.error_occurred) {
                nanoseconds[run.benchmark_name()] = run.GetAdjustedCPUTime();
            }
        }
    }
    std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
    for (const Case& c : Cases) {
        benchmark::RegisterBenchmark((std::string("build/") + c.name).c_str(), Build, c);
        benchmark::RegisterBenchmark((std::string("floor/") + c.name).c_str(), Floor, c);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& ns = reporter.nanoseconds;
    std::printf("\n%-30s %10s %10s %7s\n", "CPU time per block", "build ns", "floor ns", "ratio");
    for (const Case& c : Cases) {
        const auto build = ns.find(std::string("build/") + c.name);
        const auto floor = ns.find(std::string("floor/") + c.name);
        if (build == ns.end() || floor == ns.end()) continue;
        std::printf("%-30s %10.1f %10.1f %6.1fx\n", c.name, build->second, floor->second,
                    build->second / floor->second);
    }
    return 0;
}
