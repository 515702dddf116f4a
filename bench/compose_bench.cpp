// Time and peak memory of composing the preview page from large templates,
// for each kind of line end, at the worst: after the three head lines the
// template holds nothing but that line end, so it has as many lines as
// bytes (CR LF and CR alone) or one line as long as the template (LF alone,
// which ends no line). Each case runs in a child process of its own, so
// that its peak resident memory is its own.
//
// Usage: compose_bench [MiB ...]   (default: 50 500)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "preview/page_compose.h"
#include "style/style_block.h"

namespace {

struct LineEndKind {
    const char* name;
    std::string_view end;
};

constexpr LineEndKind kKinds[] = {{"CR LF", "\r\n"}, {"LF alone", "\n"}, {"CR alone", "\r"}};

// Processor time of this process so far, in seconds: the machine's other
// work does not count.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

// Builds the template, composes the page once and prints one row.
void RunCase(std::size_t mib, const LineEndKind& kind) {
    const std::size_t size = mib * 1024 * 1024;
    std::string text;
    text.reserve(size);
    text += "<html>\r\n<head>\r\n<title>t</title>\r\n";
    while (text.size() + kind.end.size() <= size) text += kind.end;

    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    const tavisko::ComposedPage page = tavisko::ComposePreviewPage(text, [] {
        return tavisko::BuildStyleBlock(tavisko::StyleSettings(), tavisko::LayoutMode::Compact,
                                        true);
    });
    const double cpu = CpuSeconds() - cpuStart;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;

    const double pageMiB = static_cast<double>(page.text.size()) / (1024.0 * 1024.0);
    const double peak = PeakMiB();
    std::printf("%-9s %9zu %9.1f %9.2f %9.2f %10.1f %10.2f\n", kind.name, mib, pageMiB, cpu,
                wall.count(), peak, peak / pageMiB);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::strtoul(argv[i], nullptr, 10));
    if (sizes.empty()) sizes = {50, 500};

    std::printf("%-9s %9s %9s %9s %9s %10s %10s\n", "line end", "tem MiB", "page MiB", "cpu s",
                "wall s", "peak MiB", "peak/page");
    std::fflush(stdout);
    for (std::size_t mib : sizes) {
        for (const LineEndKind& kind : kKinds) {
            const pid_t child = fork();
            if (child == 0) {
                RunCase(mib, kind);
                std::fflush(stdout);
                _exit(0);
            }
            int status = 0;
            waitpid(child, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                std::fprintf(stderr, "compose_bench: the %s case of %zu MiB failed\n", kind.name,
                             mib);
                return 1;
            }
        }
    }
    return 0;
}
