#pragma once

// A devserver in a child process of the test, on ports of its own: what a hostile client meets, with the
// server's own sockets, files and limits. Its ports come back through a pipe.

#include "devserver/DevServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

struct Child {
    pid_t pid = -1;
    std::uint16_t http = 0;
    std::uint16_t login = 0;
    std::uint16_t game = 0;
};

// What the child logs goes to `logPath` when one is given; `ready` runs in the child once the server started
// (it may fill the server's state), `before` before it starts (it may lower the process's limits).
inline Child startChild(const devserver::Options& options, const std::string& logPath = {},
                        const std::function<void(devserver::DevServer&)>& ready = {},
                        const std::function<void()>& before = {}) {
    int ports[2];
    if (::pipe(ports) != 0) {
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The server goes with the test, however the test ends.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(ports[0]);
        if (!logPath.empty()) {
            const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            ::dup2(log, STDOUT_FILENO);
            ::dup2(log, STDERR_FILENO);
        }
        if (before) {
            before();
        }
        devserver::DevServer server(options);
        if (!server.start()) {
            ::_exit(3);
        }
        if (ready) {
            ready(server);
        }
        const std::uint16_t all[3] = {server.httpPort(), server.loginPort(), server.gamePort()};
        if (::write(ports[1], all, sizeof all) != static_cast<ssize_t>(sizeof all)) {
            ::_exit(4);
        }
        for (;;) {
            server.pollFor(std::chrono::milliseconds(2));
        }
    }
    ::close(ports[1]);
    Child child;
    child.pid = pid;
    std::uint16_t all[3] = {0, 0, 0};
    if (pid > 0 && ::read(ports[0], all, sizeof all) == static_cast<ssize_t>(sizeof all)) {
        child.http = all[0];
        child.login = all[1];
        child.game = all[2];
    }
    ::close(ports[0]);
    return child;
}

inline Child startChild(const std::string& storePath, const std::string& logPath = {}) {
    devserver::Options options;
    options.statePath = storePath;
    return startChild(options, logPath);
}

// Kills the child and waits for it; true when it was still running until the kill.
inline bool killChild(Child& child) {
    if (child.pid <= 0) {
        return false;
    }
    ::kill(child.pid, SIGKILL);
    int status = 0;
    const bool waited = ::waitpid(child.pid, &status, 0) == child.pid;
    child.pid = -1;
    return waited && WIFSIGNALED(status);
}

// The child's resident memory in KiB, from /proc.
inline long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of the text that hold the fragment.
inline int linesWith(const std::string& text, const std::string& fragment) {
    std::istringstream in(text);
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        count += line.find(fragment) != std::string::npos ? 1 : 0;
    }
    return count;
}
