// kz16-simulator: one simulated KZ16, served through the local-socket endpoint until SIGINT
// or SIGTERM unplugs it, printing the parameter and area writes it receives.

#include "KZ16/KZ16Messages.h"
#include "KZ16/Simulator/LocalSocketKZ16.h"
#include "KZ16/Simulator/PadTones.h"
#include "KZ16/Simulator/RequestText.h"
#include "KZ16/Simulator/UnitDescription.h"
#include "KZ16/Simulator/UpdateFault.h"
#include "UsbBulkStandIn/LocalSocketEndpoint.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using namespace KZ16::Simulator;

// A recording made on the unit after it was plugged in.
struct Recording {
    // Checked by parseRecording to be 0 to 5, the range of record's per-pad take counters.
    std::size_t pad = 0;
    // Time after the recorder thread starts, which main does once the unit is plugged in.
    std::chrono::milliseconds after{0};
};

// Filled by parse in command-line order; options that repeat are appended in the order given.
struct Arguments {
    std::string folder; // empty: the endpoint's default folder
    std::string name = "KZ16 Simulator";
    std::string socket = "kz16-simulator";
    std::vector<std::pair<std::string, std::string>> versions;
    std::vector<UpdateFaultSwitch> faults;
    bool verbose = false;
    bool padSamples = false;
    bool stallPads = false;
    bool dropMidTransfer = false;
    std::vector<Recording> recordings;
};

// What --older-firmware reports: below the built-in update image's V2.00.
const std::pair<std::string, std::string> OlderFirmware{"MAIN", "V1.00"};

constexpr const char* Usage =
    "Usage: kz16-simulator [options]\n"
    "Serves one simulated KZ16 to the KZ16 Controller through its local-socket endpoint\n"
    "until interrupted (Ctrl-C unplugs it), printing the parameter writes it receives.\n"
    "\n"
    "  --folder DIR         socket folder (default: the user's runtime folder + /kz16)\n"
    "  --name NAME          device id the program shows (default: KZ16 Simulator)\n"
    "  --socket NAME        socket file NAME.sock (default: kz16-simulator)\n"
    "  --version AREA=TEXT  a firmware version record, repeatable (default: MAIN=V2.00)\n"
    "  --older-firmware     report MAIN=V1.00, so the program offers its update\n"
    "  --fail STEP=FAULT[@N]\n"
    "                       make one step of a firmware update fail once, after N good\n"
    "                       answers of it (default 0); repeatable. STEP: model-name,\n"
    "                       update-mode, ready, metadata, target-sector, data, sector-report,\n"
    "                       program, checksum, reboot. FAULT: no-answer (update-mode, reboot:\n"
    "                       no restart), refuse (status 1; reboot: back with the old\n"
    "                       firmware), corrupt (one byte of the answer spoilt; not for\n"
    "                       update-mode and reboot)\n"
    "  --verbose            print every request, keep-alives included\n"
    "  --pad-samples        start with a tone on each of the six sound pads\n"
    "  --stall-pads         take sound-pad requests without answering them\n"
    "  --drop-mid-transfer  leave the bus halfway through the first pad transfer\n"
    "  --record PAD@SECONDS record a new tone on pad PAD (0 to 5) SECONDS after being\n"
    "                       plugged in, as the unit's own recording; repeatable\n"
    "  --help               print this and exit\n";

// PAD@SECONDS with a pad of 0 to 5 and a time of 0 or more seconds.
std::optional<Recording> parseRecording(const std::string& text) {
    const auto at = text.find('@');
    // "3@" is rejected here; an empty pad text, as in "@2", makes stoul throw.
    if (at == std::string::npos || at + 1 == text.size()) {
        return std::nullopt;
    }
    try {
        std::size_t used = 0;
        const unsigned long pad = std::stoul(text.substr(0, at), &used);
        // used must reach the '@', so "2x@1" is rejected; a negative pad wraps to a large value
        // and fails pad > 5.
        if (used != at || pad > 5) {
            return std::nullopt;
        }
        const std::string time = text.substr(at + 1);
        const double seconds = std::stod(time, &used);
        // The negated range test also rejects NaN, since every comparison with NaN is false, and
        // infinity fails < 1e6.
        if (used != time.size() || !(seconds >= 0.0 && seconds < 1e6)) {
            return std::nullopt;
        }
        return Recording{pad, std::chrono::milliseconds(std::llround(seconds * 1000.0))};
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

// Makes the recordings in time order until they are done or stop is asked.
void record(std::vector<Recording> recordings, SimulatedKZ16& unit, std::stop_token stop) {
    // std::sort is not stable, so recordings with equal times may run in either order.
    std::sort(recordings.begin(), recordings.end(),
              [](const Recording& a, const Recording& b) { return a.after < b.after; });
    const auto plugged = std::chrono::steady_clock::now();
    std::mutex mutex;
    std::condition_variable_any wake;
    // One take counter per pad, so repeated recordings on a pad get takes 1, 2 and on, which
    // padTone receives.
    std::vector<unsigned> takes(6, 0);
    for (const Recording& recording : recordings) {
        std::unique_lock lock(mutex);
        // The predicate is always false, so the wait ends only at the deadline or on a stop
        // request. The local mutex serves only this wait.
        wake.wait_until(lock, stop, plugged + recording.after, [] { return false; });
        if (stop.stop_requested()) {
            return;
        }
        // Any refusal by recordPadSample, such as a unit that is not idle, is printed as busy.
        if (unit.recordPadSample(recording.pad, padTone(recording.pad, ++takes[recording.pad]))) {
            std::printf("Recorded a new sample on pad %zu.\n", recording.pad);
        } else {
            std::printf("Pad %zu is busy: no recording.\n", recording.pad);
        }
        std::fflush(stdout);
    }
}

// The arguments, or none after printing why they do not parse.
std::optional<Arguments> parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // An option that needs a value but comes last falls through to the final branch as
        // incomplete.
        const bool hasValue = i + 1 < argc;
        if (option == "--help") {
            std::fputs(Usage, stdout);
            // Exits at once with status 0, whatever options came before it or follow it.
            std::exit(0);
        } else if (option == "--verbose") {
            arguments.verbose = true;
        } else if (option == "--older-firmware") {
            arguments.versions.push_back(OlderFirmware);
        } else if (option == "--fail" && hasValue) {
            const std::optional<UpdateFaultSwitch> fault = parseUpdateFault(argv[++i]);
            if (!fault) {
                std::fprintf(stderr, "kz16-simulator: --fail needs STEP=FAULT[@N], not %s\n\n%s",
                             argv[i], Usage);
                return std::nullopt;
            }
            arguments.faults.push_back(*fault);
        } else if (option == "--folder" && hasValue) {
            arguments.folder = argv[++i];
        } else if (option == "--name" && hasValue) {
            arguments.name = argv[++i];
        } else if (option == "--socket" && hasValue) {
            arguments.socket = argv[++i];
        } else if (option == "--pad-samples") {
            arguments.padSamples = true;
        } else if (option == "--stall-pads") {
            arguments.stallPads = true;
        } else if (option == "--drop-mid-transfer") {
            arguments.dropMidTransfer = true;
        } else if (option == "--record" && hasValue) {
            const std::optional<Recording> recording = parseRecording(argv[++i]);
            if (!recording) {
                std::fprintf(stderr, "kz16-simulator: --record needs PAD@SECONDS, not %s\n",
                             argv[i]);
                return std::nullopt;
            }
            arguments.recordings.push_back(*recording);
        } else if (option == "--version" && hasValue) {
            const std::string record = argv[++i];
            const auto equals = record.find('=');
            // An empty area ("=V1") is rejected; an empty text ("MAIN=") is accepted.
            if (equals == std::string::npos || equals == 0) {
                std::fprintf(stderr, "kz16-simulator: --version needs AREA=TEXT, not %s\n",
                             record.c_str());
                return std::nullopt;
            }
            arguments.versions.emplace_back(record.substr(0, equals), record.substr(equals + 1));
        } else {
            std::fprintf(stderr, "kz16-simulator: unknown or incomplete option %s\n\n%s", argv[i],
                         Usage);
            return std::nullopt;
        }
    }
    if (arguments.folder.empty()) {
        arguments.folder = UsbBulkStandIn::LocalSocketEndpoint::defaultFolder();
    }
    // defaultFolder may return empty, which leaves no place for the socket.
    if (arguments.folder.empty()) {
        std::fputs("kz16-simulator: no runtime folder; give one with --folder\n", stderr);
        return std::nullopt;
    }
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = parse(argc, argv);
    if (!arguments) {
        // Exit status 2 for bad arguments, 1 when the socket cannot be served, and 0 after a stop
        // signal.
        return 2;
    }
    // Taken by sigwait below; blocked before any thread starts, so every thread inherits it.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The endpoint makes the folder too; whoever comes first makes it the user's alone.
    std::error_code error;
    // Permissions are set only on a folder made here; any error is left in error and not acted on
    // here.
    if (std::filesystem::create_directory(arguments->folder, error)) {
        std::filesystem::permissions(arguments->folder, std::filesystem::perms::owner_all, error);
    }

    SimulatorOptions options;
    // Without any --version or --older-firmware, the options keep their default versions.
    if (!arguments->versions.empty()) {
        options.versions = arguments->versions;
    }
    options.updateFaults = arguments->faults;
    if (arguments->padSamples) {
        for (std::size_t pad = 0; pad < options.padSamples.size(); ++pad) {
            options.padSamples[pad] = padTone(pad);
        }
    }
    // Plugged in only once its requests are printed.
    options.onBusAtStart = false;
    // Held by unique_ptr so reset can unplug it before the final message is printed.
    auto unit = std::make_unique<LocalSocketKZ16>(arguments->folder, arguments->socket,
                                                  unitDescription(arguments->name), options);
    const bool verbose = arguments->verbose;
    // The flag is captured by value; unless verbose, only parameter writes are printed.
    unit->kz16().setRequestListener([verbose](const ReceivedRequest& request) {
        if (verbose || request.kind == KZ16::KZ16WriteParamMessage::Kind ||
            request.kind == KZ16::KZ16WriteParamsMessage::Kind) {
            std::printf("%s\n", describeRequest(request).c_str());
            std::fflush(stdout);
        }
    });
    std::printf("Serving the simulated KZ16 \"%s\" at %s; Ctrl-C unplugs it.\n",
                arguments->name.c_str(), unit->socketPath().c_str());
    std::fflush(stdout);
    // Both switches are set before returnToBus, so they already hold for the first transfer.
    unit->kz16().setPadsStalled(arguments->stallPads);
    if (arguments->dropMidTransfer) {
        unit->kz16().dropOffBusMidPadTransfer();
    }
    unit->kz16().returnToBus();
    // Plugging in is checked after returnToBus, which onBusAtStart = false left to this point.
    if (!unit->isPlugged()) {
        std::fprintf(stderr, "kz16-simulator: cannot serve the socket %s\n",
                     unit->socketPath().c_str());
        return 1;
    }
    // The recordings are copied into the thread; unit is captured by reference, which is why the
    // thread is joined before unit.reset.
    std::jthread recorder([&unit, recordings = arguments->recordings](std::stop_token stop) {
        record(recordings, unit->kz16(), stop);
    });

    int signal = 0;
    // The signals are blocked in every thread, so only this call takes them.
    sigwait(&stopSignals, &signal);
    // The explicit stop and join must come before unit.reset; the jthread's destructor alone would
    // come too late.
    recorder.request_stop();
    recorder.join();
    // Once unplugged, every request that came in has been printed.
    unit.reset();
    std::printf("Unplugged.\n");
    return 0;
}
