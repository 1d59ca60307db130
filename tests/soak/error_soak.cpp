// I/O-error injection: a session of the game (start, then progress written to the store and
// the save file) is played again and again, and each time one write, truncation, sync or
// deletion of the store (through its file layer) or one call of the file writer (through its
// seam) fails, each in turn. Every failure must be logged, the session must play on, and at
// the next start (the game itself with --game) everything reported saved must be there.
//
//   error_soak [--steps 24] [--game build/dev/app/dayshift] [--dir DIR]
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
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

// Counts the writer's calls and fails call number `failAt` with EIO.
struct Writer {
    static inline int calls = 0;
    static inline int failAt = 0;
    static inline bool failed = false;
    static bool Fails() {
        if (++calls == failAt) {
            failed = true;
            errno = EIO;
            return true;
        }
        return false;
    }
    static engine::WriterCalls Counting() {
        return {
            [](char* p) { return Fails() ? -1 : engine::Files::SystemWriterCalls().makeTemp(p); },
            [](int fd, const void* d, size_t n) {
                return Fails() ? ssize_t{-1} : engine::Files::SystemWriterCalls().write(fd, d, n);
            },
            [](int fd) { return Fails() ? -1 : engine::Files::SystemWriterCalls().sync(fd); },
            [](int fd) {
                const int rc = engine::Files::SystemWriterCalls().close(fd);
                return Fails() ? -1 : rc;
            },
            [](const char* a, const char* b) {
                return Fails() ? -1 : engine::Files::SystemWriterCalls().rename(a, b);
            },
            [](const char* p) {
                return Fails() ? -1 : engine::Files::SystemWriterCalls().openFolder(p);
            },
        };
    }
};

struct Figures : soak::AfterFault {
    int runs = 0, silent = 0, stopped = 0;
};

// One session with store operation `storeFail` or writer call `writerFail` failing (0: none).
// Returns the store operations and writer calls the session made.
std::pair<int, int> Session(faults::FaultVfs& vfs, const fs::path& dir, long steps, int storeFail,
                            int writerFail, const std::string& game, Figures& figures) {
    // The same start every time: a store and a save file from an earlier day.
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Files::UseFolder(dir);
    Progress progress;
    {
        engine::LogCapture quiet(engine::LogCapture::Quiet);
        auto store = engine::SqlitePrefs::Open(dir / "prefs.db");
        for (long step = 1; step <= Progress::kKeys; ++step) {
            Progress::WritePref(*store, step);
            progress.Saved(Progress::Key(step), step);
        }
        engine::Files::Write(Progress::kSaveName, Progress::SaveText(Progress::kSaveEvery));
        progress.Saved(Progress::kSaveName, Progress::kSaveEvery);
    }

    vfs.Reset();
    vfs.FailOperation(storeFail);
    Writer::calls = 0;
    Writer::failAt = writerFail;
    Writer::failed = false;
    engine::Files::UseWriterCalls(Writer::Counting());
    std::size_t errors = 0;
    long played = 0;
    {
        engine::LogCapture capture(engine::LogCapture::Quiet);
        engine::PlayerPrefs::Use(engine::SqlitePrefs::Open(dir / "prefs.db"));
        for (long step = Progress::kKeys + 1; step <= Progress::kKeys + steps; ++step) {
            const std::size_t before = capture.Entries().size();
            progress.Tried(Progress::Key(step), step);
            Progress::WritePref(engine::PlayerPrefs::Store(), step);
            if (capture.Entries().size() == before &&
                static_cast<engine::SqlitePrefs&>(engine::PlayerPrefs::Store()).OnDisk()) {
                progress.Saved(Progress::Key(step), step);
            }
            if (step % Progress::kSaveEvery == 0) {
                progress.Tried(Progress::kSaveName, step);
                const engine::Status wrote =
                    engine::Files::Write(Progress::kSaveName, Progress::SaveText(step));
                if (wrote.ok()) {
                    progress.Saved(Progress::kSaveName, step);
                } else {
                    engine::LogError("SAVE: {}", wrote.error());
                }
            }
            ++played;
        }
        engine::PlayerPrefs::Use(nullptr);
        errors = capture.Entries().size();
    }
    engine::Files::UseWriterCalls(engine::Files::SystemWriterCalls());
    const std::pair<int, int> made{vfs.operations(), Writer::calls};
    const bool failed = vfs.failed() || Writer::failed;
    vfs.Reset();
    if (!storeFail && !writerFail) {
        return made;
    }
    ++figures.runs;
    const std::string what = storeFail ? "store operation " + std::to_string(storeFail)
                                       : "writer call " + std::to_string(writerFail);
    // Closing the folder after its sync (the last of a write's 8 calls) may fail unreported:
    // the write is durable by then.
    const bool harmless = writerFail % 8 == 0;
    if (failed && errors == 0 && !harmless) {
        ++figures.silent;
        std::fprintf(stderr, "%s failed and nothing was logged\n", what.c_str());
    }
    if (played != steps) {
        ++figures.stopped;
    }
    soak::CheckAfterFault(game, dir, progress, what, figures);
    return made;
}

}  // namespace

int main(int argc, char** argv) {
    auto flags = soak::Flags(argc, argv, {{"steps", "24"}, {"game", ""}, {"dir", ""}},
                             "[--steps N] [--game PATH] [--dir DIR]");
    const long steps = std::stol(flags["steps"]);
    const fs::path work = soak::WorkFolder(flags["dir"], "dayshift-error-soak");
    const fs::path dir = work / "data";
    faults::FaultVfs vfs;
    Figures figures;
    const auto [storeOps, writerCalls] = Session(vfs, dir, steps, 0, 0, "", figures);
    for (int i = 1; i <= storeOps; ++i) {
        Session(vfs, dir, steps, i, 0, flags["game"], figures);
    }
    for (int i = 1; i <= writerCalls; ++i) {
        Session(vfs, dir, steps, 0, i, flags["game"], figures);
    }
    std::printf(
        "error injection: %d store operations and %d writer calls failed in turn; %d corrupt, "
        "%d lost, %d garbled, %d failed next starts, %d failures not logged, %d sessions stopped\n",
        storeOps, writerCalls, figures.corrupt, figures.lost, figures.garbled, figures.failedStarts,
        figures.silent, figures.stopped);
    if (flags["dir"].empty()) {
        fs::remove_all(work);
    }
    return figures.corrupt + figures.lost + figures.garbled + figures.failedStarts +
                       figures.silent + figures.stopped ==
                   0
               ? 0
               : 1;
}
