// A story camera at the origin looking along +Z with the ray, its action button and the
// tutorial hub; items are one-unit boxes two units ahead.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/story/raycastModule.h"
#include "game/tutorial/TutorialReferenceManager.h"

namespace game::story_test {

struct StoryRoom {
    engine::World world;
    raycastModule* ray = nullptr;
    engine::GameObject* button = nullptr;
    TutorialReferenceManager* tutorials = nullptr;

    StoryRoom() {
        engine::GameObject* cam = engine::GameObject::Create("ThirdPersonCam");
        ray = cam->AddComponent<raycastModule>();
        ray->Ray_length = 5.0f;
        button = engine::GameObject::Create("ActionButton");
        button->SetActive(false);
        ray->actionButton = button;
        tutorials =
            engine::GameObject::Create("Tutorials")->AddComponent<TutorialReferenceManager>();
        tutorials->lookAroundTutorial = engine::GameObject::Create("LookAround");
        tutorials->joyButtonActionTutorial = engine::GameObject::Create("ActionTutorial");
        tutorials->joyButtonActionTutorial->SetActive(false);
        world.RunFrames(1);
    }

    // A box `distance` units ahead with `tag`.
    engine::GameObject* Item(const std::string& name, const std::string& tag,
                             float distance = 2.0f) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->tag = tag;
        go->transform()->SetPosition({0.0f, 0.0f, distance});
        go->AddComponent<engine::BoxCollider>();
        return go;
    }

    // Presses the action button between frames, then runs one frame.
    void Press() {
        ray->actionBool();
        world.RunFrames(1);
    }
};

}  // namespace game::story_test
