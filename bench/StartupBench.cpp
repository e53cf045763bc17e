// Start-up, from process start to the window shown: the program against a minimal Qt program, both as child
// processes on the same platform.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {
void StartAndWait(benchmark::State& state, const char* path) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char* const arguments[] = {const_cast<char*>(path), nullptr};
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, path, nullptr, nullptr, arguments, environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child did not start and end cleanly");
            return;
        }
    }
}

void BM_StartupProgram(benchmark::State& state) {
    StartAndWait(state, STARTUP_PROBE);
}
void BM_StartupMinimalQtWindow(benchmark::State& state) {
    StartAndWait(state, MINIMAL_WINDOW);
}
void BM_StartupMinimalQtWindowWithMenuText(benchmark::State& state) {
    StartAndWait(state, MINIMAL_WINDOW_WITH_MENU);
}
} // namespace

BENCHMARK(BM_StartupProgram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartupMinimalQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartupMinimalQtWindowWithMenuText)->Unit(benchmark::kMillisecond)->UseRealTime();
