// RecordingDevice: the device of tests and headless runs. It opens nothing: it records the
// addresses that passed the checks and reports whatever reachability and platform it is told
// (online through the local network, on Android, until told otherwise).
#pragma once

#include <string>
#include <vector>

#include "platform/Device.h"

namespace platform {

class RecordingDevice final : public Device {
public:
    RecordingDevice() : Device(RuntimePlatform::Android) {}

    // Every address that would have been opened, oldest first.
    std::vector<std::string> openedUrls;

    NetworkReachability internetReachability() const override { return reachability_; }
    void SetReachability(NetworkReachability r) override { reachability_ = r; }

protected:
    bool Launch(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }

private:
    NetworkReachability reachability_ = NetworkReachability::ViaLocalArea;
};

}  // namespace platform
