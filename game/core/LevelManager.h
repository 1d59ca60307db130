// LevelManager: turns the stored level index into a level and shapes the shared world for it.
//
// The gameplay scene holds the whole world; every level is played by loading that scene
// afresh. When the scene is created (Awake) the manager reads "currentLevel", takes the
// pre-placed root for indexes 12 to 19 or builds the template "Level" + index, and applies the
// root's ISHomeLevel flags in a fixed order where later steps override earlier ones (see
// RunStartSequence). Before its first frame (Start) it reports the level start.
//
// Bad content never crashes a level: a missing template or root, or a reference the current
// step needs, logs one "LEVEL:" line and the start sequence stops there, leaving the rest of
// the world as the scene built it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

class Controller_Marger;
class ISHomeLevel;
class referenceManager;

class LevelManager : public Singleton<LevelManager> {
public:
    int totalLevels = 0;                         // number of levels (scene setting)
    engine::GameObject* currentLevel = nullptr;  // root of the level being played
    std::vector<engine::GameObject*> Levels;     // pre-placed roots; entry k is index 12 + k
    int i = 0;                                   // the level index read at start
    engine::GameObject* tempra = nullptr;        // the template's copy (templates are builders)
    engine::GameObject* fadeScreen = nullptr;    // opening fade, switched on last
    engine::GameObject* mainDoor = nullptr;      // carries mainDoorOpenClose and a collider
    engine::GameObject* babyRoom = nullptr;
    std::shared_ptr<engine::Material> LED_Material;  // the kitchen's recipe screens
    std::vector<std::string> recipeTexture;         // texture names by ISHomeLevel::RecipeTEXTUREId
    int temp = 0;                                   // the picture index used
    Controller_Marger* Home = nullptr;              // input merger of the home rig
    Controller_Marger* Cooking = nullptr;           // input merger of the kitchen rig
    engine::GameObject* HomeEnvironment = nullptr;  // carries the dining area's OffDiningTableProps
    bool isEditor = false;
    // Scene fields without behaviour.
    bool Is_Testing = false;
    int Testing_ID = 0;
    std::vector<engine::GameObject*> OffTheseObjects;
    engine::GameObject* WorkingEnv = nullptr;

    LevelManager();

    // When the scene is created: the start sequence.
    void Awake() override;
    // Before the first frame: reports the level start to analytics (skipped when absent).
    void Start() override;

    // Kitchen side on: cooking data, canvas and input merger; home rig off.
    void cookingDataInHotel();
    // Home side on: working-woman data, home rig and input merger; kitchen canvas off.
    void EnviromentData();
    // Re-applies the home side at the end of each frame until the home rig is active.
    engine::Routine ShowEnvAgain();
    // Asks the ads manager for a rewarded ad (wired to a button).
    void ShowRewardedAdd();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    bool RunStartSequence();
    bool PickLevelRoot();
    bool StartKitchen(const ISHomeLevel& flags);
    bool ApplyCookingData();
    bool ApplyHomeData();
    bool LockMainDoor();
    void ApplyBabyClothes(const ISHomeLevel& flags);
    bool SetCameraRange(const ISHomeLevel& flags);
    bool HideHomeProps();
    void PlayHomeBackground();
    referenceManager* Hub();
};

}  // namespace game
