// Device: what a phone offers the game besides the screen.
//
// Opening an external address (store and privacy pages), the network's reachability, which
// platform the game runs on, and keeping the screen awake. One device is installed at start-up
// (the app installs a LocalDevice; tests install a RecordingDevice) and game code reaches it
// through Device::Get(). Until one is installed, Get() installs a RecordingDevice, so a test
// that forgets to install one can never launch anything on the machine.
//
// Addresses are checked here, once, for every device: only "https://" addresses with a host
// and nothing but URL characters (RFC 3986) are opened; anything else gets one log line
// "DEVICE: refusing to open ..." and a false return. The local device starts the desktop's
// opener without a shell, the address being one argument of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class NetworkReachability : std::uint8_t {
    NotReachable,
    ViaCarrier,    // mobile data
    ViaLocalArea,  // Wi-Fi or cable
};

enum class RuntimePlatform : std::uint8_t {
    Android,
    IPhonePlayer,
    LinuxDesktop,
};

class Device {
public:
    virtual ~Device() = default;

    // The installed device (installing a RecordingDevice when there is none).
    static Device& Get();
    // Makes `device` the one Get() returns; nullptr uninstalls.
    static void Install(std::unique_ptr<Device> device);

    // Opens `url` outside the game if it is a well-formed https address; false (with a log
    // line) when refused or when it could not be started.
    bool OpenURL(std::string_view url);

    // How the device reaches the network.
    virtual NetworkReachability internetReachability() const = 0;
    // Fixes the reported reachability (tests, offline play).
    virtual void SetReachability(NetworkReachability reachability) = 0;

    RuntimePlatform platform() const { return platform_; }
    // Changes the reported platform (tests, or a run that wants another platform's branch).
    void SetPlatform(RuntimePlatform p) { platform_ = p; }

    bool keepAwake() const { return keepAwake_; }
    // Whether the screen must never dim or sleep (the frontend applies it to the window).
    void SetKeepAwake(bool on) { keepAwake_ = on; }

protected:
    explicit Device(RuntimePlatform p) : platform_(p) {}
    // Starts the opener for an address that passed the checks; false if it could not.
    virtual bool Launch(const std::string& url) = 0;

private:
    RuntimePlatform platform_;
    bool keepAwake_ = false;
};

// Whether `url` may be opened: scheme exactly "https", a host (without a user part), only
// URL characters with well-formed %-escapes, and at most 2048 characters.
bool IsOpenableUrl(std::string_view url);

}  // namespace platform
