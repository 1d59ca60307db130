/*
 * Checks the device used on a local machine without opening a browser. The command line is
 * examined as a list of arguments, refusals are recognised by their log lines, and the reported
 * platform and network state are read back directly.
 */
#include "platform/LocalDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"

using engine::LogCapture;
using namespace platform;

namespace {

// These tests never hand the local device an address it would open: that would start a
// browser on the machine running them.

TEST(LocalDevice, OpenerGetsTheAddressAsOneArgument) {
    // The address is full of characters a shell would act on. As a single list element it reaches
    // the opener unchanged.
    const std::string url = "https://example.com/a;b&c|d$(e)";
    EXPECT_EQ(OpenerArguments(url), (std::vector<std::string>{"xdg-open", url}));
}

TEST(LocalDevice, RefusesBadAddressesBeforeStartingAnything) {
    LocalDevice device;
    LogCapture log(LogCapture::Quiet);
    EXPECT_FALSE(device.OpenURL("http://example.com"));
    EXPECT_FALSE(device.OpenURL("https://x; xdg-open file:///etc/passwd"));
    EXPECT_EQ(log.Count("DEVICE: refusing to open"), 2u);
    // That message would mean a launch had been attempted, so its absence shows the check comes
    // first.
    EXPECT_FALSE(log.Contains("could not start"));
}

TEST(LocalDevice, ReportsAndroidAndAFixedReachability) {
    LocalDevice device;
    EXPECT_EQ(device.platform(), RuntimePlatform::Android);
    device.SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(device.internetReachability(), NetworkReachability::NotReachable);
    device.SetReachability(NetworkReachability::ViaCarrier);
    EXPECT_EQ(device.internetReachability(), NetworkReachability::ViaCarrier);
}

}  // namespace
