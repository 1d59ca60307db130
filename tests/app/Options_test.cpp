/*
 * Checks how command line arguments become options or a refusal. Parse puts a program name in
 * front and calls ParseOptions; the tests then read the outcome, where a refusal has exit code 2
 * and a message naming the problem. Accepted input is checked by the values that end up in the
 * options.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace app {
namespace {

ParseOutcome Parse(std::vector<std::string> args) {
    // Takes the place of argv[0], so the cases list only what a user would type.
    args.insert(args.begin(), "dayshift");
    return ParseOptions(args);
}

TEST(Options, NumbersAreDecimalOnly) {
    struct Case {
        std::vector<std::string> args;
        std::optional<int> level;
        int frames;
    };
    // Level 15 is stored as index 14; without --frames the count is 600, and without --level the
    // level stays empty.
    const Case good[] = {
        {{"--level", "15"}, 14, 600},
        {{"--level", "015"}, 14, 600},  // a leading zero is not octal
        {{"--frames", "010"}, std::nullopt, 10},
        {{"--frames=7"}, std::nullopt, 7},
    };
    for (const auto& c : good) {
        SCOPED_TRACE(c.args.back());
        const ParseOutcome out = Parse(c.args);
        ASSERT_TRUE(out.options) << out.message;
        EXPECT_EQ(out.options->level, c.level);
        EXPECT_EQ(out.options->frames, c.frames);
    }
    // Forms a looser parser might accept, such as base prefixes, a plus sign, a trailing space or
    // an exponent. 99999999999 does not fit a 32-bit int, and 18446744073709551616 is 2^64, one
    // more than 64 unsigned bits can hold.
    const std::vector<std::string> bad[] = {
        {"--level", "0x0e"},
        {"--level", "0o16"},
        {"--level", "0b1110"},
        {"--level", "+14"},
        {"--level", "14 "},
        {"--level", "1e1"},
        {"--frames", "0x10"},
        {"--frames", "0"},
        {"--frames", ""},
        {"--level", ""},
        {"--frames", "99999999999"},
        {"--seed", "-1"},
        {"--seed", "0x10"},
        {"--seed", "18446744073709551616"},
        {"--seed", ""},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0] + " '" + args[1] + "'");
        const ParseOutcome out = Parse(args);
        EXPECT_FALSE(out.options);
        EXPECT_EQ(out.exitCode, 2);
        EXPECT_NE(out.message.find("decimal"), std::string::npos) << out.message;
    }
}

TEST(Options, ASeedIsKeptExactlyAndNoneMeansTheClock) {
    EXPECT_FALSE(Parse({"--headless"}).options->seed);
    // This is 2^64 - 1, the largest unsigned 64-bit value; going through a signed 64-bit integer
    // or a double would not keep it exactly.
    EXPECT_EQ(Parse({"--seed", "18446744073709551615"}).options->seed, 18446744073709551615ull);
    EXPECT_EQ(Parse({"--seed", "007"}).options->seed, 7u);
}

// --level counts as the level grid does, from 1; the index inside stays 0-based.
TEST(Options, LevelNumbersCountFromOne) {
    // Accepted rows carry the 0-based index, refused rows a part of the message. Scrambled_Egg
    // gives 14, the same index as --level 15. Level 21 lies within 1 to 31 and is refused all the
    // same, with a message of its own.
    const struct {
        std::vector<std::string> args;
        std::optional<int> index;  // nullopt: refused
        const char* says;          // in the refusal
    } cases[] = {
        {{"--level", "1"}, 0, ""},
        {{"--level", "2"}, 1, ""},
        {{"--recipe", "Scrambled_Egg"}, 14, ""},
        {{"--level", "0"}, std::nullopt, "--level 0 is out of range: levels are 1 to 31"},
        {{"--level", "-1"}, std::nullopt, "--level -1 is out of range: levels are 1 to 31"},
        {{"--level", "32"}, std::nullopt, "--level 32 is out of range: levels are 1 to 31"},
        {{"--level", "21"}, std::nullopt, "--level 21 (ChickenCorn_Soup) is not available yet"},
        {{"--recipe", "Coffee"}, 12, ""},
        {{"--recipe", "Pizza_Fajita"},
         std::nullopt,
         "--recipe Pizza_Fajita: level 18 (Pizza_Recipe)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const ParseOutcome out = Parse(c.args);
        if (c.index) {
            ASSERT_TRUE(out.options) << out.message;
            EXPECT_EQ(out.options->level, c.index);
        } else {
            EXPECT_FALSE(out.options);
            EXPECT_EQ(out.exitCode, 2);
            EXPECT_NE(out.message.find(c.says), std::string::npos) << out.message;
        }
    }
}

TEST(Options, EmptyDataDirIsRefused) {
    // Both spellings of an empty value are tried: a separate empty argument, and nothing after the
    // equals sign.
    for (const auto& args :
         {std::vector<std::string>{"--data-dir", ""}, std::vector<std::string>{"--data-dir="}}) {
        const ParseOutcome out = Parse(args);
        EXPECT_FALSE(out.options);
        EXPECT_EQ(out.exitCode, 2);
        EXPECT_NE(out.message.find("--data-dir"), std::string::npos) << out.message;
    }
    const ParseOutcome given = Parse({"--data-dir", "saves"});
    ASSERT_TRUE(given.options);
    EXPECT_EQ(given.options->dataDir, "saves");
}

TEST(Options, AnalyticsLogTakesAFileAndRefusesAnEmptyOne) {
    for (const auto& args : {std::vector<std::string>{"--analytics-log", ""},
                             std::vector<std::string>{"--analytics-log="}}) {
        const ParseOutcome out = Parse(args);
        EXPECT_EQ(out.exitCode, 2);
        EXPECT_NE(out.message.find("--analytics-log"), std::string::npos) << out.message;
    }
    const ParseOutcome given = Parse({"--analytics-log", "events.jsonl"});
    ASSERT_TRUE(given.options);
    EXPECT_EQ(given.options->analyticsLog, "events.jsonl");
}

TEST(Options, StrayArgumentsAreListedInTheUsersOrder) {
    // The known --headless is followed by two plain words and an unknown option; the message must
    // join those three with spaces, in the order given.
    const ParseOutcome out = Parse({"--headless", "first", "second", "--third"});
    EXPECT_EQ(out.exitCode, 2);
    EXPECT_NE(out.message.find("first second --third"), std::string::npos) << out.message;
}

// A message quoting an argument is two lines: the problem and the pointer to --help.
TEST(Options, ArgumentsAreEscapedInMessages) {
    // Holds a line feed, a carriage return and an escape character, each of which would disturb
    // the output if printed raw.
    const std::string forged = "x\n[12:00:00.000] [error] forged\r\x1b[2J";
    const std::vector<std::string> cases[] = {
        {"--recipe", forged},      {"--level", forged}, {"--frames", forged}, {forged},
        {"--window-size", forged}, {"--" + forged},
    };
    for (const auto& args : cases) {
        const ParseOutcome out = Parse(args);
        EXPECT_EQ(out.exitCode, 2);
        // The one line feed is the message's own break before the pointer to --help; a second
        // would mean the argument's was not escaped.
        EXPECT_EQ(std::count(out.message.begin(), out.message.end(), '\n'), 1) << out.message;
        EXPECT_EQ(out.message.find_first_of("\r\x1b"), std::string::npos) << out.message;
        EXPECT_NE(out.message.find("x\\n[12:00:00.000]"), std::string::npos) << out.message;
    }
}

}  // namespace
}  // namespace app
