/*
 * Exercises the data folder code on the real file system: choosing the folder, replacing files
 * whole, refusing bad names, clearing up after a killed write and locking the folder, followed by
 * the JSON reader and writer. Each file test gets its own temporary root with the data folder
 * inside it, so anything written outside the data folder can be seen. Files keeps its folder and
 * its writer calls as process-wide state, so a test that swaps the calls in this process has to
 * put the system ones back. The JSON tests touch no files.
 */
#include "engine/Files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <fstream>
#include <iterator>
#include <set>

#include "engine/FolderLock.h"
#include "engine/Json.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets or clears one environment variable, restoring it afterwards.
class EnvVar {
public:
    // A null value clears the variable. Only the pointer to the name is kept, so the name must
    // outlive this object, as a literal does.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) {
            // Copied at once, because the text getenv returns may change or go away with the
            // setenv below.
            old_ = old;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    // Empty when the variable was not set, which differs from being set to an empty string; the
    // destructor then unsets it again.
    std::optional<std::string> old_;
};

class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the six X characters in place, so it needs a
        // writable string, and root_ is taken from that string afterwards.
        std::string pattern = (fs::temp_directory_path() / "dayshift-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        data_ = root_ / "data";
        fs::create_directory(data_);
        Files::UseFolder(data_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Paths relative to dir, subfolders and dot files included, so a leftover temp file shows up
    // in the comparisons. Symbolic links are listed but not followed.
    static std::set<std::string> Listing(const fs::path& dir) {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            names.insert(entry.path().lexically_relative(dir).string());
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

// An override is used exactly as given, while the other two sources get dayshift appended. The
// last three cases end in the same folder, so it is created by the first of them and reused by the
// others.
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
        // Lives for one round of the loop, so each case starts from the original environment.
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
    // The first two cases have a home set, yet the error expected is about the override: a bad
    // override is reported, not replaced by the home folder.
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
    // The regular file in the way was neither replaced nor emptied.
    EXPECT_EQ(ReadBytes(root_ / "plain"), "x");
}

TEST_F(FilesTest, WriteThenReadRoundTrips) {
    // The explicit length of 10 keeps the bytes after the NUL, where a plain literal would stop at
    // three. The last text is 307,200 bytes long. All four go to the same name, so each write also
    // replaces the one before.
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
    // Shorter than the first version, so writing over it in place without truncating would leave a
    // tail of old text behind v2.
    ASSERT_TRUE(Files::Write("slot1.json", "v2").ok());
    EXPECT_EQ(Files::Read("slot1.json").value(), "v2");
    EXPECT_EQ(Listing(data_), std::set<std::string>{"slot1.json"});

    // A failed replace (the name is taken by a folder) keeps what was there and no temp file.
    fs::create_directories(data_ / "taken" / "inner");
    // A file cannot be renamed over a folder, so this fails at the last step of the replacement,
    // when a temp file may already exist. The inner folder lets the listing show that the contents
    // survived as well.
    const Status failed = Files::Write("taken", "x");
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.error().find("taken"), std::string::npos) << failed.error();
    EXPECT_EQ(Listing(data_), (std::set<std::string>{"slot1.json", "taken", "taken/inner"}));
}

TEST_F(FilesTest, DeleteRemovesAndMissingIsFine) {
    ASSERT_TRUE(Files::Write("old.sav", "x").ok());
    EXPECT_TRUE(Files::Delete("old.sav").ok());
    EXPECT_FALSE(Files::Exists("old.sav"));
    // Deleting a file that is already gone counts as success, whereas reading it is an error that
    // names the file.
    EXPECT_TRUE(Files::Delete("old.sav").ok());
    auto missing = Files::Read("old.sav");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("old.sav"), std::string::npos);
}

TEST_F(FilesTest, BadNamesAreRefusedAndNothingEscapesTheFolder) {
    std::ofstream(root_ / "victim") << "keep";
    const auto before = Listing(root_);
    // The victim file sits beside the data folder, where ../victim would reach it. Backslashes are
    // refused too, though they are ordinary characters in a POSIX name. The explicit length of 8
    // keeps the NUL inside the name; a C call would see only victim.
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
    // Listed from the root and not from the data folder, so a file created one level up would be
    // found too.
    EXPECT_EQ(Listing(root_), before);
    EXPECT_EQ(ReadBytes(root_ / "victim"), "keep");
}

// Counts the writer's calls and makes call number `failAt` (1-based) fail with EIO.
struct FailingCalls {
    // Static because the lambdas in Make capture nothing and still have to share one count.
    static inline int calls = 0;
    static inline int failAt = 0;
    static bool Fails() {
        // Tests for equality, so just one call fails and the clean-up calls after it go through.
        // The count is raised before the test, so a failAt of 0 never matches.
        if (++calls == failAt) {
            errno = EIO;
            return true;
        }
        return false;
    }
    // The entries follow the field order of WriterCalls. Syncing and closing the folder use the
    // same sync and close entries as the file, so eight calls are counted through six functions.
    static WriterCalls Make() {
        return {
            [](char* p) { return Fails() ? -1 : Files::SystemWriterCalls().makeTemp(p); },
            [](int fd, const void* d, size_t n) {
                return Fails() ? ssize_t{-1} : Files::SystemWriterCalls().write(fd, d, n);
            },
            [](int fd) { return Fails() ? -1 : Files::SystemWriterCalls().sync(fd); },
            [](int fd) {
                // The descriptor is closed either way, as close(2) does on EIO.
                const int rc = Files::SystemWriterCalls().close(fd);
                return Fails() ? -1 : rc;
            },
            [](const char* a, const char* b) {
                return Fails() ? -1 : Files::SystemWriterCalls().rename(a, b);
            },
            [](const char* p) { return Fails() ? -1 : Files::SystemWriterCalls().openFolder(p); },
        };
    }
};

// Each call of the writer fails once in turn: the write is reported failed, the file keeps
// its old contents (the new ones once the rename is done), no temp file is left, and the
// next write works. Only closing the folder after its sync may fail unreported.
TEST_F(FilesTest, EachFailingWriterCallIsReportedAndLosesNothing) {
    // Create, write, sync, close, rename, open the folder, sync it, close it.
    constexpr int kRename = 5;
    constexpr int kCloseFolder = 8;
    ASSERT_TRUE(Files::Write("save.json", "old").ok());
    int failAt = 1;
    // Has no end condition: the loop stops at the first round in which the writer makes fewer
    // calls than failAt, so that nothing failed. With eight calls that is round 9.
    for (;; ++failAt) {
        SCOPED_TRACE(failAt);
        FailingCalls::calls = 0;
        FailingCalls::failAt = failAt;
        Files::UseWriterCalls(FailingCalls::Make());
        const Status wrote = Files::Write("save.json", "new");
        const int made = FailingCalls::calls;
        // Put back before any check, since a failing ASSERT returns at once and would leave the
        // failing calls in place for later tests.
        Files::UseWriterCalls(Files::SystemWriterCalls());
        if (made < failAt) {
            EXPECT_TRUE(wrote.ok()) << wrote.error();
            break;
        }
        const std::string now = Files::Read("save.json").value();
        if (failAt == kCloseFolder) {
            EXPECT_TRUE(wrote.ok()) << wrote.error();
            EXPECT_EQ(now, "new");
        } else {
            EXPECT_FALSE(wrote.ok());
            EXPECT_NE(wrote.error().find("save.json"), std::string::npos) << wrote.error();
            // A failure in calls 1 to 5 leaves the old text, the rename itself being the fifth. In
            // calls 6 and 7 the new file is already in place, but the write is still reported as
            // failed because the folder was not synced.
            EXPECT_EQ(now, failAt > kRename ? "new" : "old");
        }
        EXPECT_EQ(Listing(data_), std::set<std::string>{"save.json"});
        // Resets the contents for the next round and shows that writing works again after the
        // failure.
        ASSERT_TRUE(Files::Write("save.json", "old").ok());
    }
    // Fails if the writer gains or loses a call, in which case the two numbered constants above
    // need another look.
    EXPECT_EQ(failAt, kCloseFolder + 1);
}

TEST_F(FilesTest, LeftoverTempFilesOfAKilledWriteAreRemoved) {
    // A real write killed between writing its temp file and renaming it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WriterCalls calls = Files::SystemWriterCalls();
        // The sync comes after the write and before the rename, so dying here leaves a temp file
        // and no save.json.
        calls.sync = [](int) { return raise(SIGKILL); };
        Files::UseWriterCalls(calls);
        Files::Write("save.json", "half");
        // Reached only if the kill did not happen. It skips the exit handlers inherited from the
        // test program, and the normal exit then fails the WIFSIGNALED check.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::set<std::string> left = Listing(data_);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(Files::IsTempName(*left.begin())) << *left.begin();

    // Names that only look like ours, and things that are not plain files, stay.
    const std::string kept[] = {"save.json.tmp-abcdef",
                                ".save.json.tmp-abcde",
                                ".save.json.tmp-abcdefg",
                                ".save.json.tmp-abc-ef",
                                "..tmp-abcdef",
                                ".write-probe-abcde",
                                "notes.txt"};
    // Each name misses the pattern in one way: no leading dot, five or seven characters at the end
    // in place of six, a hyphen among them, or nothing between the dot and .tmp-. The probe name
    // is one character short, and notes.txt is unrelated.
    for (const auto& name : kept) {
        EXPECT_FALSE(Files::IsTempName(name)) << name;
        std::ofstream(data_ / name) << "mine";
    }
    // From here on the names are well formed, but the entry is a folder, a file in a subfolder or
    // a symbolic link, none of which may be removed.
    fs::create_directories(data_ / ".dir.tmp-abcdef");
    fs::create_directories(data_ / "sub");
    std::ofstream(data_ / "sub" / ".save.json.tmp-abcdef") << "deeper";
    std::ofstream(root_ / "outside") << "outside";
    fs::create_symlink(root_ / "outside", data_ / ".link.tmp-abcdef");
    // A proper write probe name, with six letters and digits, which does get removed.
    std::ofstream(data_ / ".write-probe-Ab12yZ") << "";

    // The two are the killed write's temp file and the write probe.
    EXPECT_EQ(Files::RemoveLeftoverTemps(), 2);
    std::set<std::string> want(std::begin(kept), std::end(kept));
    want.insert({".dir.tmp-abcdef", "sub", "sub/.save.json.tmp-abcdef", ".link.tmp-abcdef"});
    EXPECT_EQ(Listing(data_), want);
    EXPECT_EQ(ReadBytes(root_ / "outside"), "outside");
}

TEST_F(FilesTest, OneGamePerDataFolder) {
    auto first = FolderLock::Acquire(data_);
    ASSERT_TRUE(first.ok()) << first.error();
    // Asked for by the same process, so the lock must also hold between two holders in one
    // program, which a plain fcntl record lock would not do.
    auto second = FolderLock::Acquire(data_);
    ASSERT_FALSE(second.ok());
    EXPECT_NE(second.error().find("already running on the data folder " + data_.string()),
              std::string::npos)
        << second.error();
    // The process named is the one holding the lock, here the test itself.
    EXPECT_NE(second.error().find("(process " + std::to_string(getpid()) + ")"), std::string::npos)
        << second.error();
    // Another folder is free, and the lock goes with its holder.
    EXPECT_TRUE(FolderLock::Acquire(root_).ok());
    { [[maybe_unused]] FolderLock gone = std::move(first.value()); }
    // The lock was moved into a local that ended with its block. The moved-from first is still in
    // scope, so this also shows that it no longer holds the folder.
    EXPECT_TRUE(FolderLock::Acquire(data_).ok());
}

TEST(Json, FieldOrderSurvivesRoundTrip) {
    const std::string text = R"({"zeta":1,"alpha":[true,null],"mid":{"b":"x","a":2.5}})";
    auto parsed = ParseJson(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(DumpJson(parsed.value()), text);

    Json built;
    // Added out of alphabetical order on purpose: a map sorted by key would write a before z.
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
    // The closing brace, found where a value should be, is the seventh character.
    EXPECT_NE(ParseJson("{\"a\": }").error().find("line 1, column 7"), std::string::npos)
        << ParseJson("{\"a\": }").error();
}

// Nothing nested deeper than the reader's limit gets through, so the writer never recurses
// past it; brackets inside strings are text, not nesting.
TEST(Json, NestingDeeperThanTheLimitIsRefused) {
    // Builds depth levels around inner; for example, depth 2 with braces and 1 gives
    // {"k":{"k":1}}.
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
    // The first two texts sit exactly at the limit. The third is only three deep but holds a
    // string of 100,000 brackets, then an escaped quote and a brace, so a depth count that took
    // the escaped quote for the end of the string would go wrong.
    for (const std::string& text :
         {nested(kJsonMaxDepth, '[', ']', "1"), nested(kJsonMaxDepth, '{', '}', "1"),
          nested(3, '[', ']', "\"" + std::string(100000, '[') + "\\\"{\"")}) {
        auto parsed = ParseJson(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        EXPECT_EQ(DumpJson(parsed.value()), text);
    }
    // One level too many is enough to be refused. The last text also has trailing characters, yet
    // the depth must be what is reported.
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
