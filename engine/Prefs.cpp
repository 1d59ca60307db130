/*
 * Keeps player settings as int or string values behind PlayerPrefs, which forwards to one
 * installed store. SqlitePrefs answers reads from an in-memory cache filled once in Open, and
 * sends each write to the cache and then to the database. Open checks the file first, and
 * depending on the failure it plays on from memory, or moves a damaged file aside and starts a new
 * one. A null db_ marks a store whose changes stay in memory, and callers see no difference.
 */
#include "engine/Prefs.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/MoveAside.h"
#include "engine/Result.h"

namespace engine {

// ---- MemoryPrefs ----

std::optional<int> MemoryPrefs::ReadInt(const std::string& key) const {
    auto it = values_.find(key);
    // A value of the other type counts as missing, so GetInt on a key that holds a string gives
    // the default.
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

const std::map<std::string, std::variant<int, std::string>>& MemoryPrefs::values() const {
    return values_;
}

bool MemoryPrefs::Has(const std::string& key) const {
    return values_.count(key) > 0;
}

void MemoryPrefs::WriteInt(const std::string& key, int value) {
    // Replaces whatever the key held, even a string; the upsert does the same in the file by
    // setting both value columns.
    values_[key] = value;
}

void MemoryPrefs::WriteString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

// ---- SqlitePrefs ----

namespace {

// The CHECK lets a row hold exactly one of ival and sval, so the filled column also tells the
// value's type.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, ival INTEGER, sval TEXT, "
    "CHECK ((ival IS NULL) <> (sval IS NULL)))";

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, ival, sval) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET ival = excluded.ival, sval = excluded.sval";

enum class Access { ReadWrite, ReadOnly };

// A null db means the open failed and error says why. Otherwise the receiver owns db and must
// close it.
struct OpenOutcome {
    sqlite3* db = nullptr;
    std::string error;
    bool damaged = false;    // the file itself is bad, as opposed to the disk, a lock or rights
    bool indexOnly = false;  // only its index is bad: every row of the table is whole
};

// Only these say the file's bytes are bad; every other failure (read-only, no permission,
// locked, I/O error, full disk, no memory) leaves a file that may be perfectly good.
bool IsDamage(int code) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT.
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    // The text is fetched before its byte count, because fetching may convert the value and change
    // its size. A NULL column gives a null pointer and so an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // Byte count rather than strlen, so values holding NUL come back whole.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

// Runs a query and returns the first column of every row.
Result<std::vector<std::string>> QueryRows(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        return Result<std::vector<std::string>>::Fail(sqlite3_errmsg(db));
    }
    std::vector<std::string> rows;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        rows.push_back(ColumnText(stmt, 0));
    }
    // The message is copied before sqlite3_finalize, while it still belongs to this query.
    Result<std::vector<std::string>> out =
        rc == SQLITE_DONE ? Result<std::vector<std::string>>(std::move(rows))
                          : Result<std::vector<std::string>>::Fail(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return out;
}

bool HasExpectedShape(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &stmt, nullptr) != SQLITE_OK) {
        return false;
    }
    // In table_info, column 1 is the name and column 2 the declared type. Order and count must
    // match too: a missing table gives no rows and fails on the final count, and a fourth column
    // fails on row < 3, which also guards the array index.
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

OpenOutcome OpenChecked(const std::filesystem::path& path, Access access) {
    OpenOutcome out;
    // Arguments are evaluated before the call, and `why` is a copy, so the message and error code
    // are taken from the connection before it is closed here.
    auto fail = [&](std::string why, bool damaged) {
        out.error = std::move(why);
        out.damaged = damaged;
        sqlite3_close(out.db);
        out.db = nullptr;
        return out;
    };
    const int flags = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                  : SQLITE_OPEN_READONLY;
    // SQLite usually hands back a connection even when opening fails, and it still has to be
    // closed. It is null only when there was no memory for one.
    if (sqlite3_open_v2(path.c_str(), &out.db, flags, nullptr) != SQLITE_OK) {
        return fail(out.db ? sqlite3_errmsg(out.db) : "out of memory",
                    out.db && IsDamage(sqlite3_extended_errcode(out.db)));
    }
    // Waits up to a second for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(out.db, 1000);
    // SQLite opens a file it may not write read-only and says so only at the first write.
    if (access == Access::ReadWrite && sqlite3_db_readonly(out.db, "main") == 1) {
        return fail("the file is read-only", false);
    }

    // The full check, not quick_check: only it compares the index with the table, and a write
    // through a broken index can store a key twice or lose it.
    auto check = QueryRows(out.db, "PRAGMA integrity_check(20)");
    if (!check.ok()) {
        return fail(check.error(), IsDamage(sqlite3_extended_errcode(out.db)));
    }
    // A healthy file gives the single row "ok"; otherwise there is a row for each problem, up to
    // 20.
    if (check.value() != std::vector<std::string>{"ok"}) {
        // One line about anything else clears the flag. "row 5 missing from index ..." concerns
        // the index alone, so the table can still be read without it.
        out.indexOnly =
            std::all_of(check.value().begin(), check.value().end(), [](const std::string& line) {
                return line.find(" from index ") != std::string::npos ||
                       line.find(" entries in index ") != std::string::npos ||
                       line.find(" entry in index ") != std::string::npos;
            });
        std::string problem = check.value().empty() ? "no answer" : check.value()[0];
        return fail("integrity check failed: " + problem, true);
    }
    if (access == Access::ReadWrite) {
        // A rollback journal and a full sync on every commit, with the folder synced after the
        // journal is removed (EXTRA): each completed write survives a crash and a power cut.
        for (const char* sql :
             {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=EXTRA", kCreateTable}) {
            auto r = QueryRows(out.db, sql);
            if (!r.ok()) {
                return fail(r.error(), IsDamage(sqlite3_extended_errcode(out.db)));
            }
        }
    } else {
        // A file read-only from the start may hold no table yet: an empty store.
        auto tables = QueryRows(out.db, "SELECT name FROM sqlite_schema WHERE name = 'prefs'");
        if (!tables.ok()) {
            return fail(tables.error(), IsDamage(sqlite3_extended_errcode(out.db)));
        }
        // Returns before the layout check, which would report the absent table as damage.
        if (tables.value().empty()) {
            return out;
        }
    }
    // Needed even after kCreateTable, since IF NOT EXISTS leaves an existing table of another
    // layout as it is.
    if (!HasExpectedShape(out.db)) {
        return fail("table 'prefs' has an unexpected layout", true);
    }
    return out;
}

// Reads every row of `sql` (key, ival, sval) into `into`, later rows replacing earlier ones
// of the same key; returns how many rows were unreadable, or the error that stopped it.
Result<int> LoadRows(sqlite3* db, const char* sql, MemoryPrefs& into) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) != SQLITE_OK) {
        return Result<int>::Fail(sqlite3_errmsg(db));
    }
    int skipped = 0;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const std::string key = ColumnText(select, 0);
        const sqlite3_int64 ival = sqlite3_column_int64(select, 1);
        // The range test comes before the cast to int. A row with ival 3000000000 and no sval is
        // above INT_MAX, has no text to fall back on, and is counted as skipped.
        if (sqlite3_column_type(select, 1) == SQLITE_INTEGER && ival >= INT_MIN &&
            ival <= INT_MAX) {
            into.WriteInt(key, static_cast<int>(ival));
        } else if (sqlite3_column_type(select, 2) == SQLITE_TEXT) {
            into.WriteString(key, ColumnText(select, 2));
        } else {
            ++skipped;
        }
    }
    sqlite3_finalize(select);
    // Rows read before an error stay in `into`; only the returned Result tells that the set is
    // incomplete.
    if (rc != SQLITE_DONE) {
        return Result<int>::Fail(sqlite3_errmsg(db));
    }
    return skipped;
}

// The rows of a file whose index is damaged but whose table is whole, read past the index in
// the order they were written, so the last write of a key stored twice wins.
std::optional<MemoryPrefs> SalvageRows(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    std::optional<MemoryPrefs> rows;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // Filled separately and handed over only after a full read, so the caller gets the whole
        // table or nothing.
        MemoryPrefs read;
        if (LoadRows(db, "SELECT key, ival, sval FROM prefs NOT INDEXED ORDER BY rowid", read)
                .ok()) {
            rows = std::move(read);
        }
    }
    // Runs after a failed open too, because that can still leave a connection; closing null does
    // nothing.
    sqlite3_close(db);
    return rows;
}

}  // namespace

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const std::filesystem::path& path) {
    // Each way out returns a store, so the caller need not test for null. Failures are logged, and
    // the store then works from cache_ alone.
    std::unique_ptr<SqlitePrefs> store(new SqlitePrefs());
    store->path_ = path;
    const std::string shown = path.string();

    OpenOutcome opened = OpenChecked(path, Access::ReadWrite);
    if (!opened.db && !opened.damaged) {
        // Not damage (read-only, no rights, locked, a failing disk): nothing is moved aside,
        // and the game plays on from whatever can still be read.
        OpenOutcome readable = OpenChecked(path, Access::ReadOnly);
        if (readable.db) {
            // db_ stays null on this path, so later writes change cache_ and Persist returns at
            // once.
            auto loaded = LoadRows(readable.db, "SELECT key, ival, sval FROM prefs", store->cache_);
            sqlite3_close(readable.db);
            if (loaded.ok()) {
                LogError(
                    "PREFS: cannot write {} ({}); playing on with the {} values it holds, changes "
                    "last only until the game closes",
                    shown, opened.error, store->cache_.values().size());
                return store;
            }
            opened.error += "; reading it: " + loaded.error();
        }
        if (!readable.damaged) {
            LogError("PREFS: cannot open {} ({}); settings last only until the game closes", shown,
                     opened.error);
            return store;
        }
        // The second open can find damage the first did not reach: a read-only file is turned away
        // before the integrity check when opened for writing, but gets checked when opened for
        // reading. It then takes the same repair path.
        opened = readable;
    }
    if (!opened.db) {
        std::error_code ec;
        // Only a regular file is moved aside; a folder or device under this name is left where it
        // is.
        if (!std::filesystem::is_regular_file(path, ec)) {
            LogError("PREFS: cannot open {} ({}); settings last only until the game closes", shown,
                     opened.error);
            return store;
        }
        // Salvage has to come before MoveAside, after which nothing is left under `path` to read.
        std::optional<MemoryPrefs> kept;
        if (opened.indexOnly) {
            kept = SalvageRows(path);
        }
        // Copied now because `opened` is overwritten by the second OpenChecked, and the log lines
        // below still need the first reason.
        const std::string damage = opened.error;
        // A journal left behind under the old name could be taken by SQLite for the new database's
        // own and replayed into it.
        auto moved = MoveAside(path, {"-journal", "-wal", "-shm"});
        if (!moved.ok()) {
            LogError(
                "PREFS: {} is damaged ({}) and could not be moved aside ({}); settings last only "
                "until the game closes",
                shown, damage, moved.error());
            return store;
        }
        // The name is free now, so this creates an empty database with the table in place.
        opened = OpenChecked(path, Access::ReadWrite);
        if (opened.db && kept && !kept->values().empty()) {
            // CopyIn works through db_, so the connection is lent for that call and taken back.
            // Until the end of Open the local handle stays the owner, and a failure below closes
            // it just once.
            store->db_ = opened.db;
            const Status copied = store->CopyIn(*kept);
            store->db_ = nullptr;
            if (!copied.ok()) {
                // CopyIn rolled back, so the new file holds none of the values; dropping `kept`
                // makes the log report a fresh start.
                kept.reset();
            }
        }
        if (!opened.db) {
            LogError(
                "PREFS: {} was damaged ({}); moved it to {} but cannot create a fresh one ({}); "
                "settings last only until the game closes",
                shown, damage, moved.value().string(), opened.error);
            return store;
        }
        if (kept && !kept->values().empty()) {
            LogError(
                "PREFS: {} was damaged ({}); moved it to {} and kept its {} values in a fresh "
                "file",
                shown, damage, moved.value().string(), kept->values().size());
        } else {
            LogError("PREFS: {} was damaged ({}); moved it to {} and started fresh with defaults",
                     shown, damage, moved.value().string());
        }
    }

    sqlite3* db = opened.db;
    // Normal opens and repaired files meet here. After a repair, the load below reads the copied
    // values back from the new file, so cache_ is filled from what was stored.
    if (sqlite3_prepare_v2(db, kUpsert, -1, &store->upsert_, nullptr) != SQLITE_OK) {
        LogError("PREFS: cannot read {} ({}); settings last only until the game closes", shown,
                 sqlite3_errmsg(db));
        sqlite3_close(db);
        store->db_ = nullptr;
        return store;
    }
    auto loaded = LoadRows(db, "SELECT key, ival, sval FROM prefs", store->cache_);
    if (!loaded.ok()) {
        LogError("PREFS: cannot read {} ({}); settings last only until the game closes", shown,
                 loaded.error());
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // unfinalized statements. Both members are nulled so the destructor does not release them
        // again.
        sqlite3_finalize(store->upsert_);
        store->upsert_ = nullptr;
        sqlite3_close(db);
        store->db_ = nullptr;
        return store;
    }
    if (loaded.value() > 0) {
        LogError("PREFS: ignored {} unreadable entries in {}", loaded.value(), shown);
    }
    // Set last, once the statement is prepared and the rows are loaded, so a non-null db_ implies
    // a usable upsert_.
    store->db_ = db;
    return store;
}

Status SqlitePrefs::CopyIn(const MemoryPrefs& values) {
    // Copies all values in one transaction, so the new file gets the full set or none. It needs
    // db_ set and prepares its own statement, because upsert_ does not exist yet at this point of
    // Open.
    auto run = [&](const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); };
    sqlite3_stmt* upsert = nullptr;
    if (run("BEGIN") != SQLITE_OK ||
        sqlite3_prepare_v2(db_, kUpsert, -1, &upsert, nullptr) != SQLITE_OK) {
        return Status::Fail(sqlite3_errmsg(db_));
    }
    bool ok = true;
    for (const auto& [key, value] : values.values()) {
        // A statement that has been stepped must be reset before it accepts new bindings.
        sqlite3_reset(upsert);
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        // Bindings survive a reset, so the unused column is set to NULL each time; otherwise a
        // string after an int would carry both values and break the CHECK.
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert, 2, *i);
            sqlite3_bind_null(upsert, 3);
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_null(upsert, 2);
            sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
        }
        if (sqlite3_step(upsert) != SQLITE_DONE) {
            ok = false;
            break;
        }
    }
    sqlite3_finalize(upsert);
    if (!ok || run("COMMIT") != SQLITE_OK) {
        // Saved before ROLLBACK, which would replace the connection's message with its own.
        const std::string why = sqlite3_errmsg(db_);
        run("ROLLBACK");
        return Status::Fail(why);
    }
    return Status::Ok();
}

SqlitePrefs::~SqlitePrefs() {
    // Statement before connection, as closing requires. Both calls accept null, which covers a
    // store that lives in memory only.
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
    // The cache is updated first, so the new value is read back even if saving it fails.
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
    // Callers pass exactly one of ival and sval, as the table's CHECK demands. No transaction is
    // opened here, so each upsert commits by itself before the call returns.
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
    // A failed save is logged and not returned, so game code carries on with the cached value.
    if (sqlite3_step(upsert_) != SQLITE_DONE) {
        LogError("PREFS: could not save '{}' to {} ({}); the new value lasts until the game closes",
                 key, path_.string(), sqlite3_errmsg(db_));
    }
    // Ends the statement now, so a failed one does not stay pending until the next write.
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
    // The previous store is destroyed here, which closes its database, and references to it end.
    // After Use(nullptr) the next access installs an empty MemoryPrefs.
    Installed() = std::move(store);
}

PrefsStore& PlayerPrefs::Store() {
    auto& store = Installed();
    // Lets settings work before a store is installed; values set by then are not carried over by a
    // later Use.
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
