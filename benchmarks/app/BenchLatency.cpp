// Latency of the running interface with a simulated KZ16 connected through the local-socket
// endpoint, over KZ16_BENCH_EVENTS events (default 100) each, on the console's first fader:
// - BM_KeyPressToWrite: an arrow key pressed on the focused fader until the unit has
//   received the write.
// - BM_UnitChangeToScreen: a change made on the unit until the fader has moved in a frame
//   that was swapped to the screen.
// Counters: p50_ms and p99_ms, and frame_ms, one frame at 60 Hz, the anchor.
//
// The program is its own temporary user; the offscreen platform when there is no display.

#include "FirstUseWizardSteps.h"
#include "FrameWatch.h"
#include "KZ16ControllerApplication.h"

#include "KZ16/KZ16SyncRequestMessage.h"
#include "KZ16/KZ16WriteParamMessage.h"
#include "KZ16/Simulator/LocalSocketKZ16.h"
#include "KZ16/Simulator/UnitDescription.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using KZ16::Simulator::LocalSocketKZ16;

// One frame at 60 Hz, about 16.67 ms, reported as the frame_ms anchor.
constexpr double FrameMs = 1000.0 / 60;
// A press or a change that takes longer than this skips the benchmark with an error.
constexpr auto Patience = 2s;

int eventCount() {
    const char* events = std::getenv("KZ16_BENCH_EVENTS");
    // atoi yields 0 for text that is not a number, and max makes the count at least 1; "0" and
    // "-5" both give 1.
    return events ? std::max(1, std::atoi(events)) : 100;
}

// The last parameter write the unit received, from the socket's thread.
struct Writes {
    // The listener increments count after storing the other fields, and the atomics are
    // sequentially consistent. Once a reader sees count rise, the fields hold that write or a
    // later one.
    std::atomic<std::size_t> count{0};
    // steady_clock ticks since its epoch, turned back into a time_point when read.
    std::atomic<Clock::rep> at{0};
    std::atomic<std::uint16_t> index{0};
    std::atomic<std::uint16_t> channel{0};
    std::atomic<std::int32_t> value{0};
};

struct Bench {
    LocalSocketKZ16* unit = nullptr;
    Writes writes;
    QQuickWindow* window = nullptr;
    QQuickItem* fader = nullptr;
    // The fader's parameter values after the last two key presses.
    std::int32_t values[2] = {0, 0};
};
// Global so that the capture-less listener lambda and both benchmarks reach the same state.
Bench bench;

// Runs the event loop until done() holds; false after the time-out.
template <typename Done>
bool spinUntil(Done done, std::chrono::milliseconds timeout) {
    const auto until = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() > until)
            return false;
        // Processing for at most 1 ms at a time keeps done() checked often; with a done() that
        // never holds, this is a plain wait that still runs the event loop.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// Depth-first, parent before children.
void collectItems(QQuickItem* item, std::vector<QQuickItem*>& items) {
    items.push_back(item);
    for (QQuickItem* child : item->childItems())
        collectItems(child, items);
}

// The first shown fader whose parameter the connected unit has: once the unit is synced.
QQuickItem* findFader(QQuickWindow& window) {
    std::vector<QQuickItem*> items;
    collectItems(window.contentItem(), items);
    for (QQuickItem* item : items) {
        // Matches items whose meta-object class name begins with Fader_ and which are visible with
        // a true available property.
        if (QByteArray(item->metaObject()->className()).startsWith("Fader_") && item->isVisible() &&
            item->property("available").toBool())
            return item;
    }
    return nullptr;
}

bool setUp(benchmark::State& state) {
    // Runs once; the second benchmark reuses the window and fader found by the first.
    if (bench.fader)
        return true;
    // If several Quick windows exist, the last one listed is used.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            bench.window = quick;
    }
    if (!bench.window) {
        state.SkipWithError("the interface has no window");
        return false;
    }
    finishFirstUseWizard(*bench.window);
    // Waits up to 10 s for the program to connect, then up to 10 s more for the unit to receive a
    // sync request.
    if (!bench.unit->waitForHost(10s) ||
        !spinUntil(
            [] { return bench.unit->kz16().receivedCount(KZ16::KZ16SyncRequestMessage::Kind) > 0; },
            10s)) {
        state.SkipWithError("the program did not take the simulated unit over");
        return false;
    }
    spinUntil([] { return false; }, 1s); // past the dump and its reports
    bench.fader = findFader(*bench.window);
    if (!bench.fader)
        state.SkipWithError("no fader of the unit is shown");
    return bench.fader != nullptr;
}

// Index is floor(share × n), capped at n − 1; with 100 values, 0.5 picks index 50 and 0.99 index
// 99. values must not be empty.
double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

void report(benchmark::State& state, const std::vector<double>& milliseconds) {
    state.counters["p50_ms"] = percentile(milliseconds, 0.50);
    state.counters["p99_ms"] = percentile(milliseconds, 0.99);
    state.counters["frame_ms"] = FrameMs;
    state.counters["events"] = double(milliseconds.size());
}

// Sent synchronously to the window, which passes them to the item with active focus.
bool pressKey(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    return QGuiApplication::sendEvent(bench.window, &press) &&
           QGuiApplication::sendEvent(bench.window, &release);
}

void BM_KeyPressToWrite(benchmark::State& state) {
    if (!setUp(state))
        return;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        // Gives the fader focus so the arrow keys reach it.
        bench.fader->forceActiveFocus();
        for (int i = 0; i < eventCount(); ++i) {
            const std::size_t before = bench.writes.count;
            const auto start = Clock::now();
            // Alternating Up and Down keeps the fader between two values, which end up in
            // values[0] and values[1].
            pressKey(i % 2 == 0 ? Qt::Key_Up : Qt::Key_Down);
            if (!spinUntil([&] { return bench.writes.count > before; }, Patience)) {
                state.SkipWithError("a key press sent no write");
                return;
            }
            // Latency runs from just before the press to the timestamp the listener took on the
            // socket thread.
            const auto sent = Clock::time_point(Clock::duration(bench.writes.at.load()));
            milliseconds.push_back(std::chrono::duration<double, std::milli>(sent - start).count());
            // BM_UnitChangeToScreen toggles the unit between these two values.
            bench.values[i % 2] = bench.writes.value;
            // The echo back from the unit settles before the next press.
            spinUntil([] { return false; }, 3ms);
        }
    }
    report(state, milliseconds);
}
// One iteration, because the loop times eventCount events itself and reports its own percentiles.
BENCHMARK(BM_KeyPressToWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_UnitChangeToScreen(benchmark::State& state) {
    if (!setUp(state))
        return;
    // Relies on BM_KeyPressToWrite, registered first, having recorded a write's parameter and the
    // two values.
    if (bench.writes.count == 0) {
        state.SkipWithError("no write tells which parameter the fader shows");
        return;
    }
    const std::uint16_t index = bench.writes.index;
    const std::uint16_t channel = bench.writes.channel;
    FrameWatch watch(*bench.window);
    const QMetaObject& faderType = *bench.fader->metaObject();
    // The fader's type is only known at run time, so its position property's notify signal is
    // looked up and connected to watch's moved() slot by meta-method.
    const QMetaMethod notify =
        faderType.property(faderType.indexOfProperty("position")).notifySignal();
    QObject::connect(bench.fader, notify, &watch,
                     watch.metaObject()->method(watch.metaObject()->indexOfSlot("moved()")));
    std::vector<double> milliseconds;
    for (auto _ : state) {
        for (int i = 0; i < eventCount(); ++i) {
            // Picks the value the unit is not at, so every change moves the fader; at values[0] it
            // sets values[1], otherwise values[0].
            const bool atFirst = bench.unit->kz16().value(index, channel) == bench.values[0];
            watch.reset();
            const auto start = Clock::now();
            bench.unit->kz16().changeParameter(index, channel, bench.values[atFirst ? 1 : 0]);
            if (!spinUntil([&] { return watch.shown(); }, Patience)) {
                state.SkipWithError("a change on the unit did not reach the screen");
                return;
            }
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(watch.shownAt() - start).count());
        }
    }
    report(state, milliseconds);
}
BENCHMARK(BM_UnitChangeToScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The temporary folder lives until main returns, and the XDG variables below point the
    // program's data, config, cache and runtime folders into it.
    const QTemporaryDir home;
    const QByteArray root = home.path().toUtf8();
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("XDG_RUNTIME_DIR", root);
    // Used only when neither an X11 nor a Wayland display is named.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::filesystem::path folder = std::filesystem::path(root.toStdString()) / "kz16";
    std::filesystem::create_directory(folder);
    // Leaves the socket folder with owner-only permissions.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);

    // Called before the application is built, so it takes the benchmark flags out of argc and argv
    // first.
    benchmark::Initialize(&argc, argv);
    LocalSocketKZ16 unit(folder.string(), "bench", KZ16::Simulator::unitDescription("KZ16 bench"));
    // Runs on the socket's thread and records only parameter writes.
    unit.kz16().setRequestListener([](const KZ16::Simulator::ReceivedRequest& request) {
        if (request.kind != KZ16::KZ16WriteParamMessage::Kind)
            return;
        // Stored before count is incremented; see Writes.
        bench.writes.at = Clock::now().time_since_epoch().count();
        bench.writes.index = request.index;
        bench.writes.channel = request.channel;
        bench.writes.value = request.value;
        ++bench.writes.count;
    });
    bench.unit = &unit;
    {
        // The application exists only in this block, and the window and fader pointers are cleared
        // before it is destroyed.
        KZ16ControllerApplication application(argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        bench.fader = nullptr;
        bench.window = nullptr;
    }
    // The listener is removed so that no later request writes into bench.
    unit.kz16().setRequestListener({});
    bench.unit = nullptr;
    benchmark::Shutdown();
    return 0;
}
