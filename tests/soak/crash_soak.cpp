// Crash-consistency soak: a child process starts as the game does (data folder, lock, temp
// clean-up, preference store) and writes progress (preferences and a save file) as fast as it
// can, acknowledging each write that returned saved; the parent kills it with SIGKILL at a
// random moment, starts the game on the folder (with --game), and checks that the store opens
// cleanly and every value is the one last acknowledged or the one in flight.
//
//   crash_soak [--kills 1000] [--game build/dev/app/dayshift] [--dir DIR] [--seed N]
//              [--max-delay-ms 40]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "NextStart.h"
#include "Progress.h"
#include "engine/Files.h"
#include "engine/FolderLock.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace fs = std::filesystem;
using soak::Progress;

namespace {

struct Ack {
    std::int64_t step;
    std::int32_t save;  // 0: the preference of this step, 1: the save file
    std::int32_t pad;
};

[[noreturn]] void WriteUntilKilled(const fs::path& dir, long first, int ackFd) {
    auto folder = engine::ResolveDataFolder(dir);
    auto lock = folder ? engine::FolderLock::Acquire(folder.value())
                       : engine::Result<engine::FolderLock>::Fail(folder.error());
    if (!lock) {
        std::fprintf(stderr, "crash_soak: %s\n", lock.error().c_str());
        _exit(3);
    }
    engine::Files::UseFolder(folder.value());
    engine::Files::RemoveLeftoverTemps();
    engine::LogCapture capture(engine::LogCapture::Quiet);
    engine::PlayerPrefs::Use(engine::SqlitePrefs::Open(folder.value() / "prefs.db"));
    if (!capture.Entries().empty()) {
        std::fprintf(stderr, "crash_soak: the store logged at start: %s\n",
                     capture.Entries()[0].text.c_str());
        _exit(4);
    }
    auto ack = [&](long step, bool save) {
        const Ack a{step, save ? 1 : 0, 0};
        if (write(ackFd, &a, sizeof a) != sizeof a) {
            _exit(5);
        }
    };
    for (long step = first;; ++step) {
        Progress::WritePref(engine::PlayerPrefs::Store(), step);
        if (capture.Entries().empty()) {
            ack(step, false);
        }
        if (step % Progress::kSaveEvery == 0 &&
            engine::Files::Write(Progress::kSaveName, Progress::SaveText(step)).ok()) {
            ack(step, true);
        }
        capture.Clear();
    }
}

}  // namespace

int main(int argc, char** argv) {
    auto flags = soak::Flags(
        argc, argv,
        {{"kills", "1000"}, {"game", ""}, {"dir", ""}, {"seed", "1"}, {"max-delay-ms", "40"}},
        "[--kills N] [--game PATH] [--dir DIR] [--seed N] [--max-delay-ms N]");
    const int kills = std::stoi(flags["kills"]);
    const fs::path work = soak::WorkFolder(flags["dir"], "dayshift-crash-soak");
    const fs::path dir = work / "data";
    fs::create_directories(dir);
    std::mt19937 random(static_cast<std::uint32_t>(std::stoul(flags["seed"])));
    std::uniform_int_distribution<int> delay(0, std::stoi(flags["max-delay-ms"]) * 1000);

    Progress progress;
    soak::AfterFault found;
    int journals = 0, temps = 0;
    long acked = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            std::perror("pipe");
            return 2;
        }
        const long first = progress.last() + 1;
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(dir, first, fds[1]);
        }
        close(fds[1]);
        usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) {
            ++found.failedStarts;
            std::fprintf(stderr, "kill %d: the writer stopped by itself (status %d)\n", kill,
                         status);
        }

        // What it acknowledged is saved; the step after the last one was in flight.
        Ack a{};
        long lastPref = first - 1, lastSave = first - 1;
        while (read(fds[0], &a, sizeof a) == sizeof a) {
            progress.Saved(a.save ? Progress::kSaveName : Progress::Key(a.step), a.step);
            (a.save ? lastSave : lastPref) = a.step;
            ++acked;
        }
        close(fds[0]);
        progress.Tried(Progress::Key(lastPref + 1), lastPref + 1);
        for (long s = lastSave + 1; s <= lastPref + 1; ++s) {
            if (s % Progress::kSaveEvery == 0) {
                progress.Tried(Progress::kSaveName, s);
            }
        }
        journals += fs::exists(dir / "prefs.db-journal");
        for (const auto& entry : fs::directory_iterator(dir)) {
            temps += engine::Files::IsTempName(entry.path().filename().string());
        }

        soak::CheckAfterFault(flags["game"], dir, progress, "kill " + std::to_string(kill), found);
        if (kill % 100 == 0) {
            std::printf("... %d kills\n", kill);
            std::fflush(stdout);
        }
    }
    std::printf(
        "crash soak: %d kills, %d corrupt, %d lost, %d garbled, %d failed next starts "
        "(%ld writes acknowledged; %d kills left a journal, %d a temp file)\n",
        kills, found.corrupt, found.lost, found.garbled, found.failedStarts, acked, journals,
        temps);
    if (flags["dir"].empty()) {
        fs::remove_all(work);
    }
    return found.corrupt + found.lost + found.garbled + found.failedStarts == 0 ? 0 : 1;
}
