// soak-console: the running program (its window on screen, offscreen without a display) against
// a simulated KZ16 on the local-socket endpoint that streams meters, for a given time, with
// random parameter writes from both sides and the unit unplugged and plugged in again at a
// steady rate. Before every unplug, and at the end, both sides stop writing for a moment and
// every write made since the unit was last plugged in must have reached the other side. A
// watchdog ends the run when the interface thread stops turning for 10 s (a deadlock), or when
// the unit is not served again within 10 s of a replug. Resident memory is printed once a
// minute and at the end.
//
// Options: --seconds N (default 600), --cycles-per-minute N (unplug and replug, default 2),
// --writes-per-second N (on each side, default 50), --max-growth-mib N (resident memory
// allowed to grow from the first minute's figure to the end, default 32).
// Exit status: 0 when every write arrived, memory stayed within the bound and nothing hung;
// 1 for lost writes or memory growth, 2 for a hang, 3 for bad options or a failed start.

#include "FirstUseWizardSteps.h"
#include "KZ16ControllerApplication.h"

#include "KZ16/DeviceEnvironment.h"
#include "KZ16/KZ16AbstractDevice.h"
#include "KZ16/ParameterIndex.h"
#include "KZ16/Simulator/LocalSocketKZ16.h"
#include "KZ16/Simulator/SimulatedKZ16.h"
#include "KZ16/Simulator/UnitDescription.h"
#include "Tavo/DeviceRegistry.h"
#include "Tavo/ParameterAddress.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using KZ16::Simulator::LocalSocketKZ16;
namespace P = KZ16::ParameterIndex;

constexpr char UnitName[] = "KZ16 Soak";
constexpr auto Settle = 500ms;     // both sides quiet before a check
constexpr auto OffBus = 2s;        // how long an unplugged unit stays away
constexpr auto ServedWithin = 10s; // a replugged unit is served again
constexpr auto HangAfter = 10s;    // the interface thread has not turned
constexpr auto MeterStartWithin = 10s;

struct Address {
    std::uint16_t index;
    std::uint16_t channel;
    std::int32_t low;
    std::int32_t high;
};
// The program writes these, the unit changes those: disjoint, so that each has one writer.
constexpr std::array<Address, 3> HostWrites{
    {{P::StereoLevel, 0, 0, 127}, {P::StereoLevel, 1, 0, 127}, {P::MicPan, 0, -63, 63}}};
constexpr std::array<Address, 3> UnitWrites{
    {{P::MicLevel, 0, 0, 127}, {P::MicLevel, 1, 0, 127}, {P::MicPan, 1, -63, 63}}};

struct Options {
    std::chrono::seconds duration{600};
    int cyclesPerMinute = 2;
    int writesPerSecond = 50;
    long maxGrowthKiB = 32 * 1024;
};

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (value <= 0)
            return std::nullopt;
        if (name == "--seconds")
            options.duration = std::chrono::seconds(value);
        else if (name == "--cycles-per-minute")
            options.cyclesPerMinute = int(value);
        else if (name == "--writes-per-second")
            options.writesPerSecond = int(value);
        else if (name == "--max-growth-mib")
            options.maxGrowthKiB = value * 1024;
        else
            return std::nullopt;
    }
    if (argc % 2 == 0)
        return std::nullopt;
    return options;
}

// VmRSS of this process, in KiB.
long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

std::shared_ptr<KZ16::KZ16AbstractDevice> servedUnit() {
    Tavo::DeviceRegistry* registry = KZ16::DeviceEnvironment::instance().registry();
    if (registry == nullptr)
        return nullptr;
    return std::dynamic_pointer_cast<KZ16::KZ16AbstractDevice>(registry->findDevice(UnitName));
}

std::int32_t hostValue(KZ16::KZ16AbstractDevice& device, const Address& address) {
    const Tavo::ParameterAddress where{address.index, address.channel};
    return device.db().getValue(&where).toInt();
}

// The unit's side: random changes made on the unit, from a thread of its own, while allowed.
class UnitHands {
public:
    UnitHands(KZ16::Simulator::SimulatedKZ16& unit, int perSecond)
        : m_unit(unit)
        , m_period(std::chrono::microseconds(1'000'000 / perSecond))
        , m_thread([this](std::stop_token stop) { run(stop); }) {}

    // Once it returns with false, no change is being made until it is called with true.
    void setWriting(bool writing) {
        std::lock_guard lock(m_mutex);
        m_writing = writing;
    }
    // The last value made for each address since forget(), if any.
    std::array<std::optional<std::int32_t>, UnitWrites.size()> lastValues() const {
        std::lock_guard lock(m_mutex);
        return m_last;
    }
    void forget() {
        std::lock_guard lock(m_mutex);
        m_last.fill(std::nullopt);
    }
    std::uint64_t count() const { return m_count.load(); }

private:
    void run(std::stop_token stop) {
        std::mt19937 random(7);
        auto next = Clock::now();
        while (!stop.stop_requested()) {
            next += m_period;
            std::this_thread::sleep_until(next);
            std::lock_guard lock(m_mutex);
            if (!m_writing)
                continue;
            const std::size_t which = random() % UnitWrites.size();
            const Address& address = UnitWrites[which];
            const std::int32_t value =
                address.low +
                std::int32_t(random() % std::uint32_t(address.high - address.low + 1));
            if (m_unit.changeParameter(address.index, address.channel, value) >= 0) {
                m_last[which] = value;
                ++m_count;
            }
        }
    }

    KZ16::Simulator::SimulatedKZ16& m_unit;
    const std::chrono::microseconds m_period;
    mutable std::mutex m_mutex; // held while a change is made
    bool m_writing = false;
    std::array<std::optional<std::int32_t>, UnitWrites.size()> m_last{};
    std::atomic<std::uint64_t> m_count{0};
    std::jthread m_thread; // last: it ends before the rest goes
};

// Ends the process when the interface thread stops turning.
class Watchdog {
public:
    Watchdog()
        : m_thread([this](std::stop_token stop) { run(stop); }) {}
    void beat() { m_beat.store(Clock::now().time_since_epoch().count()); }

private:
    void run(std::stop_token stop) {
        beat();
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(200ms);
            const Clock::time_point last{Clock::duration(m_beat.load())};
            if (Clock::now() - last > HangAfter) {
                std::fprintf(stderr, "soak: the interface thread has not turned for %lld s: hang\n",
                             static_cast<long long>(HangAfter.count() / 1000));
                std::_Exit(2);
            }
        }
    }

    std::atomic<Clock::rep> m_beat{0};
    std::jthread m_thread;
};

// The program's side and the schedule, on the interface thread.
class Soak {
public:
    Soak(const Options& options, LocalSocketKZ16& unit)
        : m_options(options)
        , m_unit(unit)
        , m_hands(unit.kz16(), options.writesPerSecond)
        , m_start(Clock::now()) {}

    int run() {
        QTimer heartbeat;
        QObject::connect(&heartbeat, &QTimer::timeout, [this] { m_watchdog.beat(); });
        heartbeat.start(100);

        acceptAgreements();
        if (!waitUntilServed(30s)) {
            std::fprintf(stderr, "soak: the program never took the simulated unit over\n");
            return 3;
        }
        const std::uint64_t meters = m_unit.kz16().meterFramesSent();
        spinFor(MeterStartWithin, [&] { return m_unit.kz16().meterFramesSent() > meters + 10; });
        if (m_unit.kz16().meterFramesSent() <= meters + 10) {
            std::fprintf(stderr, "soak: the unit streams no meters\n");
            return 3;
        }
        m_startKiB = residentKiB();
        std::printf("%8s %10s %12s %12s %7s %6s %12s\n", "second", "rss_kib", "host_writes",
                    "unit_writes", "cycles", "lost", "meter_frames");
        print();

        const auto cycle = std::chrono::milliseconds(60'000 / m_options.cyclesPerMinute);
        auto nextCycle = m_start + cycle;
        auto nextPrint = m_start + 60s;
        const auto end = m_start + m_options.duration;
        m_hands.setWriting(true);
        std::mt19937 random(3);
        const auto period = std::chrono::microseconds(1'000'000 / m_options.writesPerSecond);
        auto nextWrite = Clock::now();
        while (Clock::now() < end) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            const auto now = Clock::now();
            if (now >= nextWrite) {
                hostWrite(random);
                nextWrite += period;
            }
            if (now >= nextPrint) {
                print();
                nextPrint += 60s;
            }
            if (now >= nextCycle && now + cycle / 2 < end) {
                check();
                if (!replug())
                    break;
                nextCycle += cycle;
                nextWrite = Clock::now();
            }
            if (m_hung)
                return 2;
        }
        check();
        m_hands.setWriting(false);
        print();
        const long endKiB = residentKiB();
        const long baseKiB = m_firstMinuteKiB > 0 ? m_firstMinuteKiB : m_startKiB;
        std::printf(
            "soak: %lld s, %d unplug cycles, %llu host writes, %llu unit writes, %llu "
            "checked, %llu lost; resident %ld KiB at start, %ld after the first minute, "
            "%ld at the end (%+ld KiB)\n",
            static_cast<long long>(
                std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - m_start).count()),
            m_cycles, static_cast<unsigned long long>(m_hostWrites),
            static_cast<unsigned long long>(m_hands.count()),
            static_cast<unsigned long long>(m_checked), static_cast<unsigned long long>(m_lost),
            m_startKiB, m_firstMinuteKiB, endKiB, endKiB - baseKiB);
        if (m_hung)
            return 2;
        return m_lost == 0 && endKiB - baseKiB <= m_options.maxGrowthKiB ? 0 : 1;
    }

private:
    template <typename Done>
    bool spinFor(std::chrono::milliseconds timeout, Done done) {
        const auto until = Clock::now() + timeout;
        while (!done()) {
            if (Clock::now() > until)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }
    void spinFor(std::chrono::milliseconds duration) {
        spinFor(duration, [] { return false; });
    }

    void acceptAgreements() {
        spinFor(10s, [] { return !QGuiApplication::topLevelWindows().isEmpty(); });
        for (QWindow* window : QGuiApplication::topLevelWindows())
            finishFirstUseWizard(*window);
    }

    // The unit is served and its device holds the unit's state.
    bool waitUntilServed(std::chrono::milliseconds timeout) {
        return spinFor(timeout, [&] {
            const auto device = servedUnit();
            if (!device)
                return false;
            for (const Address& address : UnitWrites) {
                if (m_unit.kz16().value(address.index, address.channel) !=
                    hostValue(*device, address))
                    return false;
            }
            return true;
        });
    }

    template <typename Random>
    void hostWrite(Random& random) {
        const std::size_t which = random() % HostWrites.size();
        const Address& address = HostWrites[which];
        const std::int32_t value =
            address.low + std::int32_t(random() % std::uint32_t(address.high - address.low + 1));
        const auto device = servedUnit();
        if (!device)
            return;
        const Tavo::ParameterAddress where{address.index, address.channel};
        if (device->db().setValue(&where, VVariant(value), true, nullptr)) {
            m_hostLast[which] = value;
            ++m_hostWrites;
        }
    }

    // Both sides stop; every write since the last plug-in must have reached the other side.
    void check() {
        m_hands.setWriting(false);
        spinFor(Settle);
        const auto device = servedUnit();
        if (!device) {
            std::fprintf(stderr, "soak: the unit is not served at a check\n");
            ++m_lost;
        } else {
            for (std::size_t i = 0; i < HostWrites.size(); ++i) {
                if (!m_hostLast[i])
                    continue;
                ++m_checked;
                const auto onUnit = m_unit.kz16().value(HostWrites[i].index, HostWrites[i].channel);
                if (onUnit != m_hostLast[i]) {
                    ++m_lost;
                    std::fprintf(stderr, "soak: program wrote %d to %u[%u], the unit holds %d\n",
                                 *m_hostLast[i], HostWrites[i].index, HostWrites[i].channel,
                                 onUnit.value_or(-9999));
                }
            }
            const auto unitLast = m_hands.lastValues();
            for (std::size_t i = 0; i < UnitWrites.size(); ++i) {
                if (!unitLast[i])
                    continue;
                ++m_checked;
                const std::int32_t inProgram = hostValue(*device, UnitWrites[i]);
                if (inProgram != *unitLast[i]) {
                    ++m_lost;
                    std::fprintf(stderr, "soak: unit changed %u[%u] to %d, the program holds %d\n",
                                 UnitWrites[i].index, UnitWrites[i].channel, *unitLast[i],
                                 inProgram);
                }
            }
        }
        m_hands.setWriting(true);
    }

    // Unplugs the unit, lets the program run on the virtual device, plugs it in again.
    bool replug() {
        m_hands.setWriting(false);
        m_unit.kz16().dropOffBus();
        spinFor(OffBus);
        m_unit.kz16().returnToBus();
        m_hostLast.fill(std::nullopt);
        m_hands.forget();
        ++m_cycles;
        if (!waitUntilServed(ServedWithin)) {
            std::fprintf(stderr, "soak: the replugged unit was not served within %lld s\n",
                         static_cast<long long>(ServedWithin.count() / 1000));
            m_hung = true;
            return false;
        }
        m_hands.setWriting(true);
        return true;
    }

    void print() {
        const long kib = residentKiB();
        const auto second =
            std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - m_start).count();
        if (m_firstMinuteKiB == 0 && second >= 60)
            m_firstMinuteKiB = kib;
        std::printf("%8lld %10ld %12llu %12llu %7d %6llu %12llu\n", static_cast<long long>(second),
                    kib, static_cast<unsigned long long>(m_hostWrites),
                    static_cast<unsigned long long>(m_hands.count()), m_cycles,
                    static_cast<unsigned long long>(m_lost),
                    static_cast<unsigned long long>(m_unit.kz16().meterFramesSent()));
        std::fflush(stdout);
    }

    const Options m_options;
    LocalSocketKZ16& m_unit;
    Watchdog m_watchdog;
    UnitHands m_hands;
    const Clock::time_point m_start;
    std::array<std::optional<std::int32_t>, HostWrites.size()> m_hostLast{};
    std::uint64_t m_hostWrites = 0;
    std::uint64_t m_checked = 0;
    std::uint64_t m_lost = 0;
    int m_cycles = 0;
    bool m_hung = false;
    long m_startKiB = 0;
    long m_firstMinuteKiB = 0;
};

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: soak-console [--seconds N] [--cycles-per-minute N] "
                             "[--writes-per-second N] [--max-growth-mib N]\n");
        return 3;
    }
    const QTemporaryDir home;
    const QByteArray root = home.path().toUtf8();
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("XDG_RUNTIME_DIR", root);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::filesystem::path folder = std::filesystem::path(root.toStdString()) / "kz16";
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);

    // Nothing here reads the unit's request log: one entry keeps its records (up to 100,000,
    // a few MB by the end of a run) out of the resident figures, which are the program's.
    KZ16::Simulator::SimulatorOptions unitOptions;
    unitOptions.logLimit = 1;
    LocalSocketKZ16 unit(folder.string(), "soak", KZ16::Simulator::unitDescription(UnitName),
                         unitOptions);
    int status = 0;
    {
        int qtArgc = 1;
        KZ16ControllerApplication application(qtArgc, argv);
        status = Soak(*options, unit).run();
    }
    return status;
}
