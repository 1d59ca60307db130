/*
 * Places a tagged body in the path of a watcher's ray, runs three frames with the watcher armed
 * and then unarmed, and counts how often its event is raised.
 */
#include "game/ui/OnBecome_Visible.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/SphereCollider.h"

namespace game {
namespace {

TEST(OnBecome_Visible, FiresOnceWhenTheRayMeetsTheMainCamAndNeverWhenDisarmed) {
    for (bool armed : {true, false}) {
        engine::World world;
        engine::GameObject* cam = engine::GameObject::Create("Body");
        cam->tag = "MainCam";
        cam->transform()->SetPosition({0, 0, 5});
        // A trigger, so the ray has to count triggers as hits.
        cam->AddComponent<engine::SphereCollider>()->isTrigger = true;
        engine::GameObject* from = engine::GameObject::Create("From");
        auto* watch = from->AddComponent<OnBecome_Visible>();
        watch->_RayStart_Target = from->transform();
        watch->OneTime = armed;
        int fired = 0;
        watch->_event.AddConfigured([&] { ++fired; });
        world.RunFrames(3);
        EXPECT_EQ(fired, armed ? 1 : 0);
        // The watcher has switched itself off after firing, while one that was never armed stays
        // enabled.
        EXPECT_EQ(watch->enabled(), !armed);
    }
}

}  // namespace
}  // namespace game
