#include "engine/Prefs.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "engine/Log.h"
#include "engine/Result.h"

namespace engine {

// ---- MemoryPrefs ----

std::optional<int> MemoryPrefs::ReadInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) {
        return std::nullopt;
    }
    return std::get<int>(it->second);
}

std::optional<std::string> MemoryPrefs::ReadString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) {
        return std::nullopt;
    }
    return std::get<std::string>(it->second);
}

bool MemoryPrefs::Has(const std::string& key) const {
    return values_.count(key) > 0;
}

void MemoryPrefs::WriteInt(const std::string& key, int value) {
    values_[key] = value;
}

void MemoryPrefs::WriteString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

// ---- SqlitePrefs ----

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, ival INTEGER, sval TEXT, "
    "CHECK ((ival IS NULL) <> (sval IS NULL)))";

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, ival, sval) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET ival = excluded.ival, sval = excluded.sval";

struct OpenOutcome {
    sqlite3* db = nullptr;
    std::string error;
    bool damaged = false;  // the file itself is bad, as opposed to the disk or a lock
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // Byte count rather than strlen, so values holding NUL come back whole.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

// Runs a one-row pragma or query and returns its first column.
Result<std::string> QueryText(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        return Result<std::string>::Fail(sqlite3_errmsg(db));
    }
    const int rc = sqlite3_step(stmt);
    Result<std::string> out = rc == SQLITE_ROW    ? Result<std::string>(ColumnText(stmt, 0))
                              : rc == SQLITE_DONE ? Result<std::string>(std::string())
                                                  : Result<std::string>::Fail(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return out;
}

bool HasExpectedShape(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &stmt, nullptr) != SQLITE_OK) {
        return false;
    }
    const char* expected[][2] = {{"key", "TEXT"}, {"ival", "INTEGER"}, {"sval", "TEXT"}};
    int row = 0;
    bool ok = true;
    while (ok && sqlite3_step(stmt) == SQLITE_ROW) {
        ok = row < 3 && ColumnText(stmt, 1) == expected[row][0] &&
             sqlite3_stricmp(ColumnText(stmt, 2).c_str(), expected[row][1]) == 0;
        ++row;
    }
    sqlite3_finalize(stmt);
    return ok && row == 3;
}

OpenOutcome OpenChecked(const std::filesystem::path& path) {
    OpenOutcome out;
    auto fail = [&](std::string why, bool damaged) {
        out.error = std::move(why);
        out.damaged = damaged;
        sqlite3_close(out.db);
        out.db = nullptr;
        return out;
    };
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.c_str(), &out.db, flags, nullptr) != SQLITE_OK) {
        return fail(out.db ? sqlite3_errmsg(out.db) : "out of memory", true);
    }
    sqlite3_busy_timeout(out.db, 1000);

    // One problem is enough to know the file is bad, and keeps the log line short.
    auto check = QueryText(out.db, "PRAGMA quick_check(1)");
    if (!check.ok()) {
        const int code = sqlite3_errcode(out.db);
        return fail(check.error(), code != SQLITE_BUSY && code != SQLITE_LOCKED &&
                                       code != SQLITE_NOMEM && code != SQLITE_FULL);
    }
    if (check.value() != "ok") {
        std::string problem = check.value();
        std::replace(problem.begin(), problem.end(), '\n', ' ');
        return fail("integrity check failed: " + problem, true);
    }
    // Rollback journal plus a full sync on every commit: each write survives a crash.
    for (const char* sql :
         {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL", kCreateTable}) {
        auto r = QueryText(out.db, sql);
        if (!r.ok()) {
            return fail(r.error(), sqlite3_errcode(out.db) == SQLITE_CORRUPT);
        }
    }
    if (!HasExpectedShape(out.db)) {
        return fail("table 'prefs' has an unexpected layout", true);
    }
    return out;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// Renames `from` to `to` only if `to` does not exist yet.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // Filesystem without RENAME_NOREPLACE: a checked rename is the best left.
    std::error_code ec;
    if (std::filesystem::exists(to, ec) || ec) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Moves a damaged file (and any journal left beside it) to a name nothing else uses.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& path) {
    const std::string base = path.string() + ".corrupt-" + Timestamp();
    for (int n = 1; n <= 1000; ++n) {
        const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        if (RenameNoReplace(path.string(), target)) {
            for (const char* sidecar : {"-journal", "-wal", "-shm"}) {
                RenameNoReplace(path.string() + sidecar, target + sidecar);
            }
            return std::filesystem::path(target);
        }
        if (errno != EEXIST) {
            return Result<std::filesystem::path>::Fail(
                std::error_code(errno, std::generic_category()).message());
        }
    }
    return Result<std::filesystem::path>::Fail("no free name to move it to");
}

}  // namespace

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const std::filesystem::path& path) {
    std::unique_ptr<SqlitePrefs> store(new SqlitePrefs());
    store->path_ = path;
    const std::string shown = path.string();

    OpenOutcome opened = OpenChecked(path);
    if (!opened.db) {
        std::error_code ec;
        if (!opened.damaged || !std::filesystem::is_regular_file(path, ec)) {
            LogError("PREFS: cannot open {} ({}); settings last only until the game closes", shown,
                     opened.error);
            return store;
        }
        auto moved = MoveAside(path);
        if (!moved.ok()) {
            LogError(
                "PREFS: {} is damaged ({}) and could not be moved aside ({}); settings last only "
                "until the game closes",
                shown, opened.error, moved.error());
            return store;
        }
        LogError("PREFS: {} was damaged ({}); moved it to {} and started fresh with defaults",
                 shown, opened.error, moved.value().string());
        opened = OpenChecked(path);
        if (!opened.db) {
            LogError(
                "PREFS: cannot create a fresh {} ({}); settings last only until the game "
                "closes",
                shown, opened.error);
            return store;
        }
    }

    sqlite3* db = opened.db;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, kUpsert, -1, &store->upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT key, ival, sval FROM prefs", -1, &select, nullptr) !=
            SQLITE_OK) {
        LogError("PREFS: cannot read {} ({}); settings last only until the game closes", shown,
                 sqlite3_errmsg(db));
        sqlite3_finalize(store->upsert_);
        store->upsert_ = nullptr;
        sqlite3_close(db);
        return store;
    }
    int skipped = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
        const std::string key = ColumnText(select, 0);
        const sqlite3_int64 ival = sqlite3_column_int64(select, 1);
        if (sqlite3_column_type(select, 1) == SQLITE_INTEGER && ival >= INT_MIN &&
            ival <= INT_MAX) {
            store->cache_.WriteInt(key, static_cast<int>(ival));
        } else if (sqlite3_column_type(select, 2) == SQLITE_TEXT) {
            store->cache_.WriteString(key, ColumnText(select, 2));
        } else {
            ++skipped;
        }
    }
    sqlite3_finalize(select);
    if (skipped > 0) {
        LogError("PREFS: ignored {} unreadable entries in {}", skipped, shown);
    }
    store->db_ = db;
    return store;
}

SqlitePrefs::~SqlitePrefs() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

std::optional<int> SqlitePrefs::ReadInt(const std::string& key) const {
    return cache_.ReadInt(key);
}

std::optional<std::string> SqlitePrefs::ReadString(const std::string& key) const {
    return cache_.ReadString(key);
}

bool SqlitePrefs::Has(const std::string& key) const {
    return cache_.Has(key);
}

void SqlitePrefs::WriteInt(const std::string& key, int value) {
    cache_.WriteInt(key, value);
    Persist(key, &value, nullptr);
}

void SqlitePrefs::WriteString(const std::string& key, const std::string& value) {
    cache_.WriteString(key, value);
    Persist(key, nullptr, &value);
}

void SqlitePrefs::Persist(const std::string& key, const int* ival, const std::string* sval) {
    if (!db_) {
        return;
    }
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (ival) {
        sqlite3_bind_int(upsert_, 2, *ival);
    } else {
        sqlite3_bind_null(upsert_, 2);
    }
    if (sval) {
        sqlite3_bind_text(upsert_, 3, sval->data(), static_cast<int>(sval->size()),
                          SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_null(upsert_, 3);
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE) {
        LogError("PREFS: could not save '{}' to {} ({}); the new value lasts until the game closes",
                 key, path_.string(), sqlite3_errmsg(db_));
    }
    sqlite3_reset(upsert_);
}

// ---- PlayerPrefs ----

namespace {

std::unique_ptr<PrefsStore>& Installed() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

}  // namespace

void PlayerPrefs::Use(std::unique_ptr<PrefsStore> store) {
    Installed() = std::move(store);
}

PrefsStore& PlayerPrefs::Store() {
    auto& store = Installed();
    if (!store) {
        store = std::make_unique<MemoryPrefs>();
    }
    return *store;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Store().ReadInt(key).value_or(defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store().WriteInt(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().ReadString(key).value_or(defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store().WriteString(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().Has(key);
}

}  // namespace engine
