// A file layer for SQLite laid over the system's, installed as the default for as long as it
// lives, so the store under test uses it without knowing. It counts the writes, truncations,
// syncs and deletions the store makes and can make any one of them fail; it can cut the power
// after any of them (everything later fails, as on a dead machine) and then rebuild the files
// as a disk would hold them after the cut: each file as last synced, plus a random part of
// what was written since, and only the file names a folder sync made durable. It can also play
// a read-only file, an unopenable one, or one whose reads fail.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace faults {

class FaultVfs {
public:
    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // Writes, truncations, syncs and deletions seen so far.
    int operations() const { return operations_; }
    // Makes operation number `n` (as counted by operations(), 1-based) fail with an I/O error;
    // 0 for none.
    void FailOperation(int n) { failAt_ = n; }
    // True once the operation chosen with FailOperation has failed.
    bool failed() const { return failed_; }
    // Cuts the power just after operation number `n` completes; 0 for never.
    void CutPowerAfter(int n) { cutAfter_ = n; }
    bool powerIsOff() const { return powerOff_; }
    // Writes into `dir` the files as a disk would hold them after the power cut (or now, if
    // the power is still on); `seed` picks which unsynced writes made it.
    void WriteDiskAfterPowerCut(const std::filesystem::path& dir, std::uint32_t seed) const;

    // Opens for writing fail as on a read-only file: the file opens read-only instead.
    bool readOnly = false;
    // Opening the database fails outright (no permission, or the disk is gone).
    bool cannotOpen = false;
    // Every read fails with an I/O error.
    bool readsFail = false;

    // Forgets every file seen; what is on disk now counts as durable.
    void Reset();

    // Files written outside SQLite (by the save file writer, through its seam) join the same
    // disk: the caller reports each call, after asking CountOperation whether it may happen.
    // Paths are full paths, in the store's folder.
    bool CountOperation() { return Allow(); }
    void CutPowerNow() { powerOff_ = true; }
    void Existing(const std::string& path);  // on the disk before, durable as it stands
    void Created(const std::string& path);
    void Wrote(const std::string& path, std::int64_t offset, const std::string& bytes);
    void Synced(const std::string& path);
    void Renamed(const std::string& from, const std::string& to);
    void FolderSynced() { SyncFolder(); }

private:
    struct Inode {
        std::string synced;
        // Writes (offset, bytes) and truncations (size, no bytes) since the last sync.
        struct Change {
            std::int64_t offset;
            std::string bytes;
            bool truncate;
        };
        std::vector<Change> pending;
    };
    struct File;
    friend struct FaultVfsMethods;

    // Counts one operation; false if it must fail (chosen, or the power is off).
    bool Allow();
    void SyncFolder() { durable_ = live_; }

    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    int operations_ = 0;
    int failAt_ = 0;
    bool failed_ = false;
    int cutAfter_ = 0;
    bool powerOff_ = false;
    std::map<std::string, std::shared_ptr<Inode>> live_;     // names in the folder now
    std::map<std::string, std::shared_ptr<Inode>> durable_;  // names as of the last folder sync
};

}  // namespace faults
