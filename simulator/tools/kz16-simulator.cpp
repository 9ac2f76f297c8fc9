// kz16-simulator: one simulated KZ16, served through the local-socket endpoint until SIGINT
// or SIGTERM unplugs it, printing the parameter and area writes it receives.

#include "KZ16/KZ16Messages.h"
#include "KZ16/Simulator/LocalSocketKZ16.h"
#include "KZ16/Simulator/RequestText.h"
#include "KZ16/Simulator/UnitDescription.h"
#include "KZ16/Simulator/UpdateFault.h"
#include "UsbBulkStandIn/LocalSocketEndpoint.h"

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using namespace KZ16::Simulator;

struct Arguments {
    std::string folder; // empty: the endpoint's default folder
    std::string name = "KZ16 Simulator";
    std::string socket = "kz16-simulator";
    std::vector<std::pair<std::string, std::string>> versions;
    std::vector<UpdateFaultSwitch> faults;
    bool verbose = false;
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
    "  --help               print this and exit\n";

// The arguments, or none after printing why they do not parse.
std::optional<Arguments> parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--help") {
            std::fputs(Usage, stdout);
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
        } else if (option == "--version" && hasValue) {
            const std::string record = argv[++i];
            const auto equals = record.find('=');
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
    if (std::filesystem::create_directory(arguments->folder, error)) {
        std::filesystem::permissions(arguments->folder, std::filesystem::perms::owner_all, error);
    }

    SimulatorOptions options;
    if (!arguments->versions.empty()) {
        options.versions = arguments->versions;
    }
    options.updateFaults = arguments->faults;
    // Plugged in only once its requests are printed.
    options.onBusAtStart = false;
    auto unit = std::make_unique<LocalSocketKZ16>(arguments->folder, arguments->socket,
                                                  unitDescription(arguments->name), options);
    const bool verbose = arguments->verbose;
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
    unit->kz16().returnToBus();
    if (!unit->isPlugged()) {
        std::fprintf(stderr, "kz16-simulator: cannot serve the socket %s\n",
                     unit->socketPath().c_str());
        return 1;
    }

    int signal = 0;
    sigwait(&stopSignals, &signal);
    // Once unplugged, every request that came in has been printed.
    unit.reset();
    std::printf("Unplugged.\n");
    return 0;
}
