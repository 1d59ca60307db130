/*
 * Checks that analytics events are appended to a local file as one JSON object per line, and that
 * a failing file does not stop later events. Each test works in a temporary folder of its own,
 * logs events and reads the file back as plain lines before parsing them.
 */
#include "platform/LocalAnalytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"

using namespace platform;

namespace {

// Returns the lines without their line breaks, and an empty list if the file cannot be opened.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

class LocalAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running side by side do not share a
        // folder.
        dir = std::filesystem::temp_directory_path() /
              ("dayshift_analytics_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since old lines would upset the
        // line count.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(LocalAnalyticsTest, EachEventIsOneJsonLineWithNameParametersAndUtcTime) {
    LocalAnalytics analytics(dir / LocalAnalytics::kFileName);
    analytics.LogEvent({"Level_15_Start", std::nullopt});
    analytics.LogEvent(
        {"Show_Banner", std::pair{std::string("Chapter_ID_0"), std::string("Level_ID")}});
    const std::vector<std::string> lines = Lines(analytics.file());
    ASSERT_EQ(lines.size(), 2u);
    const engine::Json first = engine::Json::parse(lines[0]);
    // The time cannot be known in advance, so it is read from the written line and used to build
    // the expected one.
    EXPECT_EQ(first.dump(),
              engine::Json::parse(LocalAnalytics::Line({"Level_15_Start", std::nullopt},
                                                       first["time"].get<std::string>()))
                  .dump());
    // Searching at position 0 matches only at the start of the line. This pins the raw text: the
    // key order, and {} for an event without parameters.
    EXPECT_EQ(lines[0].rfind(R"({"name":"Level_15_Start","parameters":{},"time":")", 0), 0u);
    const engine::Json second = engine::Json::parse(lines[1]);
    EXPECT_EQ(second["parameters"]["Chapter_ID_0"], "Level_ID");
    // 2026-12-24T11:49:26.123Z
    const std::string time = second["time"];
    // Ten characters of date, the T, twelve of time with milliseconds and the Z make 24.
    ASSERT_EQ(time.size(), 24u) << time;
    EXPECT_EQ(time[10], 'T');
    EXPECT_EQ(time.back(), 'Z');
}

TEST_F(LocalAnalyticsTest, AnUnwritableFileIsLoggedOnceAndLaterEventsGoOn) {
    engine::LogCapture log(engine::LogCapture::Quiet);
    // A folder where the file should be: every append fails.
    std::filesystem::create_directories(dir / "blocked");
    LocalAnalytics analytics(dir / "blocked");
    for (int k = 0; k < 3; ++k)
        analytics.LogEvent({"Level_1_Start", std::nullopt});
    // Each failed write is counted, but only the first is logged, so a lasting fault does not fill
    // the log.
    EXPECT_EQ(analytics.failedWrites(), 3);
    EXPECT_EQ(log.Count("ANALYTICS: cannot write"), 1u);
}

}  // namespace
