/*
 * Checks what a zone does when its object is switched on: it takes the marker's name from the
 * outline component on the main camera and, if UseIndicator is set, places a marker under itself.
 * The fixture builds the camera, the manager that points to it and an inactive zone, and each test
 * then switches the zone on.
 */
#include "game/interaction/Collider_TriggerEvent.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/OutlineAnimation.h"

namespace game {
namespace {

struct Yard {
    engine::World world;
    Collider_TriggerEvent* zone = nullptr;

    explicit Yard(bool useIndicator) {
        engine::Resources::Register("Map_Marker", [](engine::GameObject& root) {
            // An offset of its own lets the test see that the marker's local position is put back
            // to zero.
            root.transform()->SetLocalPosition({0, 5, 0});
        });
        world.BeginConstruction();
        engine::GameObject* camera = engine::GameObject::Create("Main_Camera");
        camera->AddComponent<OutlineAnimation>()->Map_Item_Indicator = "Map_Marker";
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>()->Main_Camera =
            camera->transform();
        engine::GameObject* parking = engine::GameObject::Create("Parking");
        // Switched off before the zone is added, so its switch-on work waits for the test's
        // SetActive(true), after UseIndicator has been set.
        parking->SetActive(false);
        zone = parking->AddComponent<Collider_TriggerEvent>();
        zone->UseIndicator = useIndicator;
        world.EndConstruction();
    }
};

TEST(Collider_TriggerEvent, SwitchingOnPlacesAMarkerAtTheObject) {
    Yard y(true);
    y.zone->gameObject->SetActive(true);
    EXPECT_EQ(y.zone->Map_Indicator_Instance, "Map_Marker");
    engine::GameObject* marker = y.zone->Map_Indicator_Instance_01;
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->parent(), y.zone->transform);
    EXPECT_EQ(marker->transform()->localPosition(), glm::vec3(0.0f));
}

TEST(Collider_TriggerEvent, WithoutUseIndicatorOnlyTheTemplateIsTaken) {
    Yard y(false);
    y.zone->gameObject->SetActive(true);
    EXPECT_EQ(y.zone->Map_Indicator_Instance, "Map_Marker");
    EXPECT_EQ(y.zone->Map_Indicator_Instance_01, nullptr);
    EXPECT_EQ(y.zone->transform->childCount(), 0);
}

}  // namespace
}  // namespace game
