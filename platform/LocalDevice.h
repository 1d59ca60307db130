// LocalDevice: the desktop's own device services.
//
// Addresses open in the desktop's browser through xdg-open, started with posix_spawnp (no
// shell; the address is one argument of its own) and reaped later without waiting. The network
// counts as reachable through the local area when any interface other than loopback is up
// with an address (asked of the system at most once a second), unless SetReachability fixed an
// answer. The platform reported is Android: the desktop build stands in for the Android phone,
// so the store links and the review card take the game's Android branch.
#pragma once

#include <sys/types.h>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/Device.h"

namespace platform {

class LocalDevice final : public Device {
public:
    LocalDevice() : Device(RuntimePlatform::Android) {}
    ~LocalDevice() override;

    NetworkReachability internetReachability() const override;
    void SetReachability(NetworkReachability r) override { fixed_ = r; }

protected:
    bool Launch(const std::string& url) override;

private:
    void ReapFinished();

    std::optional<NetworkReachability> fixed_;
    mutable std::optional<NetworkReachability> probed_;
    mutable std::chrono::steady_clock::time_point probedAt_;
    std::vector<pid_t> children_;
};

// The arguments that start the desktop's opener for `url`, program name first.
std::vector<std::string> OpenerArguments(const std::string& url);

}  // namespace platform
