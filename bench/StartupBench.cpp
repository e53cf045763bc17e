// Start-up against the toolkit's floor, each program a child process started afresh:
// - offscreen, on a screen of 1280 x 1024: from the start to the window's first exposure painted (the probes
//   end there);
// - on X11: from the start to the X server's first VisibilityNotify of the window, and the resident memory of
//   the program once it has sat idle for a second after. These need an X server with a window manager, and a
//   session bus as every desktop has (without one, Qt's accessibility tries to start one each time), e.g.
//     xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" sh -c 'openbox & sleep 1;
//       dbus-run-session -- startup_bench'
// Two floors, each a plain Qt program showing the same window (FloorWindow.cpp): one with the program's
// Japanese menus and tips, and one with Latin ones, which the desktop's default font draws with no other font
// to find: the cost that Japanese text should not exceed. On a busy machine,
// --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true evens out the load.
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

// The environment of this process with QT_QPA_PLATFORM set to the platform, or removed where there is none.
std::vector<std::string> EnvironmentFor(const char* platform) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (std::string(*variable).rfind("QT_QPA_PLATFORM=", 0) != 0)
            variables.emplace_back(*variable);
    if (platform)
        variables.push_back(std::string("QT_QPA_PLATFORM=") + platform);
    return variables;
}

pid_t Start(const char* path, const std::vector<std::string>& environment) {
    std::vector<char*> pointers;
    pointers.reserve(environment.size() + 1);
    for (const std::string& variable : environment)
        pointers.push_back(const_cast<char*>(variable.c_str()));
    pointers.push_back(nullptr);
    char* const arguments[] = {const_cast<char*>(path), nullptr};
    pid_t child = 0;
    return posix_spawn(&child, path, nullptr, nullptr, arguments, pointers.data()) == 0 ? child : -1;
}

// How a child ended: cleanly or not, and the processor time it took, user and system.
struct Ending {
    bool Clean = false;
    double ProcessorMilliseconds = 0;
};

Ending WaitForEnd(pid_t child) {
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return {};
    const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return {.Clean = WIFEXITED(status) && WEXITSTATUS(status) == 0,
            .ProcessorMilliseconds = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime)};
}

// The processor time is a counter too: it varies less with the machine's load than the time to the window.
void ShownOffscreen(benchmark::State& state, const char* path) {
    const std::vector<std::string> environment = EnvironmentFor("offscreen:configfile=" OFFSCREEN_SCREENS);
    double processorMilliseconds = 0;
    for (auto _ : state) {
        const pid_t child = Start(path, environment);
        const Ending ending = child < 0 ? Ending{} : WaitForEnd(child);
        if (!ending.Clean) {
            state.SkipWithError("the child did not start and end cleanly");
            return;
        }
        processorMilliseconds += ending.ProcessorMilliseconds;
    }
    state.counters["cpu_ms"] = benchmark::Counter(processorMilliseconds, benchmark::Counter::kAvgIterations);
}

// Watches the X server for a window of a given process becoming visible: every window made on the root gets
// its visibility changes selected as it is created, long before it can be mapped.
class VisibilityWatch {
public:
    VisibilityWatch() : connection_(xcb_connect(nullptr, nullptr), xcb_disconnect) {
        if (xcb_connection_has_error(connection_.get()))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_.get(), root_, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        auto* reply = xcb_intern_atom_reply(
            connection_.get(), xcb_intern_atom(connection_.get(), 0, sizeof name - 1, name), nullptr);
        if (reply)
            pidAtom_ = reply->atom;
        free(reply);
        xcb_flush(connection_.get());
    }

    bool Connected() const { return pidAtom_ != XCB_ATOM_NONE; }

    // Waits, up to the deadline, for a window of the process to be at least partly visible.
    bool WaitVisible(pid_t process, Clock::time_point deadline) {
        xcb_connection_t* c = connection_.get();
        pollfd descriptor{xcb_get_file_descriptor(c), POLLIN, 0};
        while (Clock::now() < deadline) {
            std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_poll_for_event(c), free);
            if (!event) {
                if (xcb_connection_has_error(c))
                    return false;
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
                poll(&descriptor, 1, static_cast<int>(left.count()));
                continue;
            }
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const uint32_t mask = XCB_EVENT_MASK_VISIBILITY_CHANGE;
                xcb_change_window_attributes(
                    c, reinterpret_cast<xcb_create_notify_event_t*>(event.get())->window, XCB_CW_EVENT_MASK,
                    &mask);
                xcb_flush(c);
                break;
            }
            case XCB_VISIBILITY_NOTIFY: {
                const auto* visibility = reinterpret_cast<xcb_visibility_notify_event_t*>(event.get());
                if (visibility->state != XCB_VISIBILITY_FULLY_OBSCURED &&
                    OwnerOf(visibility->window) == process)
                    return true;
                break;
            }
            default:
                break;
            }
        }
        return false;
    }

private:
    pid_t OwnerOf(xcb_window_t window) {
        xcb_connection_t* c = connection_.get();
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
                                   nullptr),
            free);
        if (!reply || xcb_get_property_value_length(reply.get()) != 4)
            return -1;
        return static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())));
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
};

// Resident memory in kilobytes, all mappings together.
long ResidentKilobytes(pid_t process) {
    std::ifstream rollup("/proc/" + std::to_string(process) + "/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line))
        if (line.rfind("Rss:", 0) == 0)
            return std::stol(line.substr(4));
    return -1;
}

void ShownOnX11(benchmark::State& state, const char* path) {
    VisibilityWatch watch;
    if (!std::getenv("DISPLAY") || !watch.Connected()) {
        state.SkipWithError("needs an X server in DISPLAY");
        return;
    }
    const std::vector<std::string> environment = EnvironmentFor(nullptr);
    double residentKilobytes = 0;
    double processorMilliseconds = 0;
    for (auto _ : state) {
        const pid_t child = Start(path, environment);
        const bool shown = child >= 0 && watch.WaitVisible(child, Clock::now() + std::chrono::seconds(10));
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        residentKilobytes += static_cast<double>(ResidentKilobytes(child));
        if (child >= 0) {
            kill(child, SIGTERM);
            processorMilliseconds += WaitForEnd(child).ProcessorMilliseconds;
        }
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the child's window was not shown");
            return;
        }
    }
    // From the start to the end: shown, painted and a second idle.
    state.counters["cpu_ms"] = benchmark::Counter(processorMilliseconds, benchmark::Counter::kAvgIterations);
    state.counters["idle_rss_MB"] =
        benchmark::Counter(residentKilobytes * 1024 / 1e6, benchmark::Counter::kAvgIterations);
}
} // namespace

BENCHMARK_CAPTURE(ShownOffscreen, Program, STARTUP_PROBE)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ShownOffscreen, Floor, FLOOR_PROBE)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ShownOffscreen, LatinFloor, LATIN_FLOOR_PROBE)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(ShownOffscreen, EmptyQtWindow, MINIMAL_WINDOW)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(ShownOnX11, Program, PROGRAM)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK_CAPTURE(ShownOnX11, Floor, FLOOR_WINDOW)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(ShownOnX11, LatinFloor, LATIN_FLOOR_WINDOW)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
