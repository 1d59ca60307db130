// TutorialReferenceManager: the hub of the tutorial objects in the gameplay scene.
//
// A plain record that content fills; the story ray, the look-around trigger and the first
// level's script show and hide these objects through it. Scenes without tutorials leave it
// out or its fields empty, and callers skip what is missing.
#pragma once

#include "engine/Component.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class TutorialReferenceManager final : public Singleton<TutorialReferenceManager> {
public:
    engine::GameObject* tutorialPanel = nullptr;
    engine::GameObject* joyStickMovementTutorial = nullptr;
    engine::GameObject* lookAroundTutorial = nullptr;
    engine::GameObject* joyButtonActionTutorial = nullptr;
    // Covers the look area; catching touches while the look-around tutorial shows.
    engine::Image* lookAroundMovementLock = nullptr;
    // Cover the stick and the action button while their parts of the tutorial wait.
    engine::GameObject* joyStickMovementLock = nullptr;
    engine::GameObject* actionButtonMovementLock = nullptr;

    ~TutorialReferenceManager() override;

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
