/*
 * Builds the background once for each screen shape and checks the id derived from the shape and
 * the picture set for it.
 */
#include "game/ui/LoadImage.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace game {
namespace {

TEST(LoadImage, EachScreenShapeGetsItsBackground) {
    struct Case {
        glm::vec2 screen;
        int id;
        const char* picture;
    };
    // Which way the screen is held makes no difference: 1080 x 2340 gets the same id as 2340 x
    // 1080. A shape that matches nothing gets id 0, just as 16:9 does.
    const Case cases[] = {
        {{1920, 1080}, 0, "Images/BGMM"},  // 16:9
        {{2340, 1080}, 1, "Images/BGMM"},  // 19.5:9
        {{1080, 2340}, 1, "Images/BGMM"},  // held upright
        {{2048, 1536}, 2, "Images/2732"},  // 4:3
        {{2160, 1440}, 0, "Images/BGMM"},  // 3:2, not known
    };
    for (const Case& c : cases) {
        engine::World world;
        engine::Camera::screenSize = c.screen;
        world.BeginConstruction();
        engine::Image* image = engine::MakeImage("BG", engine::MakeRect("Root", nullptr), {});
        auto* load = image->gameObject->AddComponent<LoadImage>();
        load->image = image;
        // No frame is run after this, so the picture must be in place once construction ends.
        world.EndConstruction();
        EXPECT_EQ(load->GetDeviceId(), c.id) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(image->sprite, c.picture) << c.screen.x << "x" << c.screen.y;
    }
}

}  // namespace
}  // namespace game
