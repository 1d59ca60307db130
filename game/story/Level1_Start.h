// Level1_Start: the first level. The mother wakes up, washes her face at the wash basin and
// brushes her teeth; the first-level tutorials run alongside.
#pragma once

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "game/story/Level_Script.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Level1_Start final : public Level_Script {
public:
    // --- The level object's own.
    engine::Transform* momPos = nullptr;          // where she gets up
    engine::Transform* ladyPos = nullptr;         // where the brushing scene stands her
    engine::Transform* afterWashPos = nullptr;    // where she stands after washing
    engine::GameObject* sleepLadyDown = nullptr;  // the waking scene
    engine::GameObject* checkPoint = nullptr;     // at the wash basin
    engine::GameObject* washroomCam = nullptr;    // shows the brushing scene
    engine::GameObject* footSteps = nullptr;
    std::vector<std::string> instructions;  // wash basin, toothbrush, toothpaste

    // --- Copied from the reference hub when the script wakes.
    engine::GameObject* thirdPerson = nullptr;
    engine::GameObject* thirdPersonCam = nullptr;
    engine::GameObject* washAram = nullptr;
    engine::GameObject* ToothPaste = nullptr;
    engine::GameObject* TeethBrush = nullptr;
    engine::GameObject* BrushLadyHand = nullptr;
    engine::GameObject* pasteLadyHand = nullptr;
    engine::GameObject* toothPasteTHand = nullptr;
    engine::GameObject* BrushTHand = nullptr;
    engine::GameObject* Level1Aram = nullptr;  // carries the arms' animator ("facewash")
    engine::GameObject* bedRoomDoor = nullptr;

    // The waking-up camera angles: horizontal 21, vertical 72 (from straight up).
    static constexpr float Start_Orbit_Horizontal = 21.0f;
    static constexpr float Start_Orbit_Vertical = 72.0f;
    static constexpr float Tutorial_Seconds = 20.0f;

    Level1_Start();

    // Copies the hub's fields.
    void Awake() override;
    // Step 0: she wakes up.
    void Start() override;

    // Step 1: the checkpoint at the wash basin reached.
    void Step_01_Wash_Basin_Reached();
    // Step 2: the toothbrush picked.
    void Step_02_Toothbrush_Picked();
    // Step 3: the toothpaste picked.
    void Step_03_Toothpaste_Picked();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine Wake_Up();
    engine::Routine Wash_Face();
    engine::Routine Offer_Toothpaste();
    engine::Routine Brush_Teeth();
    engine::Routine Tutorial();
    engine::Animator* Arms() const;
    const std::string& Instruction(std::size_t k) const;
};

}  // namespace game
