/*
 * Checks that stored preferences keep their values through restarts, damaged files, failing disks
 * and crashes. Most tests follow one path: prepare a database file in a temporary directory, open
 * a SqlitePrefs on it under a LogCapture, then close it and open it again to see what really
 * reached the disk. The number of log lines is part of the contract, so a clean open must be
 * silent and a fault must be reported. Damage and mere inaccessibility are kept apart: a damaged
 * file is moved aside, while one that cannot be read or written stays where it is. The remaining
 * tests cover the PlayerPrefs facade over an in-memory store.
 */
#include "engine/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FaultVfs.h"
#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The temporary stream is closed at the end of the statement, so the bytes are in the file when
// this returns. Existing content is replaced.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Gives an empty string if the file cannot be opened.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test its own new directory, so files moved aside by one test cannot be counted by
// another.
class PrefsFile : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "dayshift-prefs-XXXXXX").string();
        // mkdtemp replaces the X characters in place, which is why the pattern is a modifiable
        // string and is read back afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        db_ = dir_ / "prefs.db";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Lists the damaged files the store has set aside. Matching at position 0 means the name must
    // start with the prefix, so prefs.db and prefs.db-journal are left out.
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

// One sequence of writes to the key "k" and what each typed read must then give; nullopt means
// that a read of that type finds nothing.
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
        // Each case starts from no file, or the value left by the case before would still be
        // there.
        fs::remove(db_);
        MemoryPrefs memory;
        auto disk = SqlitePrefs::Open(db_);
        // The same writes go to both stores, so the memory store is held to the same behaviour as
        // the disk one.
        std::vector<PrefsStore*> stores = {&memory, disk.get()};
        for (PrefsStore* store : stores) {
            c.writes(*store);
        }
        // Closes the database so that the reads below come from the file. The old pointer in the
        // list is dangling from here until the list is rebuilt.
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
    // The s suffix keeps the text after the embedded nul, which a plain C string would cut off.
    // The quotes and SQL check that values are stored as data and not run as part of a statement.
    const std::string tricky = "it's \"quoted\"'); DROP TABLE prefs; -- ünïcødé \0 nul"s;
    {
        auto prefs = SqlitePrefs::Open(db_);
        ASSERT_TRUE(prefs->OnDisk());
        prefs->WriteInt("graphics.quality", 2);
        prefs->WriteInt("max", INT_MAX);
        prefs->WriteString("player.name", tricky);
        // The same text also has to work as a key.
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
        // 400 values of 100 characters make about 40 KB, so the file is sure to have pages beyond
        // the first for the damage to hit.
        for (int i = 0; i < 400; ++i) {
            prefs->WriteString("key" + std::to_string(i), std::string(100, 'v'));
        }
    }
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // With 4096-byte pages this starts just inside the second page, and 3000 bytes stay within it.
    // The first page, with the file header, is untouched, so the file still looks like a database.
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
        // Removes what earlier cases left, so that exactly one moved file can be expected below.
        for (const auto& p : MovedAside()) {
            fs::remove(p);
        }
        fs::remove(db_);
        c.damage(db_);
        // Kept to prove that the file is moved aside byte for byte and not repaired or cut short.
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
            // Only the scribbled database ever held key1; its replacement must start out empty.
            EXPECT_FALSE(prefs->Has("key1"));
            prefs->WriteInt("volume", 9);
            // Still one entry: the new file accepts writes without further complaint.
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
    // Different bytes from the first time, so the set below can tell the two files apart. If the
    // second move replaced the first file, only the B content would remain.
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
    // Two failed writes give two lines. The later string still replaces the int in memory, as it
    // would in a working store.
    EXPECT_EQ(capture.Count("PREFS: could not save 'volume'"), 2u);
    EXPECT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(prefs->ReadString("volume"), "max");
}

TEST_F(PrefsFile, UnopenablePathFallsBackToMemory) {
    WriteBytes(dir_ / "file", "x");
    LogCapture capture(LogCapture::Quiet);
    // A regular file stands where a directory is needed, so no database can be created at this
    // path.
    auto prefs = SqlitePrefs::Open(dir_ / "file" / "prefs.db");
    EXPECT_EQ(capture.Entries().size(), 1u);
    EXPECT_FALSE(prefs->OnDisk());
    prefs->WriteInt("volume", 4);
    EXPECT_EQ(prefs->ReadInt("volume"), 4);
    EXPECT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(ReadBytes(dir_ / "file"), "x");
}

// Returns SQLite's own verdict on the file, "ok" when it finds no fault. Result rows are joined
// together, and a file that cannot be opened gives an empty string.
std::string IntegrityOf(const fs::path& path) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "";
                // Zero tells SQLite to go on to the next row; any other value would stop the
                // query.
                return 0;
            },
            &result, nullptr);
    }
    // Needed even after a failed open, since SQLite may still have handed out a handle.
    sqlite3_close(db);
    return result;
}

// Empties the key index of a store's file (a valid but empty index page) while the table
// keeps every row: the file still passes quick_check.
void EmptyTheIndex(const fs::path& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM "
                                 "sqlite_schema WHERE type = 'index' AND tbl_name = 'prefs'",
                                 -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    const int root = sqlite3_column_int(stmt, 0);
    const int pageSize = sqlite3_column_int(stmt, 1);
    sqlite3_finalize(stmt);
    // The connection has to be closed before the file is edited directly below.
    sqlite3_close(db);

    std::string page(static_cast<size_t>(pageSize), '\0');
    page[0] = '\x0a';  // a leaf index page with no cells
    // The start of the cell area, high byte first. With no cells it is the end of the page: for
    // 4096 the two bytes are 0x10 and 0x00.
    page[5] = static_cast<char>(pageSize >> 8);
    page[6] = static_cast<char>(pageSize & 0xff);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite numbers pages from 1, so page 3 of 4096 bytes starts at offset 8192.
    file.seekp(static_cast<std::streamoff>(root - 1) * pageSize);
    file.write(page.data(), static_cast<std::streamsize>(page.size()));
}

TEST_F(PrefsFile, IndexDamageIsFoundAtOpenAndNoValueIsLost) {
    {
        auto prefs = SqlitePrefs::Open(db_);
        // 50 levels and the name below make the 51 values that the log line must report.
        for (int i = 0; i < 50; ++i) {
            prefs->WriteInt("level" + std::to_string(i), i);
        }
        prefs->WriteString("name", "Robin");
    }
    EmptyTheIndex(db_);
    {
        LogCapture capture(LogCapture::Quiet);
        auto prefs = SqlitePrefs::Open(db_);
        ASSERT_EQ(capture.Entries().size(), 1u);
        EXPECT_TRUE(capture.Contains("was damaged")) << capture.Entries()[0].text;
        EXPECT_TRUE(capture.Contains("kept its 51 values")) << capture.Entries()[0].text;
        // The damaged original is still kept, even though its values were carried over.
        EXPECT_EQ(MovedAside().size(), 1u);
        EXPECT_EQ(prefs->ReadInt("level7"), 7);
        EXPECT_EQ(prefs->ReadString("name"), "Robin");
        // Overwrites existing keys, which depends on a working key index; the second open then
        // shows that the new values replaced the old ones.
        prefs->WriteInt("level7", 70);
        prefs->WriteString("name", "Sam");
        EXPECT_EQ(capture.Entries().size(), 1u);
    }
    LogCapture capture(LogCapture::Quiet);
    auto prefs = SqlitePrefs::Open(db_);
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_EQ(prefs->ReadInt("level7"), 70);
    EXPECT_EQ(prefs->ReadInt("level49"), 49);
    EXPECT_EQ(prefs->ReadString("name"), "Sam");
    EXPECT_EQ(IntegrityOf(db_), "ok");
}

// Leaves a journal beside the store's file as a crash in the middle of a write does.
void CrashMidWrite(const fs::path& path) {
    {
        auto prefs = SqlitePrefs::Open(path);
        // Enough rows to outgrow the one-page cache used below, so that changed pages are forced
        // into the file.
        for (int i = 0; i < 200; ++i) {
            prefs->WriteString("key" + std::to_string(i), std::string(100, 'o'));
        }
    }
    // The crash happens in a child process, so the test itself lives on to look at the files.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // A tiny cache spills the changed pages into the file before the commit.
        sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE prefs SET sval = 'new'", nullptr,
                     nullptr, nullptr);
        // SIGKILL allows no cleanup: the transaction is neither committed nor rolled back, and the
        // journal stays on disk. It also keeps the child from running on into the rest of the
        // test.
        raise(SIGKILL);
    }
    int status = 0;
    // Waits until the child is dead, so nothing is still touching the files when the journal is
    // checked.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(fs::exists(path.string() + "-journal"));
}

// A store that is fine but cannot be written or read (read-only, no permission, a failing
// disk) is never moved aside: one line says so, the game plays on from what it could read,
// and once the fault is gone every value is there.
TEST_F(PrefsFile, FaultsThatAreNotDamageNeverMoveTheFileAside) {
    struct Case {
        const char* name;
        bool crashed;  // a journal left by a crash beside the file
        void (*fault)(faults::FaultVfs&);
        // Whether the old value can still be read while the fault lasts.
        bool valuesRead;
        const char* says;
    };
    // A journal left by a crash must be rolled back before the data can be read, and that needs
    // writing. So read-only alone still gives the values, but read-only with a journal does not.
    const Case cases[] = {
        {"read-only", false, [](faults::FaultVfs& v) { v.readOnly = true; }, true, "cannot write"},
        {"read-only with a journal left by a crash", true,
         [](faults::FaultVfs& v) { v.readOnly = true; }, false, "cannot open"},
        {"no permission", false, [](faults::FaultVfs& v) { v.cannotOpen = true; }, false,
         "cannot open"},
        {"reads fail", false, [](faults::FaultVfs& v) { v.readsFail = true; }, false,
         "cannot open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(db_);
        // A journal left from the crash case would otherwise be taken as belonging to the next
        // case's new database.
        fs::remove(db_.string() + "-journal");
        // In the plain case the store is a temporary, closed at the end of this statement, before
        // the fault is set up.
        c.crashed ? CrashMidWrite(db_) : SqlitePrefs::Open(db_)->WriteString("key1", "old");
        // For the crashed case these are the half-changed bytes, which must also stay as they are
        // until a healthy open.
        const std::string before = ReadBytes(db_);
        {
            // Declared before the store, so it outlives it, and gone at the end of this block, so
            // the open further down meets no fault.
            faults::FaultVfs vfs;
            c.fault(vfs);
            LogCapture capture(LogCapture::Quiet);
            auto prefs = SqlitePrefs::Open(db_);
            ASSERT_EQ(capture.Entries().size(), 1u);
            EXPECT_TRUE(capture.Contains(c.says)) << capture.Entries()[0].text;
            EXPECT_FALSE(prefs->OnDisk());
            EXPECT_EQ(prefs->ReadString("key1"),
                      c.valuesRead ? std::optional<std::string>("old") : std::nullopt);
            // This change lives in memory only; the file comparison below shows that it never
            // reached the disk.
            prefs->WriteString("key1", "changed");
            EXPECT_EQ(prefs->ReadString("key1"), "changed");
            EXPECT_EQ(capture.Entries().size(), 1u);  // said once
        }
        EXPECT_TRUE(MovedAside().empty());
        EXPECT_EQ(ReadBytes(db_), before);
        LogCapture capture(LogCapture::Quiet);
        // With the fault gone, the crashed file is rolled back to its 100 o characters, and the
        // half-done update to 'new' leaves no trace.
        EXPECT_EQ(SqlitePrefs::Open(db_)->ReadString("key1"),
                  c.crashed ? std::string(100, 'o') : std::string("old"));
        EXPECT_TRUE(capture.Entries().empty());
        EXPECT_EQ(IntegrityOf(db_), "ok");
    }
}

// After every completed write the disk, cut off at that moment, holds the new value.
TEST_F(PrefsFile, CompletedWritesSurviveAPowerCut) {
    // Created before the store is opened, so that it sees the store's writes from the first one
    // on.
    faults::FaultVfs vfs;
    auto prefs = SqlitePrefs::Open(db_);
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        prefs->WriteInt("level", i);
        prefs->WriteString("name", "v" + std::to_string(i));
        const fs::path image = dir_ / ("after-cut-" + std::to_string(i));
        fs::create_directory(image);
        // Builds a separate copy of the disk as the cut would leave it, while the original store
        // stays open for the next round.
        vfs.WriteDiskAfterPowerCut(image, static_cast<std::uint32_t>(i));
        LogCapture capture(LogCapture::Quiet);
        auto cut = SqlitePrefs::Open(image / "prefs.db");
        EXPECT_TRUE(capture.Entries().empty());
        EXPECT_EQ(cut->ReadInt("level"), i);
        EXPECT_EQ(cut->ReadString("name"), "v" + std::to_string(i));
    }
}

// Every write, truncation, sync and deletion the store makes fails once in turn, from its
// first open on: each failure is logged, the game plays on, and whatever was reported saved
// is there at the next start; a healthy file is never moved aside.
TEST_F(PrefsFile, EachFailingWriteOrSyncLosesNothingReportedSaved) {
    // Has no upper limit: failAt moves on by one operation each time, and the loop ends once a
    // whole run finishes with no operation failing.
    for (int failAt = 1;; ++failAt) {
        SCOPED_TRACE(failAt);
        fs::remove(db_);
        {
            // Written and closed before the fault layer exists, so these steps are not counted and
            // both keys are known to be on disk as 0.
            auto earlier = SqlitePrefs::Open(db_);
            earlier->WriteInt("level", 0);
            earlier->WriteInt("coins", 0);
        }
        // Per key: the value last reported saved, then the values tried since.
        std::map<std::string, std::set<int>> allowed{{"level", {0}}, {"coins", {0}}};
        faults::FaultVfs vfs;
        vfs.FailOperation(failAt);
        {
            LogCapture capture(LogCapture::Quiet);
            auto prefs = SqlitePrefs::Open(db_);
            for (int round = 0; round < 3; ++round) {
                for (const char* key : {"level", "coins"}) {
                    // Gives 1, 11, 21 for level and 2, 12, 22 for coins. No value repeats, so the
                    // one found later tells which write it came from.
                    const int value = round * 10 + (key[0] == 'l' ? 1 : 2);
                    // Cleared before each write, so that an empty log speaks for this write alone.
                    capture.Clear();
                    prefs->WriteInt(key, value);
                    EXPECT_EQ(prefs->ReadInt(key), value);
                    // Both conditions are needed: a store that has fallen back to memory also
                    // writes without logging, but saves nothing.
                    if (prefs->OnDisk() && capture.Entries().empty()) {  // saved
                        allowed[key] = {value};
                    } else {
                        // A failed write may or may not have reached the file, so either value is
                        // accepted. If level was saved as 0 and writing 1 fails, the set is {0,
                        // 1}; saving 11 afterwards narrows it to {11}.
                        allowed[key].insert(value);
                    }
                }
            }
        }
        // Asked only after the store is closed, so operations made while closing are counted too.
        if (!vfs.failed()) {
            break;
        }
        EXPECT_TRUE(MovedAside().empty());
        LogCapture capture(LogCapture::Quiet);
        auto next = SqlitePrefs::Open(db_);
        EXPECT_TRUE(capture.Entries().empty());
        for (const auto& [key, values] : allowed) {
            const std::optional<int> now = next->ReadInt(key);
            // A missing key would mean a lost value, since both keys were saved before the fault.
            ASSERT_TRUE(now) << key;
            EXPECT_TRUE(values.count(*now)) << key << " = " << *now;
        }
    }
}

TEST(PlayerPrefs, FacadeReadsAndWritesInstalledStore) {
    auto owned = std::make_unique<MemoryPrefs>();
    // Taken before ownership moves into PlayerPrefs; it is good only while that store stays
    // installed, and is not used after the replacement below.
    MemoryPrefs* store = owned.get();
    PlayerPrefs::Use(std::move(owned));
    EXPECT_EQ(&PlayerPrefs::Store(), store);

    PlayerPrefs::SetInt("volume", 8);
    PlayerPrefs::SetString("name", "Robin");
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 8);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Robin");
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));
    // Reads past the facade to show that the value went into the installed store itself.
    EXPECT_EQ(store->ReadInt("volume"), 8);

    PlayerPrefs::Use(std::make_unique<MemoryPrefs>());
    // Values belong to the store and not to the facade, so a new store starts without them.
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

}  // namespace
}  // namespace engine
