#include "content/scenes/CarTestScene.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "SceneFixture.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "game/core/referenceManager.h"
#include "game/story/carTapController.h"

namespace {

using content::testing::SceneTest;
constexpr double kFrame = 1.0 / 60.0;

// The car test scene played through the race button alone, the way a player's thumb would.
class CarTestScene : public SceneTest {
protected:
    CarTestScene() {
        content::RegisterScenesWithCarTest();
        world.LoadSceneImmediately(content::kCarTestScene);
        world.RunFrames(2);
        // The race button and the panel start hidden, so they are reached through the hub.
        game::referenceManager* hub = game::referenceManager::Instance();
        car = hub->car;
        race = hub->carTapButton;
        route = hub->House_Daycare;
        text = hub->dialogueText;
    }
    engine::PointerRouter& Router() { return world.Service<engine::PointerRouter>(); }
    // Runs until `done` holds or `seconds` pass; false on the time running out.
    template <class Fn>
    bool RunUntil(Fn&& done, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (done())
                return true;
            world.RunFrames(1);
        }
        return done();
    }
    glm::vec3 CarAt() const { return car->transform()->position(); }

    engine::GameObject* car = nullptr;
    engine::GameObject* race = nullptr;
    engine::GameObject* route = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(CarTestScene, HoldingTheRaceButtonDrivesTheRouteToArrival) {
    // Getting in takes about four seconds; then the race button shows with its objective.
    ASSERT_TRUE(RunUntil([&] { return race->activeInHierarchy(); }, 6.0));
    EXPECT_EQ(text->plainText(), game::carTapController::kDriveText);
    EXPECT_TRUE(Router().IsReachable(race));
    const glm::vec3 parked = CarAt();

    // Released, the car stays where it is.
    world.RunSeconds(1.0, kFrame);
    EXPECT_LT(glm::distance(CarAt(), parked), 0.01f);

    Router().PointerDown(1, engine::PointerRouter::CenterOf(race));
    ASSERT_TRUE(RunUntil([&] { return !race->activeInHierarchy(); }, 20.0));
    Router().PointerUp(1, engine::PointerRouter::CenterOf(race));
    // It stopped inside the destination, past both waypoints.
    EXPECT_LT(glm::distance(CarAt(), glm::vec3(10, 0, 40)), 3.5f);
    EXPECT_FALSE(route->activeSelf());

    // Getting out takes 6.5 s; then the trip's listener writes the arrival.
    ASSERT_TRUE(RunUntil([&] { return text->plainText() == content::kCarTestArrived; }, 8.0));
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
