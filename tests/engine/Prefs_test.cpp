#include "engine/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PrefsFile : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "dayshift-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        db_ = dir_ / "prefs.db";
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<fs::path> MovedAside() {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    fs::path dir_;
    fs::path db_;
};

TEST(Prefs, MissingKeysGiveDefaults) {
    PlayerPrefs::Use(std::make_unique<MemoryPrefs>());
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "");
    EXPECT_EQ(PlayerPrefs::GetString("name", "Sam"), "Sam");
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    // Reading as the wrong type also gives the default.
    PlayerPrefs::SetString("volume", "loud");
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 5), 5);
}

struct NamespaceCase {
    const char* name;
    std::function<void(PrefsStore&)> writes;
    std::optional<int> wantInt;
    std::optional<std::string> wantString;
};

TEST_F(PrefsFile, IntAndStringShareOneNamespace) {
    const NamespaceCase cases[] = {
        {"int", [](PrefsStore& s) { s.WriteInt("k", 5); }, 5, std::nullopt},
        {"string", [](PrefsStore& s) { s.WriteString("k", "a"); }, std::nullopt, "a"},
        {"empty string", [](PrefsStore& s) { s.WriteString("k", ""); }, std::nullopt, ""},
        {"string over int",
         [](PrefsStore& s) {
             s.WriteInt("k", 5);
             s.WriteString("k", "a");
         },
         std::nullopt, "a"},
        {"int over string",
         [](PrefsStore& s) {
             s.WriteString("k", "a");
             s.WriteInt("k", -3);
         },
         -3, std::nullopt},
        {"int over int",
         [](PrefsStore& s) {
             s.WriteInt("k", 1);
             s.WriteInt("k", INT_MIN);
         },
         INT_MIN, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(db_);
        MemoryPrefs memory;
        auto disk = SqlitePrefs::Open(db_);
        std::vector<PrefsStore*> stores = {&memory, disk.get()};
        for (PrefsStore* store : stores) {
            c.writes(*store);
        }
        disk.reset();
        auto reopened = SqlitePrefs::Open(db_);
        stores = {&memory, reopened.get()};
        for (PrefsStore* store : stores) {
            EXPECT_TRUE(store->Has("k"));
            EXPECT_EQ(store->ReadInt("k"), c.wantInt);
            EXPECT_EQ(store->ReadString("k"), c.wantString);
            EXPECT_FALSE(store->Has("other"));
        }
    }
}

TEST_F(PrefsFile, ValuesSurviveRestart) {
    using namespace std::string_literals;
    const std::string tricky = "it's \"quoted\"'); DROP TABLE prefs; -- ünïcødé \0 nul"s;
    {
        auto prefs = SqlitePrefs::Open(db_);
        ASSERT_TRUE(prefs->OnDisk());
        prefs->WriteInt("graphics.quality", 2);
        prefs->WriteInt("max", INT_MAX);
        prefs->WriteString("player.name", tricky);
        prefs->WriteString(tricky, "key from outside");
    }
    LogCapture capture(LogCapture::Quiet);
    auto prefs = SqlitePrefs::Open(db_);
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_EQ(prefs->ReadInt("graphics.quality"), 2);
    EXPECT_EQ(prefs->ReadInt("max"), INT_MAX);
    EXPECT_EQ(prefs->ReadString("player.name"), tricky);
    EXPECT_EQ(prefs->ReadString(tricky), "key from outside");
}

// Writes a database whose table is not ours, as another tool or an old build might leave.
void WriteForeignDatabase(const fs::path& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(name, value)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// Fills a real database, then scribbles over its pages as a failing disk might.
void WriteScribbledDatabase(const fs::path& path) {
    {
        auto prefs = SqlitePrefs::Open(path);
        for (int i = 0; i < 400; ++i) {
            prefs->WriteString("key" + std::to_string(i), std::string(100, 'v'));
        }
    }
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4096 + 8);
    file << std::string(3000, '\x7f');
}

TEST_F(PrefsFile, DamagedFileIsMovedAsideAndGameGoesOn) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& p) { WriteBytes(p, std::string(700, '\x5a') + "not sqlite"); }},
        {"foreign table", [](const fs::path& p) { WriteForeignDatabase(p); }},
        {"scribbled pages", [](const fs::path& p) { WriteScribbledDatabase(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& p : MovedAside()) {
            fs::remove(p);
        }
        fs::remove(db_);
        c.damage(db_);
        const std::string original = ReadBytes(db_);
        {
            LogCapture capture(LogCapture::Quiet);
            auto prefs = SqlitePrefs::Open(db_);
            ASSERT_EQ(capture.Entries().size(), 1u);
            EXPECT_EQ(capture.Entries()[0].level, LogLevel::Error);
            EXPECT_TRUE(capture.Contains("PREFS: "));

            const auto moved = MovedAside();
            ASSERT_EQ(moved.size(), 1u);
            EXPECT_TRUE(capture.Contains(moved[0].string()));
            EXPECT_EQ(ReadBytes(moved[0]), original);

            EXPECT_TRUE(prefs->OnDisk());
            EXPECT_FALSE(prefs->Has("key1"));
            prefs->WriteInt("volume", 9);
            EXPECT_EQ(capture.Entries().size(), 1u);
        }
        LogCapture capture(LogCapture::Quiet);
        EXPECT_EQ(SqlitePrefs::Open(db_)->ReadInt("volume"), 9);
        EXPECT_TRUE(capture.Entries().empty());
    }
}

TEST_F(PrefsFile, SecondCorruptionKeepsTheFirstMovedFile) {
    LogCapture capture(LogCapture::Quiet);
    WriteBytes(db_, std::string(600, 'A'));
    SqlitePrefs::Open(db_);
    WriteBytes(db_, std::string(600, 'B'));
    SqlitePrefs::Open(db_);

    std::set<std::string> contents;
    for (const auto& p : MovedAside()) {
        contents.insert(ReadBytes(p));
    }
    EXPECT_EQ(contents, (std::set<std::string>{std::string(600, 'A'), std::string(600, 'B')}));
    EXPECT_EQ(capture.Entries().size(), 2u);
}

TEST_F(PrefsFile, WriteFailureLogsEachTimeAndKeepsValueInMemory) {
    const fs::path sub = dir_ / "gone";
    fs::create_directory(sub);
    auto prefs = SqlitePrefs::Open(sub / "prefs.db");
    fs::remove_all(sub);  // the disk disappears under a running game

    LogCapture capture(LogCapture::Quiet);
    prefs->WriteInt("volume", 3);
    prefs->WriteString("volume", "max");
    EXPECT_EQ(capture.Count("PREFS: could not save 'volume'"), 2u);
    EXPECT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(prefs->ReadString("volume"), "max");
}

TEST_F(PrefsFile, UnopenablePathFallsBackToMemory) {
    WriteBytes(dir_ / "file", "x");
    LogCapture capture(LogCapture::Quiet);
    auto prefs = SqlitePrefs::Open(dir_ / "file" / "prefs.db");
    EXPECT_EQ(capture.Entries().size(), 1u);
    EXPECT_FALSE(prefs->OnDisk());
    prefs->WriteInt("volume", 4);
    EXPECT_EQ(prefs->ReadInt("volume"), 4);
    EXPECT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(ReadBytes(dir_ / "file"), "x");
}

TEST(PlayerPrefs, FacadeReadsAndWritesInstalledStore) {
    auto owned = std::make_unique<MemoryPrefs>();
    MemoryPrefs* store = owned.get();
    PlayerPrefs::Use(std::move(owned));
    EXPECT_EQ(&PlayerPrefs::Store(), store);

    PlayerPrefs::SetInt("volume", 8);
    PlayerPrefs::SetString("name", "Robin");
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 8);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Robin");
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));
    EXPECT_EQ(store->ReadInt("volume"), 8);

    PlayerPrefs::Use(std::make_unique<MemoryPrefs>());
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

}  // namespace
}  // namespace engine
