// Start-up, Preview, exit and memory of the program against bare Qt programs
// of our own, measured side by side: every round runs the program, a bare
// window with eight empty tabs, the same window linking the web engine it
// never uses, and a bare web view loading the same page, in turn, then the
// program and the bare web view at once for the Preview round trip taken in
// turn command by command; the table gives min, median and max over all
// rounds and the ratio of the medians.
//
// Each program is started with TAVISKO_BENCH_MARKS=3: it writes its marks
// ("paint", "loaded", "command", "previewed", "close" with the monotonic
// time) to descriptor 3 and takes the commands "preview" and "close" on its
// standard input (ui/bench_marks.h). Times count from just before the
// program is started, on the same clock.
//
// Usage: startup_bench [--platform offscreen|xcb] [--runs N] [--previews N]
//                      [--warmup N] [--settle MS] [--programs DIR] [--map ROWS]
// The programs are looked for beside this one unless --programs says where.
// --map ROWS also prints where the main process's memory lies against the
// bare web view's, by what is mapped (the heap, other anonymous memory,
// shared memory, each file), the ROWS mappings that differ most.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct Options {
    std::string platform = "offscreen";
    int runs = 15;
    int previews = 50;
    int warmup = 5;
    int settleMs = 500;
    int mapRows = 0;
    fs::path programs;
};

long long Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

double Ms(long long ns) {
    return static_cast<double>(ns) / 1e6;
}

// Resident and proportional memory in KiB.
struct Memory {
    long long rss = 0;
    long long pss = 0;
};

Memory ReadMemory(int pid) {
    Memory memory;
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    // After a heading line come lines such as "Rss:   1234 kB".
    for (std::string line; std::getline(rollup, line);) {
        std::istringstream fields(line);
        std::string key;
        long long value = 0;
        if (!(fields >> key >> value)) continue;
        if (key == "Rss:") memory.rss = value;
        if (key == "Pss:") memory.pss = value;
    }
    return memory;
}

// Every process below pid: the web engine's helpers.
std::vector<int> Descendants(int pid) {
    std::map<int, std::vector<int>> children;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // The parent follows the command name in parentheses and the state.
        const auto close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        char state = 0;
        int parent = 0;
        rest >> state >> parent;
        children[parent].push_back(std::stoi(name));
    }
    std::vector<int> found;
    std::vector<int> pending{pid};
    while (!pending.empty()) {
        const int next = pending.back();
        pending.pop_back();
        for (int child : children[next]) {
            found.push_back(child);
            pending.push_back(child);
        }
    }
    return found;
}

struct MemoryFigures {
    Memory main;
    Memory helpers;
};

MemoryFigures MeasureMemory(int pid) {
    MemoryFigures figures{ReadMemory(pid), {}};
    for (int helper : Descendants(pid)) {
        const Memory memory = ReadMemory(helper);
        figures.helpers.rss += memory.rss;
        figures.helpers.pss += memory.pss;
    }
    return figures;
}

// What a mapping of /proc/PID/smaps counts under: anonymous memory by its
// kind, a file by its name.
std::string MappingGroup(std::string name) {
    if (name.empty()) return "[anonymous]";
    constexpr std::string_view deleted = " (deleted)";
    if (name.ends_with(deleted)) name.resize(name.size() - deleted.size());
    for (std::string_view shared : {"/dev/shm/", "/memfd:", "/SYSV"}) {
        if (name.starts_with(shared)) return "[shared memory]";
    }
    if (name.front() == '[') return name;
    return fs::path(name).filename().string();
}

// A process's resident and proportional memory by mapping group, in KiB.
using MemoryMap = std::map<std::string, Memory>;

MemoryMap ReadMemoryMap(int pid) {
    MemoryMap groups;
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    Memory* current = nullptr;
    // A mapping's heading "start-end perms offset device inode [name]" is
    // followed by lines such as "Rss:   1234 kB".
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first.empty()) continue;
        if (first.back() != ':') {
            std::string perms, offset, device, inode, name;
            fields >> perms >> offset >> device >> inode >> std::ws;
            std::getline(fields, name);
            current = &groups[MappingGroup(name)];
            continue;
        }
        long long value = 0;
        if (current == nullptr || !(fields >> value)) continue;
        if (first == "Rss:") current->rss += value;
        if (first == "Pss:") current->pss += value;
    }
    return groups;
}

// One started program with its mark and command pipes.
class Child {
public:
    Child(const fs::path& program, const std::vector<std::string>& arguments,
          const Options& options) {
        int marks[2];
        int commands[2];
        if (pipe2(marks, O_CLOEXEC) != 0 || pipe2(commands, O_CLOEXEC) != 0) {
            std::perror("pipe");
            std::exit(1);
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, commands[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, marks[1], 3);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

        std::vector<std::string> environment;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string text = *variable;
            if (text.rfind("QT_QPA_PLATFORM=", 0) == 0 ||
                text.rfind("TAVISKO_BENCH_MARKS=", 0) == 0)
                continue;
            environment.push_back(text);
        }
        environment.push_back("QT_QPA_PLATFORM=" + options.platform);
        environment.push_back("TAVISKO_BENCH_MARKS=3");
        if (geteuid() == 0) environment.push_back("QTWEBENGINE_DISABLE_SANDBOX=1");
        std::vector<char*> envp;
        for (std::string& text : environment) envp.push_back(text.data());
        envp.push_back(nullptr);

        std::vector<std::string> args{program.string()};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& text : args) argv.push_back(text.data());
        argv.push_back(nullptr);

        start_ = Now();
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
            std::fprintf(stderr, "cannot start %s\n", program.c_str());
            std::exit(1);
        }
        posix_spawn_file_actions_destroy(&actions);
        close(marks[1]);
        close(commands[0]);
        marks_ = marks[0];
        commands_ = commands[1];
    }

    ~Child() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(marks_);
        close(commands_);
    }

    int pid() const { return pid_; }
    long long start() const { return start_; }

    void Send(const std::string& command) {
        const std::string line = command + "\n";
        if (write(commands_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            Fail("cannot send " + command);
        }
    }

    // The time of the next mark of that name; other marks before it are
    // passed over.
    long long WaitFor(const std::string& name, int timeoutMs = 60000) {
        const long long deadline = Now() + static_cast<long long>(timeoutMs) * 1000000;
        for (;;) {
            const auto end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::istringstream line(buffer_.substr(0, end));
                buffer_.erase(0, end + 1);
                std::string mark;
                long long time = 0;
                line >> mark >> time;
                if (mark == name) return time;
                continue;
            }
            const long long left = (deadline - Now()) / 1000000;
            pollfd readable{marks_, POLLIN, 0};
            if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) <= 0) {
                Fail("no mark \"" + name + "\"");
            }
            char chunk[512];
            const ssize_t got = read(marks_, chunk, sizeof chunk);
            if (got <= 0) Fail("ended before the mark \"" + name + "\"");
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // Waits for the program to end; the time it ended.
    long long WaitForExit() {
        int status = 0;
        waitpid(pid_, &status, 0);
        const long long ended = Now();
        pid_ = 0;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail("did not exit cleanly");
        return ended;
    }

private:
    [[noreturn]] void Fail(const std::string& why) {
        std::fprintf(stderr, "startup_bench: program %d: %s\n", pid_, why.c_str());
        std::exit(1);
    }

    int pid_ = 0;
    int marks_ = -1;
    int commands_ = -1;
    long long start_ = 0;
    std::string buffer_;
};

// The figures of every run of one program.
struct Samples {
    std::map<std::string, std::vector<double>> values;
    // The main process by mapping group, one map a run, by when it was taken.
    std::map<std::string, std::vector<MemoryMap>> maps;
    void Add(const std::string& name, double value) { values[name].push_back(value); }
};

void Settle(const Options& options) {
    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
}

void AddMemory(Samples& samples, const std::string& when, const MemoryFigures& memory) {
    samples.Add("rss main " + when, static_cast<double>(memory.main.rss) / 1024);
    samples.Add("pss main " + when, static_cast<double>(memory.main.pss) / 1024);
    samples.Add("rss helpers " + when, static_cast<double>(memory.helpers.rss) / 1024);
    samples.Add("pss helpers " + when, static_cast<double>(memory.helpers.pss) / 1024);
    samples.Add("rss total " + when,
                static_cast<double>(memory.main.rss + memory.helpers.rss) / 1024);
    samples.Add("pss total " + when,
                static_cast<double>(memory.main.pss + memory.helpers.pss) / 1024);
}

// A program with a web view: first paint, start page, previews, memory, exit.
void RunWebProgram(const fs::path& program, const std::vector<std::string>& arguments,
                   const Options& options, Samples& samples) {
    Child child(program, arguments, options);
    samples.Add("paint", Ms(child.WaitFor("paint") - child.start()));
    samples.Add("loaded", Ms(child.WaitFor("loaded") - child.start()));
    Settle(options);
    AddMemory(samples, "after start", MeasureMemory(child.pid()));
    if (options.mapRows > 0) samples.maps["after start"].push_back(ReadMemoryMap(child.pid()));
    for (int i = 0; i < options.warmup + options.previews; ++i) {
        child.Send("preview");
        const long long sent = child.WaitFor("command");
        const long long shown = child.WaitFor("previewed");
        if (i >= options.warmup) samples.Add("preview", Ms(shown - sent));
    }
    Settle(options);
    AddMemory(samples, "after previews", MeasureMemory(child.pid()));
    if (options.mapRows > 0) samples.maps["after previews"].push_back(ReadMemoryMap(child.pid()));
    child.Send("close");
    const long long closed = child.WaitFor("close");
    samples.Add("exit", Ms(child.WaitForExit() - closed));
}

// The Preview round trip once more, with the program and the bare view
// running side by side and taking the commands in turn, one each, the first
// of each pair changing every command: a drift of the machine's speed
// between the programs' turns above then touches both alike. Only the round
// trips are taken; start, memory and exit come from the turns alone.
void RunPreviewPair(const fs::path& program, const fs::path& bare, const std::string& page,
                    const Options& options, int round, Samples& mine, Samples& theirs) {
    Child first(program, {}, options);
    first.WaitFor("loaded");
    Child second(bare, {page}, options);
    second.WaitFor("loaded");
    Settle(options);
    auto preview = [](Child& child) {
        child.Send("preview");
        const long long sent = child.WaitFor("command");
        return Ms(child.WaitFor("previewed") - sent);
    };
    for (int i = 0; i < options.warmup; ++i) {
        preview(first);
        preview(second);
    }
    for (int i = 0; i < options.previews; ++i) {
        if ((i + round) % 2 == 0) {
            mine.Add("preview side by side", preview(first));
            theirs.Add("preview side by side", preview(second));
        } else {
            theirs.Add("preview side by side", preview(second));
            mine.Add("preview side by side", preview(first));
        }
    }
    for (Child* child : {&first, &second}) {
        child->Send("close");
        child->WaitForExit();
    }
}

// The bare window: first paint and exit.
void RunTabsProgram(const fs::path& program, const Options& options, Samples& samples) {
    Child child(program, {}, options);
    samples.Add("paint", Ms(child.WaitFor("paint") - child.start()));
    child.Send("close");
    const long long closed = child.WaitFor("close");
    samples.Add("exit", Ms(child.WaitForExit() - closed));
}

struct Summary {
    double min = 0;
    double median = 0;
    double max = 0;
};

Summary Summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
}

struct Row {
    const char* caption;
    const char* figure;
    const char* unit;
    const Samples* baseline;
    const char* baselineName;
    double goal;  // the highest ratio allowed; 0 for none
};

void PrintRow(const Row& row, const Samples& program) {
    const auto mine = program.values.find(row.figure);
    const auto theirs = row.baseline->values.find(row.figure);
    if (mine == program.values.end() || theirs == row.baseline->values.end()) return;
    const Summary a = Summarise(mine->second);
    const Summary b = Summarise(theirs->second);
    const double ratio = b.median > 0 ? a.median / b.median : 0;
    char goal[32] = "";
    if (row.goal > 0) {
        std::snprintf(goal, sizeof goal, "<= %.2f %s", row.goal,
                      ratio <= row.goal ? "met" : "MISSED");
    }
    std::printf("%-28s %-4s %8.1f %8.1f %8.1f | %-10s %8.1f %8.1f %8.1f | %6.2fx %s\n", row.caption,
                row.unit, a.min, a.median, a.max, row.baselineName, b.min, b.median, b.max, ratio,
                goal);
}

// The median over runs of one group's figure (KiB); a run without the group
// counts as none.
double MedianOf(const std::vector<MemoryMap>& runs, const std::string& group,
                long long Memory::*figure) {
    std::vector<double> values;
    for (const MemoryMap& run : runs) {
        const auto found = run.find(group);
        values.push_back(found == run.end() ? 0.0 : static_cast<double>(found->second.*figure));
    }
    return values.empty() ? 0.0 : Summarise(values).median;
}

// The rows mapping groups that differ most in proportional memory between
// the program's main process and the baseline's, medians in MiB.
void PrintMemoryMap(const std::string& when, const Samples& program, const Samples& baseline,
                    int rows) {
    const auto mine = program.maps.find(when);
    const auto theirs = baseline.maps.find(when);
    if (mine == program.maps.end() || theirs == baseline.maps.end()) return;
    struct Line {
        std::string group;
        double rss[2];
        double pss[2];
    };
    std::map<std::string, Line> lines;
    for (const auto* runs : {&mine->second, &theirs->second}) {
        for (const MemoryMap& run : *runs) {
            for (const auto& [group, memory] : run) lines[group].group = group;
        }
    }
    std::vector<Line> sorted;
    for (auto& [group, line] : lines) {
        line.rss[0] = MedianOf(mine->second, group, &Memory::rss) / 1024;
        line.rss[1] = MedianOf(theirs->second, group, &Memory::rss) / 1024;
        line.pss[0] = MedianOf(mine->second, group, &Memory::pss) / 1024;
        line.pss[1] = MedianOf(theirs->second, group, &Memory::pss) / 1024;
        sorted.push_back(line);
    }
    auto gap = [](const Line& line) { return std::abs(line.pss[0] - line.pss[1]); };
    std::sort(sorted.begin(), sorted.end(),
              [&](const Line& a, const Line& b) { return gap(a) > gap(b); });
    std::printf("\nmain process %s by mapping, medians in MiB\n", when.c_str());
    std::printf("%-34s %8s %8s | %8s %8s | %8s %8s\n", "mapping", "RSS", "PSS", "bare RSS",
                "bare PSS", "RSS diff", "PSS diff");
    for (std::size_t i = 0; i < sorted.size() && i < static_cast<std::size_t>(rows); ++i) {
        const Line& line = sorted[i];
        std::printf("%-34.34s %8.2f %8.2f | %8.2f %8.2f | %+8.2f %+8.2f\n", line.group.c_str(),
                    line.rss[0], line.pss[0], line.rss[1], line.pss[1], line.rss[0] - line.rss[1],
                    line.pss[0] - line.pss[1]);
    }
}

int Number(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0) {
        std::fprintf(stderr, "startup_bench: not a number: %s\n", text);
        std::exit(2);
    }
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char* argv[]) {
    Options options;
    options.programs = fs::canonical("/proc/self/exe").parent_path();
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "startup_bench: %s wants a value\n", flag.c_str());
            return 2;
        }
        const char* value = argv[++i];
        if (flag == "--platform") {
            options.platform = value;
        } else if (flag == "--runs") {
            options.runs = std::max(1, Number(value));
        } else if (flag == "--previews") {
            options.previews = std::max(1, Number(value));
        } else if (flag == "--warmup") {
            options.warmup = Number(value);
        } else if (flag == "--settle") {
            options.settleMs = Number(value);
        } else if (flag == "--programs") {
            options.programs = value;
        } else if (flag == "--map") {
            options.mapRows = Number(value);
        } else {
            std::fprintf(stderr, "startup_bench: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    const fs::path tavisko = options.programs / "tavisko";
    const fs::path bareTabs = options.programs / "bench_bare_tabs";
    const fs::path bareWeb = options.programs / "bench_bare_web";
    const fs::path bareTabsLinked = options.programs / "bench_bare_tabs_linked";
    // The program's preview page, beside it in a build tree; the bare view
    // loads the same file.
    const std::string page = (options.programs / "temp.html").string();

    // One unmeasured run writes the page, so that every measured start loads
    // it, and brings the programs' files into the page cache.
    {
        Samples unused;
        Options once = options;
        once.warmup = 0;
        once.previews = 1;
        once.settleMs = 0;
        RunWebProgram(tavisko, {}, once, unused);
        RunTabsProgram(bareTabs, once, unused);
        RunTabsProgram(bareTabsLinked, once, unused);
        RunWebProgram(bareWeb, {page}, once, unused);
    }

    Samples mine;
    Samples tabs;
    Samples web;
    Samples linked;
    for (int round = 0; round < options.runs; ++round) {
        // The order turns every round, so that no program always follows
        // the same one.
        for (int turn = 0; turn < 4; ++turn) {
            switch ((round + turn) % 4) {
            case 0:
                RunWebProgram(tavisko, {}, options, mine);
                break;
            case 1:
                RunTabsProgram(bareTabs, options, tabs);
                break;
            case 2:
                RunTabsProgram(bareTabsLinked, options, linked);
                break;
            default:
                RunWebProgram(bareWeb, {page}, options, web);
                break;
            }
        }
        RunPreviewPair(tavisko, bareWeb, page, options, round, mine, web);
        std::fprintf(stderr, "\rround %d of %d", round + 1, options.runs);
    }
    std::fprintf(stderr, "\n");
    const std::time_t now = std::time(nullptr);
    char date[64];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));

    std::printf(
        "%s, platform %s: %d runs of each program, %d previews per run after %d warm-up\n\n", date,
        options.platform.c_str(), options.runs, options.previews, options.warmup);
    std::printf("%-28s %-4s %8s %8s %8s | %-10s %8s %8s %8s | %7s\n", "figure", "unit", "min",
                "median", "max", "baseline", "min", "median", "max", "ratio");
    const Row rows[] = {
        {"exec to first paint", "paint", "ms", &tabs, "bare tabs", 1.5},
        // The bare window again, linking the web engine it never uses.
        {"exec to first paint", "paint", "ms", &linked, "tabs+link", 0},
        {"exec to start page loaded", "loaded", "ms", &web, "bare web", 1.05},
        {"preview round trip", "preview", "ms", &web, "bare web", 1.05},
        {"preview, side by side", "preview side by side", "ms", &web, "bare web", 1.05},
        {"exit after close", "exit", "ms", &web, "bare web", 1.5},
        {"exit after close", "exit", "ms", &tabs, "bare tabs", 0},
        {"RSS main, after start", "rss main after start", "MiB", &web, "bare web", 1.05},
        {"PSS main, after start", "pss main after start", "MiB", &web, "bare web", 1.05},
        {"RSS helpers, after start", "rss helpers after start", "MiB", &web, "bare web", 1.05},
        {"PSS helpers, after start", "pss helpers after start", "MiB", &web, "bare web", 1.05},
        {"RSS all, after start", "rss total after start", "MiB", &web, "bare web", 1.05},
        {"PSS all, after start", "pss total after start", "MiB", &web, "bare web", 1.05},
        {"RSS main, after previews", "rss main after previews", "MiB", &web, "bare web", 1.05},
        {"PSS main, after previews", "pss main after previews", "MiB", &web, "bare web", 1.05},
        {"RSS helpers, after previews", "rss helpers after previews", "MiB", &web, "bare web",
         1.05},
        {"PSS helpers, after previews", "pss helpers after previews", "MiB", &web, "bare web",
         1.05},
        {"RSS all, after previews", "rss total after previews", "MiB", &web, "bare web", 1.05},
        {"PSS all, after previews", "pss total after previews", "MiB", &web, "bare web", 1.05},
    };
    for (const Row& row : rows) PrintRow(row, mine);
    for (const char* when : {"after start", "after previews"}) {
        PrintMemoryMap(when, mine, web, options.mapRows);
    }
    return 0;
}
