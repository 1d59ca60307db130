// carSitScript: the sit module: the mother getting into the car and out at the destination.
//
// When it first starts it hides the objective panel and the controls, opens the front-left
// door at once, shows the mother from outside getting in, closes every open car door and
// raises sitEvent (once). reachedFinalNow (from the destination trigger) hides the race
// button, shows her getting out and raises reachedEvent (once) 6.5 s later.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationClip.h"

namespace engine {
class Animation;
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class carSitScript final : public engine::Behaviour {
public:
    static constexpr float kInstantDoorSpeed = 100.0f;

    engine::GameObject* firstCam = nullptr;  // outside camera
    engine::GameObject* sitCam = nullptr;    // inside camera
    engine::GameObject* officeLady = nullptr;
    engine::GameObject* thirdPerson = nullptr;
    engine::GameObject* thirdPersonCam = nullptr;
    engine::GameObject* fpsController = nullptr;
    engine::Transform* carEnterPos = nullptr;
    engine::Animation* carrLeftAnimation = nullptr;  // the front-left door's clip player
    engine::Animator* officeLadyAnim = nullptr;      // bool "enterCar"
    engine::AnimationClipPtr carLeftOpen;
    engine::AnimationClipPtr carLeftClose;
    std::vector<engine::GameObject*> allCarDoors;  // each with an interactableObject
    engine::EventList sitEvent;                    // seated, all doors shut
    engine::EventList reachedEvent;                // got out at the destination

    carSitScript();

    void Start() override;
    // Called by the destination trigger.
    void reachedFinalNow();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine GetIn();
    engine::Routine GetOut();
    void PlayDoor(const engine::AnimationClipPtr& clip);
    void SetDoorSpeed(float speed);
    void CloseAllDoors();
};

}  // namespace game
