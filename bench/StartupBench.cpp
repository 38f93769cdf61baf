// Start-up of the program against two yardsticks, minimal Qt Widgets programs
// built here with the same flags: one that shows an empty window
// (bench/startup/EmptyWindow.cpp) and one that shows a form with a menu bar,
// two labels, a text box and a drop-down list (bench/startup/TextForm.cpp).
// All three are ended by the same probe as soon as their windows are painted
// (bench/startup/PaintProbe.cpp). Each iteration starts the three processes,
// in turns, on the display this benchmark runs on; the counters give their
// run times, their peak resident memory and the ratios, program / yardstick.
#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Run {
    double seconds = 0;
    double peakMiB = 0;
    bool ok = false;
};

// Starts a program and waits for it to leave (10 s at most). Its peak memory
// is the one the probe writes to the standard output: the kernel's figure for
// a child started from this process would count this process's own memory.
Run runOnce(const char* path)
{
    Run run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(path), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    int status = 0;
    const auto deadline = start + std::chrono::seconds(10);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            close(out[0]);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(got));
    close(out[0]);
    const size_t at = output.rfind("VmHWM:");
    if (at != std::string::npos)
        run.peakMiB = std::strtod(output.c_str() + at + 6, nullptr) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.peakMiB > 0;
    return run;
}

void BM_StartupAgainstYardsticks(benchmark::State& state)
{
    bench::useFreshSettingsFolder();
    if (!bench::haveDisplay()) {
        state.SkipWithError("no display: run under Xvfb (make bench does)");
        return;
    }
    const char* const programs[] = {VALMORA_STARTUP_EXE, VALMORA_EMPTY_WINDOW_EXE, VALMORA_TEXT_FORM_EXE};
    constexpr int count = 3;
    // The first start of each reads the libraries from disk.
    for (const char* path : programs)
        runOnce(path);
    double seconds[count] = {}, mib[count] = {};
    long runs = 0;
    for (auto _ : state) {
        // In turns, each first in one iteration of three, so that a change in
        // the machine's load hits all alike.
        Run got[count];
        for (int k = 0; k < count; ++k) {
            const int which = static_cast<int>((runs + k) % count);
            got[which] = runOnce(programs[which]);
            if (!got[which].ok) {
                state.SkipWithError("a start-up program failed or did not paint its windows within 10 s");
                return;
            }
        }
        state.SetIterationTime(got[0].seconds);
        for (int k = 0; k < count; ++k) {
            seconds[k] += got[k].seconds;
            mib[k] += got[k].peakMiB;
        }
        ++runs;
    }
    state.counters["program_ms"] = 1000 * seconds[0] / runs;
    state.counters["empty_ms"] = 1000 * seconds[1] / runs;
    state.counters["form_ms"] = 1000 * seconds[2] / runs;
    state.counters["time_ratio"] = seconds[0] / seconds[1];
    state.counters["time_ratio_form"] = seconds[0] / seconds[2];
    state.counters["program_MiB"] = mib[0] / runs;
    state.counters["empty_MiB"] = mib[1] / runs;
    state.counters["form_MiB"] = mib[2] / runs;
    state.counters["memory_ratio"] = mib[0] / mib[1];
    state.counters["memory_ratio_form"] = mib[0] / mib[2];
}

}  // namespace

BENCHMARK(BM_StartupAgainstYardsticks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5);
