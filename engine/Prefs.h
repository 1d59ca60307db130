// Player preferences: one flat namespace of keys, each holding either an int or a string.
// Writing one type over a key of the other type replaces it, and reading a key as the wrong
// type behaves as if it were missing. Game code goes through the PlayerPrefs facade; the
// store behind it is MemoryPrefs in tests and SqlitePrefs in the game, where every write
// is durable (it survives a crash or a power cut) before the call returns and a damaged file
// never stops the game.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    // The int at `key`; nullopt if missing or a string.
    virtual std::optional<int> ReadInt(const std::string& key) const = 0;
    // The string at `key`; nullopt if missing or an int.
    virtual std::optional<std::string> ReadString(const std::string& key) const = 0;
    // True if `key` holds a value of either type.
    virtual bool Has(const std::string& key) const = 0;
    // Stores an int at `key`, replacing whatever was there.
    virtual void WriteInt(const std::string& key, int value) = 0;
    // Stores a string at `key`, replacing whatever was there.
    virtual void WriteString(const std::string& key, const std::string& value) = 0;
};

// Keeps values in memory only; gone when the process ends.
class MemoryPrefs final : public PrefsStore {
public:
    std::optional<int> ReadInt(const std::string& key) const override;
    std::optional<std::string> ReadString(const std::string& key) const override;
    bool Has(const std::string& key) const override;
    void WriteInt(const std::string& key, int value) override;
    void WriteString(const std::string& key, const std::string& value) override;
    // Every value, by key.
    const std::map<std::string, std::variant<int, std::string>>& values() const;

private:
    std::map<std::string, std::variant<int, std::string>> values_;
};

// An SQLite file, loaded whole at open; reads come from memory, writes go straight to disk.
class SqlitePrefs final : public PrefsStore {
public:
    // Opens (creating if needed) the database at `path`, checking all of it, indexes included.
    // A damaged file is moved aside to "<path>.corrupt-<YYYYMMDD-HHMMSS>[-N]" with one error
    // line and a fresh file is started; when only its index was damaged, the fresh file keeps
    // all its values. A file that is fine but cannot be written (read-only, no permission, a
    // lock, an I/O error) is left where it is: one error line, and the store plays on in
    // memory from the values it could read. Never returns null.
    static std::unique_ptr<SqlitePrefs> Open(const std::filesystem::path& path);

    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    // False when the store fell back to memory because no database could be opened.
    bool OnDisk() const { return db_ != nullptr; }

    std::optional<int> ReadInt(const std::string& key) const override;
    std::optional<std::string> ReadString(const std::string& key) const override;
    bool Has(const std::string& key) const override;
    void WriteInt(const std::string& key, int value) override;
    void WriteString(const std::string& key, const std::string& value) override;

private:
    SqlitePrefs() = default;
    // Writes all of `values` in one transaction.
    Status CopyIn(const MemoryPrefs& values);
    void Persist(const std::string& key, const int* ival, const std::string* sval);

    MemoryPrefs cache_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::filesystem::path path_;
};

// Game-facing access to the installed store. Main thread only.
class PlayerPrefs {
public:
    // Installs `store`, replacing the previous one.
    static void Use(std::unique_ptr<PrefsStore> store);
    // The installed store; a MemoryPrefs is installed on first use if none was.
    static PrefsStore& Store();
    // The int at `key`, or `defaultValue` if missing or a string.
    static int GetInt(const std::string& key, int defaultValue = 0);
    // Stores an int at `key`.
    static void SetInt(const std::string& key, int value);
    // The string at `key`, or `defaultValue` if missing or an int.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // Stores a string at `key`.
    static void SetString(const std::string& key, const std::string& value);
    // True if `key` holds a value of either type.
    static bool HasKey(const std::string& key);
};

}  // namespace engine
