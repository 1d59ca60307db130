// Power-cut soak: the store writes progress through a file layer that cuts the power after a
// random number of writes, syncs and deletions; the disk is then rebuilt as it would be after
// the cut (each file as last synced plus a random part of what was written since, only the
// names a folder sync made durable), the game starts on it (with --game), and every value must
// be the one last reported saved or one tried since, with the store opening cleanly.
//
//   power_soak [--cuts 1000] [--game build/dev/app/dayshift] [--dir DIR] [--seed N]
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "FaultVfs.h"
#include "NextStart.h"
#include "Progress.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace fs = std::filesystem;
using soak::Progress;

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
    // About 6 operations per write: up to 20 writes before the cut.
    std::uniform_int_distribution<int> cutAfter(1, 120);

    faults::FaultVfs vfs;
    Progress progress;
    int corrupt = 0, lost = 0, garbled = 0, failedStarts = 0, journals = 0;
    long saved = 0;
    for (int cut = 1; cut <= cuts; ++cut) {
        vfs.Reset();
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
            }
        }
        fs::remove_all(image);
        fs::create_directories(image);
        vfs.WriteDiskAfterPowerCut(image, seed * 100003u + static_cast<std::uint32_t>(cut));
        vfs.Reset();
        journals += fs::exists(image / "prefs.db-journal");
        fs::remove_all(dir);
        fs::rename(image, dir);

        if (!flags["game"].empty()) {
            if (std::string problem = soak::StartGame(flags["game"], dir); !problem.empty()) {
                ++failedStarts;
                std::fprintf(stderr, "cut %d: next start failed: %s\n", cut, problem.c_str());
            }
        }
        engine::LogCapture capture(engine::LogCapture::Quiet);
        auto store = engine::SqlitePrefs::Open(dir / "prefs.db");
        for (const auto& line : capture.Entries()) {
            ++(line.text.find("damaged") != std::string::npos ? corrupt : failedStarts);
            std::fprintf(stderr, "cut %d: %s\n", cut, line.text.c_str());
        }
        const Progress::Verdict verdict = progress.Check(*store, std::nullopt);
        lost += verdict.lost;
        garbled += verdict.garbled;
        for (const auto& problem : verdict.problems) {
            std::fprintf(stderr, "cut %d: %s\n", cut, problem.c_str());
        }
        progress.Settle(*store, std::nullopt);
        if (cut % 100 == 0) {
            std::printf("... %d cuts\n", cut);
            std::fflush(stdout);
        }
    }
    std::printf(
        "power-cut soak: %d cuts, %d corrupt, %d lost, %d garbled, %d failed next starts "
        "(%ld writes reported saved; %d cuts left a journal)\n",
        cuts, corrupt, lost, garbled, failedStarts, saved, journals);
    if (flags["dir"].empty()) {
        fs::remove_all(work);
    }
    return corrupt + lost + garbled + failedStarts == 0 ? 0 : 1;
}
