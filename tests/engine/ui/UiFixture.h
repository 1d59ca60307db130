// A world with a 1920x1080 screen, so that a canvas made for 1920x1080 has scale 1 and canvas
// units are screen pixels (the canvas centre is at 960, 540).
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerRouter.h"

namespace engine::test {

class UiFixture {
public:
    UiFixture() : savedScreen_(Camera::screenSize) { Camera::screenSize = {1920.0f, 1080.0f}; }
    ~UiFixture() { Camera::screenSize = savedScreen_; }
    UiFixture(const UiFixture&) = delete;
    UiFixture& operator=(const UiFixture&) = delete;

    static constexpr glm::vec2 kCenter{960.0f, 540.0f};

    // One frame: the router dispatches what was queued, then Update runs.
    void Frame() { world.Tick(1.0 / 60.0); }

    World world;
    PointerRouter& router = world.Service<PointerRouter>();

private:
    glm::vec2 savedScreen_;
};

class UiTest : public ::testing::Test, public UiFixture {};

}  // namespace engine::test
