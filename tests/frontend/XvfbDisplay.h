// XvfbDisplay: a private X server for this test process, so window tests run the same on a
// desktop, a server and CI, with Mesa's software renderer and a silent audio driver.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace frontend::test {

class XvfbDisplay {
public:
    // The process's server, started on first use.
    static XvfbDisplay& Get() {
        static XvfbDisplay display;
        return display;
    }
    bool available() const { return pid_ > 0; }
    // Why no display could be started.
    const std::string& problem() const { return problem_; }

    ~XvfbDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

private:
    XvfbDisplay() {
        const std::string server = FindServer();
        if (server.empty()) {
            problem_ = "Xvfb is not installed (apt-get install xvfb)";
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            problem_ = "no pipe for Xvfb";
            return;
        }
        // Xvfb picks a free display itself and writes its number to the pipe.
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {"Xvfb",        "-displayfd", fd,    "-screen", "0",
                                         "1280x720x24", "-nolisten",  "tcp", "-noreset"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, server.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            close(fds[0]);
            close(fds[1]);
            problem_ = "cannot start " + server;
            return;
        }
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (poll(&p, 1, 15000) > 0) {
            char c = 0;
            if (read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            number.push_back(c);
        }
        close(fds[0]);
        if (number.empty()) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            problem_ = "Xvfb did not report a display";
            return;
        }
        pid_ = pid;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    static std::string FindServer() {
        const char* path = std::getenv("PATH");
        std::stringstream dirs(path ? path : "/usr/bin");
        std::string dir;
        while (std::getline(dirs, dir, ':')) {
            const std::filesystem::path candidate = std::filesystem::path(dir) / "Xvfb";
            if (access(candidate.c_str(), X_OK) == 0)
                return candidate.string();
        }
        return {};
    }

    pid_t pid_ = -1;
    std::string problem_;
};

}  // namespace frontend::test
