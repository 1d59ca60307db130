/*
 * Forwards SQLite's file calls to the system's layer while keeping a model of what the disk is
 * sure to hold. Calls that change the disk ask Allow first, then run for real, and on success are
 * recorded in the file's Inode. Sync moves an inode's pending changes into its synced bytes, while
 * SyncFolder copies live_ to durable_, so contents and names become durable separately.
 * WriteDiskAfterPowerCut reads only durable_ and the inodes it points to. The counters and maps
 * have no lock, so one thread at a time may use them.
 */
#include "FaultVfs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <new>
#include <random>

namespace faults {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadWhole(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writing past the end fills the gap with zeros, as a file does: with 3 bytes of content, 2 bytes
// at offset 5 grow it to 7, and bytes 3 and 4 are zero. The resize also keeps `at` within the
// string, which replace requires.
void Apply(std::string& content, std::int64_t offset, const std::string& bytes) {
    const auto at = static_cast<size_t>(offset);
    if (content.size() < at + bytes.size()) {
        content.resize(at + bytes.size(), '\0');
    }
    content.replace(at, bytes.size(), bytes);
}

}  // namespace

// SQLite allocates this memory and knows it only as a sqlite3_file, so `base` must stay the first
// member. The system layer's own file object lies directly behind the struct, in room that the
// constructor reserves through szOsFile.
struct FaultVfs::File {
    sqlite3_file base;
    FaultVfs* owner;
    std::shared_ptr<Inode> inode;  // null for files a power cut does not concern
    bool syncFolderOnSync;  // the system layer syncs the folder on a new journal's first sync
    sqlite3_file* Real() {
        return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(this) + sizeof(File));
    }
};

struct FaultVfsMethods {
    using File = FaultVfs::File;
    using Inode = FaultVfs::Inode;
    static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static FaultVfs* Owner(sqlite3_vfs* vfs) { return static_cast<FaultVfs*>(vfs->pAppData); }

    // SQLite frees the memory without running destructors, so the explicit destructor call is what
    // releases the reference to the inode.
    static int Close(sqlite3_file* f) {
        File* file = Of(f);
        const int rc =
            file->Real()->pMethods ? file->Real()->pMethods->xClose(file->Real()) : SQLITE_OK;
        file->~File();
        return rc;
    }
    // Reads are not counted as operations and keep working after a power cut; only readsFail stops
    // them.
    static int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
        File* file = Of(f);
        if (file->owner->readsFail) {
            return SQLITE_IOERR_READ;
        }
        return file->Real()->pMethods->xRead(file->Real(), out, amount, offset);
    }
    // Allow comes before the real call, so a refused write leaves the real file untouched. The
    // bytes are copied into the pending list because SQLite may reuse its buffer once the call
    // returns.
    static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        File* file = Of(f);
        if (!file->owner->Allow()) {
            return SQLITE_IOERR_WRITE;
        }
        const int rc = file->Real()->pMethods->xWrite(file->Real(), data, amount, offset);
        if (rc == SQLITE_OK && file->inode) {
            file->inode->pending.push_back(
                {offset, std::string(static_cast<const char*>(data), static_cast<size_t>(amount)),
                 false});
        }
        return rc;
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        File* file = Of(f);
        if (!file->owner->Allow()) {
            return SQLITE_IOERR_TRUNCATE;
        }
        const int rc = file->Real()->pMethods->xTruncate(file->Real(), size);
        if (rc == SQLITE_OK && file->inode) {
            file->inode->pending.push_back({size, std::string(), true});
        }
        return rc;
    }
    // Pending changes are replayed in the order they were made, because writes and truncations can
    // overlap: with "abcd" synced, writing "XY" at 2 and then truncating to 3 gives "abX". A
    // refused or failed sync leaves them pending, so a later power cut may still drop them.
    static int Sync(sqlite3_file* f, int flags) {
        File* file = Of(f);
        if (!file->owner->Allow()) {
            return SQLITE_IOERR_FSYNC;
        }
        const int rc = file->Real()->pMethods->xSync(file->Real(), flags);
        if (rc == SQLITE_OK && file->inode) {
            Inode& inode = *file->inode;
            for (const auto& change : inode.pending) {
                if (change.truncate) {
                    inode.synced.resize(static_cast<size_t>(change.offset));
                } else {
                    Apply(inode.synced, change.offset, change.bytes);
                }
            }
            inode.pending.clear();
            // The flag is cleared first, so the folder is synced once per opened file and later
            // syncs make only contents durable.
            if (file->syncFolderOnSync) {
                file->syncFolderOnSync = false;
                file->owner->SyncFolder();
            }
        }
        return rc;
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) {
        return Of(f)->Real()->pMethods->xFileSize(Of(f)->Real(), size);
    }
    static int Lock(sqlite3_file* f, int level) {
        return Of(f)->Real()->pMethods->xLock(Of(f)->Real(), level);
    }
    static int Unlock(sqlite3_file* f, int level) {
        return Of(f)->Real()->pMethods->xUnlock(Of(f)->Real(), level);
    }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return Of(f)->Real()->pMethods->xCheckReservedLock(Of(f)->Real(), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return Of(f)->Real()->pMethods->xFileControl(Of(f)->Real(), op, arg);
    }
    static int SectorSize(sqlite3_file* f) {
        return Of(f)->Real()->pMethods->xSectorSize(Of(f)->Real());
    }
    static int DeviceCharacteristics(sqlite3_file* f) {
        return Of(f)->Real()->pMethods->xDeviceCharacteristics(Of(f)->Real());
    }

    // Version 1: no shared memory and no memory mapping, so every write passes through here.
    static constexpr sqlite3_io_methods kIo = {1,
                                               Close,
                                               Read,
                                               Write,
                                               Truncate,
                                               Sync,
                                               FileSize,
                                               Lock,
                                               Unlock,
                                               CheckReservedLock,
                                               FileControl,
                                               SectorSize,
                                               DeviceCharacteristics,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr};

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags,
                    int* outFlags) {
        FaultVfs* owner = Owner(vfs);
        // The object is built in SQLite's memory with null methods. SQLite calls xClose after a
        // failed open only if the methods are set, so each failing path below has to destroy the
        // object itself.
        auto* file = new (f) File{{nullptr}, owner, nullptr, false};
        const bool mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        if (mainDb && owner->cannotOpen) {
            file->~File();
            return SQLITE_CANTOPEN;
        }
        if (mainDb && owner->readOnly) {
            // Both write flags have to go, since SQLite allows create only together with
            // read-write.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        constexpr int kTracked = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL |
                                 SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;
        // SQLite passes a null name for temporary files; these get no inode, but their writes
        // still count as operations.
        const bool tracked = name && (flags & kTracked) != 0;
        struct stat st {};
        // This check has to come before the real open, which may create the file and make it look
        // as if it had been there.
        const bool existed = tracked && stat(name, &st) == 0;
        const int rc = owner->real_->xOpen(owner->real_, name, file->Real(), flags, outFlags);
        if (rc != SQLITE_OK) {
            file->~File();
            return rc;
        }
        if (tracked) {
            auto& live = owner->live_[name];
            // A second opening of the same file shares the first one's inode, so both feed one
            // list of changes. If the name is known but the file is gone from the disk, a new
            // empty inode replaces the stale one.
            if (!live || !existed) {
                live = std::make_shared<Inode>();
                if (existed) {
                    // Here before we looked: durable as it stands.
                    live->synced = ReadWhole(name);
                    owner->durable_[name] = live;
                }
            }
            file->inode = live;
            // Only a newly created journal or log gets the folder sync; a new main database stays
            // out of durable_ until some other call syncs the folder.
            file->syncFolderOnSync = !existed && (flags & SQLITE_OPEN_CREATE) != 0 && !mainDb;
        }
        f->pMethods = &kIo;
        return SQLITE_OK;
    }
    // The name leaves live_ at once but stays in durable_ until a folder sync, so a power cut in
    // between brings the file back with its contents. The shared pointer keeps the inode alive for
    // as long as durable_ or an open file holds it.
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
        FaultVfs* owner = Owner(vfs);
        if (!owner->Allow()) {
            return SQLITE_IOERR_DELETE;
        }
        const int rc = owner->real_->xDelete(owner->real_, name, syncFolder);
        if (rc == SQLITE_OK) {
            owner->live_.erase(name);
            if (syncFolder) {
                owner->SyncFolder();
            }
        }
        return rc;
    }
    // From here on the calls pass straight through, uncounted. They hand over real_ and not `vfs`,
    // because the system's functions expect their own structure.
    static int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
        return Owner(vfs)->real_->xAccess(Owner(vfs)->real_, name, flags, out);
    }
    static int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
        return Owner(vfs)->real_->xFullPathname(Owner(vfs)->real_, name, size, out);
    }
    static void* DlOpen(sqlite3_vfs* vfs, const char* name) {
        return Owner(vfs)->real_->xDlOpen(Owner(vfs)->real_, name);
    }
    static void DlError(sqlite3_vfs* vfs, int size, char* out) {
        Owner(vfs)->real_->xDlError(Owner(vfs)->real_, size, out);
    }
    static void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
        return Owner(vfs)->real_->xDlSym(Owner(vfs)->real_, handle, symbol);
    }
    static void DlClose(sqlite3_vfs* vfs, void* handle) {
        Owner(vfs)->real_->xDlClose(Owner(vfs)->real_, handle);
    }
    static int Randomness(sqlite3_vfs* vfs, int size, char* out) {
        return Owner(vfs)->real_->xRandomness(Owner(vfs)->real_, size, out);
    }
    static int Sleep(sqlite3_vfs* vfs, int micros) {
        return Owner(vfs)->real_->xSleep(Owner(vfs)->real_, micros);
    }
    static int CurrentTime(sqlite3_vfs* vfs, double* out) {
        return Owner(vfs)->real_->xCurrentTime(Owner(vfs)->real_, out);
    }
    static int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
        return Owner(vfs)->real_->xGetLastError(Owner(vfs)->real_, size, out);
    }
    static int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
        return Owner(vfs)->real_->xCurrentTimeInt64(Owner(vfs)->real_, out);
    }
};

// Version 2 of the structure is the one that adds xCurrentTimeInt64. The final argument of the
// registration makes this layer the default, so only databases opened afterwards go through it,
// and real_ has to be looked up before that.
FaultVfs::FaultVfs() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_.iVersion = 2;
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.mxPathname = real_->mxPathname;
    vfs_.zName = "dayshift-faults";
    vfs_.pAppData = this;
    vfs_.xOpen = FaultVfsMethods::Open;
    vfs_.xDelete = FaultVfsMethods::Delete;
    vfs_.xAccess = FaultVfsMethods::Access;
    vfs_.xFullPathname = FaultVfsMethods::FullPathname;
    vfs_.xDlOpen = FaultVfsMethods::DlOpen;
    vfs_.xDlError = FaultVfsMethods::DlError;
    vfs_.xDlSym = FaultVfsMethods::DlSym;
    vfs_.xDlClose = FaultVfsMethods::DlClose;
    vfs_.xRandomness = FaultVfsMethods::Randomness;
    vfs_.xSleep = FaultVfsMethods::Sleep;
    vfs_.xCurrentTime = FaultVfsMethods::CurrentTime;
    vfs_.xGetLastError = FaultVfsMethods::GetLastError;
    vfs_.xCurrentTimeInt64 = FaultVfsMethods::CurrentTimeInt64;
    sqlite3_vfs_register(&vfs_, 1);
}

// Databases opened through this layer must be closed first, since their files point back to this
// object. Registering real_ again makes it the default once more.
FaultVfs::~FaultVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
}

// With cutAfter_ at 3, calls 1 to 3 pass; the fourth turns the power off and is refused, and the
// count stays at 3. With failAt_ at 2, the second call is counted and refused, and the third
// passes again.
bool FaultVfs::Allow() {
    if (powerOff_) {
        return false;
    }
    if (cutAfter_ > 0 && operations_ >= cutAfter_) {
        powerOff_ = true;
        return false;
    }
    ++operations_;
    if (operations_ == failAt_) {
        failed_ = true;
        return false;
    }
    return true;
}

// The three public switches keep their values. Close tracked files first: one still open keeps
// writing to an inode that neither map holds.
void FaultVfs::Reset() {
    live_.clear();
    durable_.clear();
    operations_ = 0;
    failAt_ = 0;
    failed_ = false;
    cutAfter_ = 0;
    powerOff_ = false;
}

// Both maps share one inode, so later writes to the path are pending on a file whose name is
// already durable.
void FaultVfs::Existing(const std::string& path) {
    auto inode = std::make_shared<Inode>();
    inode->synced = ReadWhole(path.c_str());
    live_[path] = inode;
    durable_[path] = inode;
}

// A fresh inode takes over the name, while durable_ keeps the earlier file of that name, if there
// was one, until the folder is synced.
void FaultVfs::Created(const std::string& path) {
    live_[path] = std::make_shared<Inode>();
}

// A path that was never reported or opened is ignored, as it is in Synced and Renamed.
void FaultVfs::Wrote(const std::string& path, std::int64_t offset, const std::string& bytes) {
    if (auto it = live_.find(path); it != live_.end()) {
        it->second->pending.push_back({offset, bytes, false});
    }
}

void FaultVfs::Synced(const std::string& path) {
    if (auto it = live_.find(path); it != live_.end()) {
        for (const auto& change : it->second->pending) {
            Apply(it->second->synced, change.offset, change.bytes);
        }
        it->second->pending.clear();
    }
}

// The inode moves with its unsynced writes. Until the folder is synced, durable_ still maps both
// names as before, so a cut can leave the old contents under `to`.
void FaultVfs::Renamed(const std::string& from, const std::string& to) {
    if (auto it = live_.find(from); it != live_.end()) {
        live_[to] = it->second;
        live_.erase(from);
    }
}

// The object is left unchanged, so one cut can be tried with many seeds, and the same seed repeats
// the same result. Only the last part of each path is used, so the tracked files need distinct
// file names.
void FaultVfs::WriteDiskAfterPowerCut(const fs::path& dir, std::uint32_t seed) const {
    std::mt19937 random(seed);
    auto survives = [&] { return (random() & 1u) != 0; };
    // Unsynced writes reach the disk in pieces of one sector each, or not at all.
    constexpr size_t kSector = 512;
    for (const auto& [path, inode] : durable_) {
        std::string content = inode->synced;
        for (const auto& change : inode->pending) {
            if (change.truncate) {
                if (survives()) {
                    content.resize(static_cast<size_t>(change.offset));
                }
                continue;
            }
            // Pieces are counted from the start of the write: 1200 bytes make pieces of 512, 512
            // and 176, and each survives or is lost on its own, so a later piece can land without
            // an earlier one.
            for (size_t at = 0; at < change.bytes.size(); at += kSector) {
                if (survives()) {
                    Apply(content, change.offset + static_cast<std::int64_t>(at),
                          change.bytes.substr(at, kSector));
                }
            }
        }
        std::ofstream(dir / fs::path(path).filename(), std::ios::binary | std::ios::trunc)
            << content;
    }
}

}  // namespace faults
