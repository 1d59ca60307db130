#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Log, CaptureRecordsLevelAndFormattedText) {
    LogCapture capture(LogCapture::Quiet);
    Log("TEST: {} apples in {}", 3, "the basket");
    LogError("TEST: {} failed", std::string("loading"));

    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::Info);
    EXPECT_EQ(capture.Entries()[0].text, "TEST: 3 apples in the basket");
    EXPECT_EQ(capture.Entries()[1].level, LogLevel::Error);
    EXPECT_EQ(capture.Entries()[1].text, "TEST: loading failed");
    EXPECT_TRUE(capture.Contains("apples"));
    EXPECT_FALSE(capture.Contains("pears"));
    EXPECT_EQ(capture.Count("TEST:"), 2u);

    capture.Clear();
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_EQ(capture.Count("TEST:"), 0u);
}

TEST(Log, NestedCapturesEachRecordUntilDestroyed) {
    LogCapture outer(LogCapture::Quiet);
    {
        LogCapture inner(LogCapture::Quiet);
        Log("TEST: both");
        EXPECT_EQ(inner.Count("TEST: both"), 1u);
    }
    Log("TEST: outer only");
    EXPECT_EQ(outer.Entries().size(), 2u);

    LogCapture later(LogCapture::Quiet);
    EXPECT_TRUE(later.Entries().empty());
}

TEST(Log, QuietCaptureSilencesConsoleOnlyWhileAlive) {
    testing::internal::CaptureStderr();
    {
        LogCapture quiet(LogCapture::Quiet);
        LogCapture echo;  // a nested echoing capture must not re-open the console
        Log("TEST: hushed line");
    }
    {
        LogCapture echo(LogCapture::Echo);
        Log("TEST: echoed line");
    }
    LogError("TEST: plain line");
    const std::string console = testing::internal::GetCapturedStderr();

    EXPECT_EQ(console.find("hushed line"), std::string::npos);
    EXPECT_NE(console.find("echoed line"), std::string::npos);
    EXPECT_NE(console.find("[error] TEST: plain line"), std::string::npos);
}

}  // namespace
}  // namespace engine
