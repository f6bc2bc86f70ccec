// The local login, game and HTTP server for running the client on this machine.
//
//   devserver [--http PORT] [--login PORT] [--game PORT] [--state STORE] [--fixtures DIR] [--root DIR]
//             [--log FILE]
//
// STORE is the SQLite file that keeps accounts and every role's progress across runs; without --state they
// are kept in memory only, and every name given is a file (made when missing). FILE takes the log instead of
// standard error, at most 32 MiB with the one before it as FILE.1; either way at most 200 lines a second are
// written, whatever the clients send.
//
// The HTTP port defaults to the one the client's configuration points at (18080); the login and game
// servers take free ports unless given, since the server list tells the client where they are.

#include "devserver/DevServer.h"

#include "engine/base/Log.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::atomic<bool> stopRequested{false};

void onSignal(int) {
    stopRequested = true;
}

bool parsePort(const char* text, std::uint16_t& port) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 65535) {
        return false;
    }
    port = static_cast<std::uint16_t>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    devserver::Options options;
    options.httpPort = 18080;
    options.logLinesPerSecond = 200;
    bool valid = true;
    for (int i = 1; i < argc && valid; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--http" && hasValue) {
            valid = parsePort(argv[++i], options.httpPort);
        } else if (arg == "--login" && hasValue) {
            valid = parsePort(argv[++i], options.loginPort);
        } else if (arg == "--game" && hasValue) {
            valid = parsePort(argv[++i], options.gamePort);
        } else if (arg == "--state" && hasValue) {
            options.statePath = argv[++i];
        } else if (arg == "--fixtures" && hasValue) {
            options.fixtures = argv[++i];
        } else if (arg == "--root" && hasValue) {
            options.packageRoot = argv[++i];
        } else if (arg == "--log" && hasValue) {
            options.logFile = argv[++i];
        } else {
            valid = false;
        }
    }
    if (!valid) {
        std::fprintf(
            stderr,
            "usage: devserver [--http PORT] [--login PORT] [--game PORT] [--state FILE] "
            "[--fixtures DIR] [--root DIR] [--log FILE]\n"
            "  --state FILE  the store of accounts and roles (made when missing); without it they are "
            "kept in memory only\n");
        return 2;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    devserver::DevServer server(options);
    if (!server.start()) {
        std::fprintf(stderr, "devserver: could not start\n");
        return 1;
    }
    std::printf("devserver: ready on http %u, login %u, game %u\n", server.httpPort(), server.loginPort(),
                server.gamePort());
    if (!options.logFile.empty()) {
        engine::log::info("devserver: ready on http {}, login {}, game {}", server.httpPort(),
                          server.loginPort(), server.gamePort());
    }
    while (!stopRequested) {
        server.pollFor(std::chrono::milliseconds(20));
    }
    server.stop();
    std::printf("devserver: stopped\n");
    return 0;
}
