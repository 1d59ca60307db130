// LevelDressChange: home from work, out of the office dress. The dress is taken from the
// wardrobe; seen from the corridor, the mother walks into the washroom, changes and walks out
// in it. Everything it uses is set on its own level object, the objective panel included.
#pragma once

#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Material.h"
#include "game/story/Level_Script.h"

namespace engine {
class Animation;
class Collider;
class GameObject;
class Renderer;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GamePlayManager;
class IKControl;
class checkPointScript;

class LevelDressChange final : public Level_Script {
public:
    engine::GameObject* thirdPerson = nullptr;
    engine::GameObject* thirdPersonCam = nullptr;
    engine::GameObject* fpsController = nullptr;
    engine::GameObject* instructionsPanel = nullptr;
    engine::Text* dialogueText = nullptr;
    engine::GameObject* momModel = nullptr;  // the mother; animator bool "walk"
    IKControl* momIK = nullptr;
    std::vector<IKControl*> allAvatars;
    engine::GameObject* corridorCam = nullptr;
    engine::Transform* initPos = nullptr;
    engine::Transform* momPos = nullptr;
    engine::Animation* roomDoor = nullptr;
    engine::Animation* washroomDoor = nullptr;
    engine::AnimationClipPtr leftDoorOpen;
    engine::AnimationClipPtr leftDoorClose;
    engine::GameObject* checkPoint = nullptr;
    engine::Transform* dressChangePoint = nullptr;
    engine::GameObject* finalPoint = nullptr;
    engine::GameObject* momModelHDress = nullptr;  // the dress in her hand
    engine::GameObject* cupBoardDress = nullptr;
    engine::Collider* momCollider = nullptr;
    engine::Renderer* momMeshRenderer = nullptr;
    std::shared_ptr<engine::Material> startMaterial;
    std::shared_ptr<engine::Material> newMaterial;
    checkPointScript* _cps = nullptr;
    GamePlayManager* gmp = nullptr;

    // How much bigger the model is drawn than it was made.
    static constexpr float Mom_Scale = 1.2f;

    LevelDressChange();

    // Step 0: dresses her for the office and arms the dress in the wardrobe.
    void Start() override;

    void Step_01_Dress_Picked();
    void Step_02_Checkpoint_Reached();
    // Bound in the scene to the final point's arrival.
    void finalPointReached();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    bool First_Material(const std::shared_ptr<engine::Material>& material);
    void Walk(bool walking);
    engine::Routine Change();
    engine::Routine Finish();
};

}  // namespace game
