#include "platform/Device.h"

#include <fmt/format.h>

#include <cstddef>

#include "engine/Log.h"
#include "platform/RecordingDevice.h"

namespace platform {

namespace {

std::unique_ptr<Device>& Installed() {
    static std::unique_ptr<Device> device;
    return device;
}

constexpr std::string_view kScheme = "https://";
constexpr std::size_t kMaxUrlLength = 2048;

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The unreserved and reserved characters of RFC 3986, plus '%' for escapes.
bool IsUrlChar(char c) {
    return IsAlnum(c) ||
           std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

// The address as it may appear in a log line: bytes outside printable ASCII are escaped (so a
// refused address cannot forge a line of its own) and long ones are cut.
std::string Printable(std::string_view url) {
    constexpr std::size_t kShown = 200;
    std::string out;
    for (std::size_t i = 0; i < url.size() && i < kShown; ++i) {
        const auto byte = static_cast<unsigned char>(url[i]);
        if (byte < 0x20 || byte >= 0x7F || byte == '\\')
            out += fmt::format("\\x{:02x}", byte);
        else
            out += url[i];
    }
    if (url.size() > kShown)
        out += "...";
    return out;
}

}  // namespace

Device& Device::Get() {
    std::unique_ptr<Device>& device = Installed();
    if (!device) {
        engine::Log("DEVICE: no device installed; using a recording stand-in");
        device = std::make_unique<RecordingDevice>();
    }
    return *device;
}

void Device::Install(std::unique_ptr<Device> device) {
    Installed() = std::move(device);
}

bool IsOpenableUrl(std::string_view url) {
    if (url.size() > kMaxUrlLength || !url.starts_with(kScheme))
        return false;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (!IsUrlChar(url[i]))
            return false;
        if (url[i] == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2])))
            return false;
    }
    const std::string_view rest = url.substr(kScheme.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // "https://store.example@elsewhere" shows one host and opens another: refuse user parts.
    if (authority.empty() || authority.find('@') != std::string_view::npos)
        return false;
    return IsAlnum(authority.front()) || authority.front() == '[';
}

bool Device::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        engine::Log("DEVICE: refusing to open \"{}\": only well-formed https addresses open",
                    Printable(url));
        return false;
    }
    return Launch(std::string(url));
}

}  // namespace platform
