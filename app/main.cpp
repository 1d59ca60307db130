// dayshift: the game executable.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Headless.h"
#include "app/Options.h"
#include "app/SceneChecker.h"
#include "app/Windowed.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "platform/LocalDevice.h"
#include "platform/RecordingDevice.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    const app::ParseOutcome parsed = app::ParseOptions(args);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        std::fputc('\n', parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const app::Options& opt = *parsed.options;

    // Reports that need no saved progress.
    if (opt.listLevels) {
        app::PrintLevelTable();
        return 0;
    }
    if (opt.checkScenes) {
        const app::SceneCheck check = app::CheckScenes();
        app::PrintSceneCheck(check, stdout);
        return check.ok() ? 0 : 1;
    }

    std::optional<std::filesystem::path> dir;
    if (opt.dataDir)
        dir = *opt.dataDir;
    auto folder = engine::ResolveDataFolder(dir);
    if (!folder) {
        std::fprintf(stderr, "dayshift: unusable data folder: %s\n", folder.error().c_str());
        return 2;
    }
    engine::Files::UseFolder(folder.value());
    engine::PlayerPrefs::Use(engine::SqlitePrefs::Open(folder.value() / "prefs.db"));

    // Headless runs (tests, bots) never launch a browser; they record what would open.
    if (opt.headless)
        platform::Device::Install(std::make_unique<platform::RecordingDevice>());
    else
        platform::Device::Install(std::make_unique<platform::LocalDevice>());

    return opt.headless ? app::RunHeadless(opt) : app::RunWindowed(opt);
}
