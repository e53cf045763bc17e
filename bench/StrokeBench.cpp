// A freehand stroke through the real main window against a minimal Qt window that draws the same stroke with
// QPainter into a QImage and repaints only what changed: the same mouse events sent to each picture area, the
// events processed after each one until the repaint it asked for has happened. The time reported is the
// process's CPU time per stroke; on X11 the X server's CPU time per stroke is a counter too. Run it on a real
// X server, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" sh -c 'openbox & sleep 1; stroke_bench'
// On a busy machine, --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true evens out the
// load.
#include "app/Program.h"
#include "app/Unit1.h"
#include "drawing/Bitmap.h"
#include "drawing/Canvas.h"
#include "ui/Image.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kMoves = 200;

// Press, 200 moves and release along a loop over the picture, 6 to 18 pixels apart as a quick hand makes
// them.
std::vector<QPoint> StrokePoints() {
    std::vector<QPoint> points;
    for (int i = 0; i <= kMoves; ++i) {
        const double t = 2 * M_PI * i / kMoves;
        points.emplace_back(static_cast<int>(std::lround(440 + 300 * std::cos(t))),
                            static_cast<int>(std::lround(400 + 250 * std::sin(2 * t))));
    }
    return points;
}

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

// The X server of $DISPLAY, from the lock file it keeps while it runs; none when that is not on this machine.
std::optional<pid_t> XServerPid() {
    const char* display = std::getenv("DISPLAY");
    if (!display || display[0] != ':')
        return std::nullopt;
    std::ifstream lock("/tmp/.X" + std::string(display + 1, display + 1 + std::strcspn(display + 1, ".")) +
                       "-lock");
    pid_t pid = 0;
    if (!(lock >> pid) || pid <= 0)
        return std::nullopt;
    return pid;
}

// User plus system CPU time of a process, from /proc.
double CpuSecondsOf(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14)
            utime = std::stoull(field);
        if (index == 15) {
            stime = std::stoull(field);
            break;
        }
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Counts the paints that a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The peer: a picture area that paints with QPainter into a QImage and repaints only the rectangle it drew.
class PeerCanvas : public QWidget {
public:
    PeerCanvas(QSize size, int penWidth) : image_(size, QImage::Format_RGB32), penWidth_(penWidth) {
        image_.fill(Qt::white);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(event->rect().topLeft(), image_, event->rect());
    }
    void mousePressEvent(QMouseEvent* event) override { last_ = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        const QPoint next = event->position().toPoint();
        {
            QPainter painter(&image_);
            painter.setPen(QPen(Qt::black, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawLine(last_, next);
        }
        const int reach = penWidth_ / 2 + 1;
        update(QRect(last_, next).normalized().adjusted(-reach, -reach, reach, reach));
        last_ = next;
    }

private:
    QImage image_;
    int penWidth_;
    QPoint last_;
};

void Send(QWidget* target, QEvent::Type type, QPoint position, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(position), QPointF(target->mapToGlobal(position)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Processes events until done() holds or the time is up, sleeping while none are due (Qt may hold a repaint
// back on a timer), so that waiting costs no CPU. A running timer must wake the wait if nothing else does.
void ProcessUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::processEvents();
    while (!done() && timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void RunStrokes(benchmark::State& state, QWidget* area, QWidget* window) {
    QTimer wake;
    wake.start(100);
    window->show();
    window->raise();
    window->activateWindow();
    ProcessUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }, 5000);
    // Let the first paint and the window manager settle.
    ProcessUntil([] { return false; }, 500);

    const PaintCounter counter(area);
    const std::vector<QPoint> points = StrokePoints();
    const std::optional<pid_t> server = XServerPid();
    double serverSeconds = 0;
    int paints = 0;
    for (auto _ : state) {
        const int paintsBefore = counter.paints;
        const double serverStart = server ? CpuSecondsOf(*server) : 0;
        const double start = ProcessCpuSeconds();
        Send(area, QEvent::MouseButtonPress, points.front(), Qt::LeftButton);
        QCoreApplication::processEvents();
        for (int i = 1; i <= kMoves; ++i) {
            const int before = counter.paints;
            Send(area, QEvent::MouseMove, points[static_cast<std::size_t>(i)], Qt::LeftButton);
            ProcessUntil([&] { return counter.paints > before; }, 1000);
        }
        Send(area, QEvent::MouseButtonRelease, points.back(), Qt::NoButton);
        QCoreApplication::processEvents();
        state.SetIterationTime(ProcessCpuSeconds() - start);
        if (server)
            serverSeconds += CpuSecondsOf(*server) - serverStart;
        paints += counter.paints - paintsBefore;
    }
    window->hide();
    state.counters["paints_per_stroke"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
    if (server)
        state.counters["x_server_cpu_ms"] =
            benchmark::Counter(serverSeconds * 1000, benchmark::Counter::kAvgIterations);
}

void BM_StrokeProgram(benchmark::State& state) {
    MainForm->Image->Canvas().Pen.SetWidth(static_cast<std::int32_t>(state.range(0)));
    RunStrokes(state, MainForm->Image, MainForm);
}

void BM_StrokeMinimalQtWindow(benchmark::State& state) {
    const TBitmap& surface = MainForm->Image->Canvas().Bitmap();
    PeerCanvas peer(QSize(surface.Width(), surface.Height()), static_cast<int>(state.range(0)));
    RunStrokes(state, &peer, &peer);
}

} // namespace

BENCHMARK(BM_StrokeProgram)->Arg(1)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_StrokeMinimalQtWindow)
    ->Arg(1)
    ->Arg(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const auto application = StartProgram();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
