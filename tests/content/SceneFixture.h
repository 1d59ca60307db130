// A world with the game's scenes registered, an in-memory preference store, a data folder of
// its own and a quiet log that a test reads for error lines.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include "content/LevelTable.h"
#include "content/scenes/Scenes.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

namespace content::testing {

// Where the success dialogue's Next leads after `index`: the next level that can be played, or
// the menu, which stores the second level for its selection.
inline int NextPlayableAfter(int index) {
    for (int k = index + 1; k < TotalLevels(); ++k)
        if (FindLevel(k)->available)
            return k;
    return 1;
}

class SceneTest : public ::testing::Test {
protected:
    SceneTest() : log(engine::LogCapture::Quiet) {
        engine::Camera::screenSize = {1920.0f, 1080.0f};
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        std::string pattern =
            (std::filesystem::temp_directory_path() / "dayshift-scene-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        dataFolder = pattern;
        engine::Files::UseFolder(dataFolder);
        RegisterScenes();
    }
    ~SceneTest() override { std::filesystem::remove_all(dataFolder); }

    // Every error line logged so far.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const engine::LogEntry& e : log.Entries())
            if (e.level == engine::LogLevel::Error)
                out.push_back(e.text);
        return out;
    }

    std::filesystem::path dataFolder;
    engine::World world;
    engine::LogCapture log;
};

}  // namespace content::testing
