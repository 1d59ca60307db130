/*
 * Checks the rules for opening addresses and the settings a device reports. The fixture installs a
 * recording device, and the tests change it through their own pointer but read it back through
 * Device::Get(), which shows that both reach the same object. The last test runs without the
 * fixture to see what Get() supplies when nothing is installed.
 */
#include "platform/Device.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/RecordingDevice.h"

using engine::LogCapture;
using namespace platform;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto made = std::make_unique<RecordingDevice>();
        // Taken before the move, since Install then owns the device.
        device = made.get();
        Device::Install(std::move(made));
    }
    void TearDown() override { Device::Install(nullptr); }
    RecordingDevice* device = nullptr;
};

TEST_F(DeviceTest, OpensOnlyWellFormedHttpsAddresses) {
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.example.dayshift", true},
        {"https://example.com", true},
        {"https://example.com:8443/privacy%20policy#top", true},
        {"https://[2001:db8::1]/", true},
        {"https://x;rm", true},  // odd but harmless: it is never seen by a shell
        {"", false},
        {"http://example.com", false},
        {"HTTPS://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://x; rm -rf ~", false},
        {"https://example.com/a b", false},
        {" https://example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://store.example@elsewhere.example/", false},
        {"https://example.com/\n", false},
        {"https://example.com/\x7f", false},
        {"https://example.com/`id`", false},
        {"https://example.com/%zz", false},
        {"https://example.com/%2", false},
        {"https://ex\xc3\xa4mple.com", false},
        {"https://example.com/" + std::string(2100, 'a'), false},
    };
    // Collects the accepted addresses in order. The final comparison then also shows that no
    // refused one was recorded.
    std::vector<std::string> opened;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // A new capture for each case, so the count below covers this address alone.
        LogCapture log(LogCapture::Quiet);
        EXPECT_EQ(IsOpenableUrl(c.url), c.opens);
        EXPECT_EQ(Device::Get().OpenURL(c.url), c.opens);
        // The address is examined twice but logged once: OpenURL reports a refusal, while
        // IsOpenableUrl just answers.
        EXPECT_EQ(log.Count("DEVICE: refusing to open"), c.opens ? 0u : 1u);
        if (c.opens)
            opened.push_back(c.url);
    }
    EXPECT_EQ(device->openedUrls, opened);
}

TEST_F(DeviceTest, RefusalLineCannotForgeAnotherLine) {
    LogCapture log(LogCapture::Quiet);
    EXPECT_FALSE(device->OpenURL("https://x\n[error] FAKE"));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text.find('\n'), std::string::npos);
    // The line break is written out as the four visible characters \x0a, so the text after it
    // stays within the same entry.
    EXPECT_TRUE(log.Contains("https://x\\x0a[error] FAKE"));
}

TEST_F(DeviceTest, ReachabilityAndPlatformReportWhatTheyAreSetTo) {
    EXPECT_EQ(device->internetReachability(), NetworkReachability::ViaLocalArea);
    EXPECT_EQ(device->platform(), RuntimePlatform::Android);
    for (NetworkReachability r :
         {NetworkReachability::NotReachable, NetworkReachability::ViaCarrier,
          NetworkReachability::ViaLocalArea}) {
        // The first value in each list differs from the default checked above, so a setter without
        // effect would fail at once.
        device->SetReachability(r);
        EXPECT_EQ(Device::Get().internetReachability(), r);
    }
    for (RuntimePlatform p :
         {RuntimePlatform::IPhonePlayer, RuntimePlatform::LinuxDesktop, RuntimePlatform::Android}) {
        device->SetPlatform(p);
        EXPECT_EQ(Device::Get().platform(), p);
    }
}

TEST_F(DeviceTest, KeepAwakeIsRemembered) {
    EXPECT_FALSE(device->keepAwake());
    device->SetKeepAwake(true);
    EXPECT_TRUE(Device::Get().keepAwake());
    device->SetKeepAwake(false);
    EXPECT_FALSE(Device::Get().keepAwake());
}

// Uses plain TEST because the fixture would install a device, and this case needs none.
TEST(Device, WithoutAnInstalledDeviceGetUsesARecordingOne) {
    Device::Install(nullptr);
    // Must exist before the first Get(), which creates the fallback and logs that it did. Later
    // calls return the same object without another line.
    LogCapture log(LogCapture::Quiet);
    auto* fallback = dynamic_cast<RecordingDevice*>(&Device::Get());
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(&Device::Get(), fallback);
    EXPECT_EQ(log.Count("DEVICE: no device installed"), 1u);
    EXPECT_TRUE(fallback->OpenURL("https://example.com"));
    EXPECT_EQ(fallback->openedUrls, std::vector<std::string>{"https://example.com"});
    // Drops the fallback along with the address it recorded, so later tests do not meet it.
    Device::Install(nullptr);
}

}  // namespace
