/*
 * Tells whether the machine is on a network and starts the desktop's URL opener as a child
 * process. A reachability query returns the fixed answer if there is one, else the last interface
 * probe, renewed once it is too old. Launch keeps each child's pid in children_, and ReapFinished,
 * run at the next Launch and in the destructor, collects those that have ended.
 */
#include "platform/LocalDevice.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Log.h"

extern char** environ;

namespace platform {

namespace {

constexpr auto kProbeInterval = std::chrono::seconds(1);

NetworkReachability ProbeInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return NetworkReachability::NotReachable;
    NetworkReachability found = NetworkReachability::NotReachable;
    for (const ifaddrs* i = list; i; i = i->ifa_next) {
        // ifa_addr may be null for an interface without an address, so it is tested before
        // sa_family is read.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) ||
            !(i->ifa_flags & IFF_RUNNING))
            continue;
        if (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6) {
            found = NetworkReachability::ViaLocalArea;
            break;
        }
    }
    freeifaddrs(list);
    return found;
}

}  // namespace

std::vector<std::string> OpenerArguments(const std::string& url) {
    return {"xdg-open", url};
}

LocalDevice::~LocalDevice() {
    ReapFinished();
}

NetworkReachability LocalDevice::internetReachability() const {
    if (fixed_)
        return *fixed_;
    const auto now = std::chrono::steady_clock::now();
    if (!probed_ || now - probedAt_ >= kProbeInterval) {
        probed_ = ProbeInterfaces();
        probedAt_ = now;
    }
    return *probed_;
}

bool LocalDevice::Launch(const std::string& url) {
    ReapFinished();
    // Must outlive the spawn call, since argv holds pointers into these strings.
    std::vector<std::string> args = OpenerArguments(url);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // The opener reads nothing from us; its own output goes where ours does.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (err != 0) {
        engine::LogError("DEVICE: could not start {}: {}", args[0], std::strerror(err));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void LocalDevice::ReapFinished() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        // With WNOHANG a result of 0 means still running, and the pid stays listed; ECHILD means
        // there is no such child left to wait for, so it is dropped too.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

}  // namespace platform
