// carTapController: driving by holding the race button.
//
// The car's navigation agent drives at 14 to firstWayPoint while the button is held (the
// destination is refreshed only then). Released, the car slows by 1 every 0.3 s until it
// stops; holding again cancels the slow-down at once.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class interactableObject;

class carTapController final : public engine::Behaviour {
public:
    static constexpr float kDriveSpeed = 14.0f;
    static constexpr double kSlowDownStep = 0.3;
    static constexpr char kDriveText[] = "Hold the race button to drive.";

    engine::Transform* firstWayPoint = nullptr;  // where the car drives now
    engine::GameObject* followCam = nullptr;
    engine::GameObject* fpsController = nullptr;
    engine::GameObject* thirdPersonCam = nullptr;
    engine::GameObject* carTapButton = nullptr;  // the race button
    bool tapped = false;                         // the race button is held
    bool tempBool = false;                       // a slow-down is running
    interactableObject* LeftFDoor = nullptr;
    interactableObject* RightFDoor = nullptr;

    carTapController();

    // The cached one, else the first on an active object of the loaded scenes, else nullptr.
    static carTapController* Instance();

    // Closes the front doors and shows the driving objective.
    void OnEnable() override;
    void Update() override;

    void tapButtonDown();
    void taButtonUp();
    // The follow camera and race button on, the player's camera and controls off.
    void startingCar();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine SlowDown();
    engine::NavMeshAgent* Agent();

    engine::NavMeshAgent* agent_ = nullptr;
    engine::RoutineHandle slowDown_;
    static engine::Ref<carTapController> instance;
};

}  // namespace game
