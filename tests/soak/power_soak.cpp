// Power-cut soak: progress is written to the store, through a file layer that counts its
// writes, syncs and deletions, and to the save file, through the writer's seam that counts its
// calls; the power is cut after a random number of them. The disk is then rebuilt as it would
// be after the cut (each file as last synced plus a random part of what was written since, only
// the names a folder sync made durable), the game starts on it (with --game), and every value
// must be the one last reported saved or one tried since, with the store opening cleanly.
//
//   power_soak [--cuts 1000] [--game build/dev/app/dayshift] [--dir DIR] [--seed N]
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>

#include "FaultVfs.h"
#include "NextStart.h"
#include "Progress.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace fs = std::filesystem;
using soak::Progress;

namespace {

// The save file writer's calls, reported to the same disk model as the store's.
struct WriterOnDisk {
    static inline faults::FaultVfs* disk = nullptr;
    static inline std::map<int, std::pair<std::string, std::int64_t>> files;  // fd: path, offset
    static inline int folderFd = -1;

    static bool Down() {
        if (disk->CountOperation()) {
            return false;
        }
        errno = EIO;
        return true;
    }
    static engine::WriterCalls Calls() {
        return {
            [](char* pattern) {
                if (Down()) {
                    return -1;
                }
                const int fd = engine::Files::SystemWriterCalls().makeTemp(pattern);
                if (fd >= 0) {
                    files[fd] = {pattern, 0};
                    disk->Created(pattern);
                }
                return fd;
            },
            [](int fd, const void* data, size_t size) {
                if (Down()) {
                    return ssize_t{-1};
                }
                const ssize_t n = engine::Files::SystemWriterCalls().write(fd, data, size);
                if (n > 0) {
                    auto& [path, offset] = files[fd];
                    disk->Wrote(
                        path, offset,
                        std::string(static_cast<const char*>(data), static_cast<size_t>(n)));
                    offset += n;
                }
                return n;
            },
            [](int fd) {
                if (Down()) {
                    return -1;
                }
                const int rc = engine::Files::SystemWriterCalls().sync(fd);
                if (rc == 0 && fd == folderFd) {
                    disk->FolderSynced();
                } else if (rc == 0) {
                    disk->Synced(files[fd].first);
                }
                return rc;
            },
            [](int fd) {
                files.erase(fd);
                if (fd == folderFd) {
                    folderFd = -1;
                }
                return engine::Files::SystemWriterCalls().close(fd);
            },
            [](const char* from, const char* to) {
                if (Down()) {
                    return -1;
                }
                const int rc = engine::Files::SystemWriterCalls().rename(from, to);
                if (rc == 0) {
                    disk->Renamed(from, to);
                }
                return rc;
            },
            [](const char* path) {
                const int fd = Down() ? -1 : engine::Files::SystemWriterCalls().openFolder(path);
                folderFd = fd;
                return fd;
            },
        };
    }
};

}  // namespace

int main(int argc, char** argv) {
    auto flags =
        soak::Flags(argc, argv, {{"cuts", "1000"}, {"game", ""}, {"dir", ""}, {"seed", "1"}},
                    "[--cuts N] [--game PATH] [--dir DIR] [--seed N]");
    const int cuts = std::stoi(flags["cuts"]);
    const fs::path work = soak::WorkFolder(flags["dir"], "dayshift-power-soak");
    const fs::path dir = work / "data";
    const fs::path image = work / "after-cut";
    fs::create_directories(dir);
    const auto seed = static_cast<std::uint32_t>(std::stoul(flags["seed"]));
    std::mt19937 random(seed);
    // About 6 operations per preference and 7 per save: up to about 20 steps before the cut.
    std::uniform_int_distribution<int> cutAfter(1, 150);

    faults::FaultVfs vfs;
    WriterOnDisk::disk = &vfs;
    engine::Files::UseFolder(dir);
    engine::Files::UseWriterCalls(WriterOnDisk::Calls());
    Progress progress;
    soak::AfterFault found;
    int journals = 0, temps = 0;
    long saved = 0;
    for (int cut = 1; cut <= cuts; ++cut) {
        vfs.Reset();
        if (fs::exists(dir / Progress::kSaveName)) {
            vfs.Existing((dir / Progress::kSaveName).string());
        }
        vfs.CutPowerAfter(cutAfter(random));
        {
            engine::LogCapture capture(engine::LogCapture::Quiet);
            auto store = engine::SqlitePrefs::Open(dir / "prefs.db");
            for (long step = progress.last() + 1; !vfs.powerIsOff(); ++step) {
                capture.Clear();
                progress.Tried(Progress::Key(step), step);
                Progress::WritePref(*store, step);
                if (store->OnDisk() && capture.Entries().empty()) {
                    progress.Saved(Progress::Key(step), step);
                    ++saved;
                }
                if (step % Progress::kSaveEvery == 0) {
                    progress.Tried(Progress::kSaveName, step);
                    if (engine::Files::Write(Progress::kSaveName, Progress::SaveText(step)).ok()) {
                        progress.Saved(Progress::kSaveName, step);
                        ++saved;
                    }
                }
            }
        }
        fs::remove_all(image);
        fs::create_directories(image);
        vfs.WriteDiskAfterPowerCut(image, seed * 100003u + static_cast<std::uint32_t>(cut));
        vfs.Reset();
        journals += fs::exists(image / "prefs.db-journal");
        for (const auto& entry : fs::directory_iterator(image)) {
            temps += engine::Files::IsTempName(entry.path().filename().string());
        }
        fs::remove_all(dir);
        fs::rename(image, dir);

        soak::CheckAfterFault(flags["game"], dir, progress, "cut " + std::to_string(cut), found);
        if (cut % 100 == 0) {
            std::printf("... %d cuts\n", cut);
            std::fflush(stdout);
        }
    }
    std::printf(
        "power-cut soak: %d cuts, %d corrupt, %d lost, %d garbled, %d failed next starts "
        "(%ld writes reported saved; %d cuts left a journal, %d a temp file)\n",
        cuts, found.corrupt, found.lost, found.garbled, found.failedStarts, saved, journals, temps);
    if (flags["dir"].empty()) {
        fs::remove_all(work);
    }
    return found.corrupt + found.lost + found.garbled + found.failedStarts == 0 ? 0 : 1;
}
