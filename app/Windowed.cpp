#include "app/Windowed.h"

#include "app/Headless.h"
#include "content/scenes/Scenes.h"
#include "engine/World.h"
#include "frontend/Frontend.h"
#include "game/core/AsyncLoading.h"

namespace app {

int RunWindowed(const Options& opt) {
    engine::World world;
    content::RegisterScenes();
    world.LoadSceneImmediately(StartScene(opt));

    // The loading screen waits for the space bar before it shows the loaded scene.
    game::AsyncLoading::spacePressed = [] { return frontend::IsKeyHeld("Space"); };

    frontend::WindowOptions window;
    window.mode =
        opt.fullscreen ? frontend::WindowMode::Fullscreen : frontend::WindowMode::Windowed;
    window.frames = opt.framesGiven ? opt.frames : 0;
    if (opt.screenshot)
        window.screenshotPath = *opt.screenshot;
    const int code = frontend::RunWindowed(world, window);
    game::AsyncLoading::spacePressed = nullptr;
    return code;
}

}  // namespace app
