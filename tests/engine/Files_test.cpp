#include "engine/Files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <set>

#include "engine/Json.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets or clears one environment variable, restoring it afterwards.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) {
            old_ = old;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "dayshift-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        data_ = root_ / "data";
        fs::create_directory(data_);
        Files::UseFolder(data_);
    }
    void TearDown() override { fs::remove_all(root_); }

    static std::set<std::string> Listing(const fs::path& dir) {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            names.insert(fs::relative(entry.path(), dir).string());
        }
        return names;
    }
    static std::string ReadBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path root_;
    fs::path data_;
};

TEST_F(FilesTest, ResolveDataFolderPrefersOverrideThenXdgThenHome) {
    const std::string xdg = (root_ / "xdg").string();
    const std::string home = (root_ / "home").string();
    struct Case {
        const char* name;
        std::optional<fs::path> overrideDir;
        const char* xdg;
        fs::path want;
    };
    const Case cases[] = {
        {"override wins", root_ / "custom", xdg.c_str(), root_ / "custom"},
        {"xdg", std::nullopt, xdg.c_str(), root_ / "xdg" / "dayshift"},
        {"empty xdg", std::nullopt, "", root_ / "home" / ".local" / "share" / "dayshift"},
        {"relative xdg ignored", std::nullopt, "rel", root_ / "home/.local/share/dayshift"},
        {"no xdg", std::nullopt, nullptr, root_ / "home" / ".local" / "share" / "dayshift"},
    };
    EnvVar homeVar("HOME", home.c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnvVar xdgVar("XDG_DATA_HOME", c.xdg);
        auto dir = ResolveDataFolder(c.overrideDir);
        ASSERT_TRUE(dir.ok()) << dir.error();
        EXPECT_EQ(dir.value(), c.want);
        EXPECT_TRUE(fs::is_directory(c.want));
        EXPECT_EQ(Listing(c.want), std::set<std::string>{});  // the write probe is cleaned up
    }
}

TEST_F(FilesTest, ResolveDataFolderRefusesUnusableFolders) {
    std::ofstream(root_ / "plain") << "x";
    struct Case {
        const char* name;
        std::optional<fs::path> overrideDir;
        const char* home;
        const char* wantError;
    };
    const Case cases[] = {
        {"under a regular file", root_ / "plain" / "dayshift", "/h", "cannot create"},
        {"a regular file", root_ / "plain", "/h", "not a directory"},
        {"no home at all", std::nullopt, nullptr, "HOME"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnvVar xdgVar("XDG_DATA_HOME", nullptr);
        EnvVar homeVar("HOME", c.home);
        auto dir = ResolveDataFolder(c.overrideDir);
        ASSERT_FALSE(dir.ok());
        EXPECT_NE(dir.error().find(c.wantError), std::string::npos) << dir.error();
    }
    EXPECT_EQ(ReadBytes(root_ / "plain"), "x");
}

TEST_F(FilesTest, WriteThenReadRoundTrips) {
    const std::string contents[] = {"", "hello\n", std::string("nul\0inside", 10),
                                    std::string(300 * 1024, 'q')};
    for (const auto& text : contents) {
        ASSERT_TRUE(Files::Write("save.bin", text).ok());
        EXPECT_TRUE(Files::Exists("save.bin"));
        auto read = Files::Read("save.bin");
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(read.value(), text);
    }
    EXPECT_EQ(Files::PathOf("save.bin"), data_ / "save.bin");
}

TEST_F(FilesTest, WriteReplacesWholeFileAndLeavesNoTempFiles) {
    ASSERT_TRUE(Files::Write("slot1.json", "a much longer first version").ok());
    ASSERT_TRUE(Files::Write("slot1.json", "v2").ok());
    EXPECT_EQ(Files::Read("slot1.json").value(), "v2");
    EXPECT_EQ(Listing(data_), std::set<std::string>{"slot1.json"});

    // A failed replace (the name is taken by a folder) keeps what was there and no temp file.
    fs::create_directories(data_ / "taken" / "inner");
    const Status failed = Files::Write("taken", "x");
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.error().find("taken"), std::string::npos) << failed.error();
    EXPECT_EQ(Listing(data_), (std::set<std::string>{"slot1.json", "taken", "taken/inner"}));
}

TEST_F(FilesTest, DeleteRemovesAndMissingIsFine) {
    ASSERT_TRUE(Files::Write("old.sav", "x").ok());
    EXPECT_TRUE(Files::Delete("old.sav").ok());
    EXPECT_FALSE(Files::Exists("old.sav"));
    EXPECT_TRUE(Files::Delete("old.sav").ok());
    auto missing = Files::Read("old.sav");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("old.sav"), std::string::npos);
}

TEST_F(FilesTest, BadNamesAreRefusedAndNothingEscapesTheFolder) {
    std::ofstream(root_ / "victim") << "keep";
    const auto before = Listing(root_);
    const std::string names[] = {"",
                                 ".",
                                 "..",
                                 "../victim",
                                 "/victim",
                                 "sub/file",
                                 "a\\b",
                                 "..\\victim",
                                 std::string("victim\0x", 8),
                                 std::string(1, '\0')};
    for (const auto& name : names) {
        SCOPED_TRACE(testing::PrintToString(name));
        const Status wrote = Files::Write(name, "evil");
        EXPECT_FALSE(wrote.ok());
        EXPECT_NE(wrote.error().find("not a plain file name"), std::string::npos);
        EXPECT_FALSE(Files::Read(name).ok());
        EXPECT_FALSE(Files::Exists(name));
        EXPECT_FALSE(Files::Delete(name).ok());
        EXPECT_TRUE(Files::PathOf(name).empty());
    }
    EXPECT_EQ(Listing(root_), before);
    EXPECT_EQ(ReadBytes(root_ / "victim"), "keep");
}

TEST(Json, FieldOrderSurvivesRoundTrip) {
    const std::string text = R"({"zeta":1,"alpha":[true,null],"mid":{"b":"x","a":2.5}})";
    auto parsed = ParseJson(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(DumpJson(parsed.value()), text);

    Json built;
    built["z"] = 1;
    built["a"] = "two";
    EXPECT_EQ(DumpJson(built), R"({"z":1,"a":"two"})");
}

TEST(Json, ParseErrorsCarryTheParserMessage) {
    const char* bad[] = {"", "{\"a\": }", "[1, 2", "{\"a\": 1} trailing", "{'a': 1}"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        auto parsed = ParseJson(text);
        ASSERT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error().find("parse error"), std::string::npos) << parsed.error();
    }
    EXPECT_NE(ParseJson("{\"a\": }").error().find("line 1, column 7"), std::string::npos)
        << ParseJson("{\"a\": }").error();
}

// Nothing nested deeper than the reader's limit gets through, so the writer never recurses
// past it; brackets inside strings are text, not nesting.
TEST(Json, NestingDeeperThanTheLimitIsRefused) {
    auto nested = [](int depth, char open, char close, const std::string& inner) {
        std::string text;
        for (int i = 0; i < depth; ++i) {
            text += open;
            if (open == '{') {
                text += "\"k\":";
            }
        }
        text += inner;
        text += std::string(static_cast<size_t>(depth), close);
        return text;
    };
    for (const std::string& text :
         {nested(kJsonMaxDepth, '[', ']', "1"), nested(kJsonMaxDepth, '{', '}', "1"),
          nested(3, '[', ']', "\"" + std::string(100000, '[') + "\\\"{\"")}) {
        auto parsed = ParseJson(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        EXPECT_EQ(DumpJson(parsed.value()), text);
    }
    for (const std::string& text :
         {nested(kJsonMaxDepth + 1, '[', ']', "1"), nested(80000, '[', ']', ""),
          nested(80000, '{', '}', "1"), nested(80000, '[', ']', "") + "trailing"}) {
        auto parsed = ParseJson(text);
        ASSERT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error().find("nested deeper than " + std::to_string(kJsonMaxDepth)),
                  std::string::npos)
            << parsed.error();
    }
}

}  // namespace
}  // namespace engine
