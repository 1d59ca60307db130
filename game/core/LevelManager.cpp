/*
 * Turns the stored level index into a playable scene. Awake runs the whole start sequence: it
 * finds the level root, reads the ISHomeLevel flags on it and applies them to shared objects
 * reached through the scene fields and the referenceManager hub. Helpers return false once Need
 * has logged an unset reference, and that false travels up to stop the sequence, with earlier
 * changes left in place. Home levels also start ShowEnvAgain, which can go on after the sequence.
 * Start then reports the index that Awake stored in i.
 */
#include "game/core/LevelManager.h"

#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/audio/Main_Audio.h"
#include "game/core/ConstantsClass.h"
#include "game/core/ISHomeLevel.h"
#include "game/core/OffDiningTableProps.h"
#include "game/core/PrefKeys.h"
#include "game/core/Recipe_Seletctor.h"
#include "game/core/referenceManager.h"
#include "game/interaction/Controller_Marger.h"
#include "game/recipes/Recipe_Manager.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/services/Analytics_Mediator.h"
#include "game/story/mainDoorOpenClose.h"

namespace game {

namespace {

// Index 12 is entry 0 of Levels and index 19 is entry 7; indexes outside this range are built from
// templates.
constexpr int kFirstPlacedIndex = 12;
constexpr int kLastPlacedIndex = 19;
constexpr float kRoadFarClip = 120.0f;
constexpr float kHomeFarClip = 50.0f;

// False (with one line naming the field) when a reference the current step needs is unset.
template <class T>
bool Need(const T* ref, std::string_view field) {
    if (ref)
        return true;
    engine::LogError("LEVEL: {} is not set; the level start stops here", field);
    return false;
}

// Switches a needed object on or off.
bool Switch(engine::GameObject* go, std::string_view field, bool on) {
    if (!Need(go, field))
        return false;
    go->SetActive(on);
    return true;
}

// Enables a needed input merger.
bool EnableMerger(Controller_Marger* merger, std::string_view field) {
    if (!Need(merger, field))
        return false;
    merger->SetEnabled(true);
    return true;
}

std::string BabyClothesKey() {
    // The key's name lives in the scene; a scene without the holder uses its usual name.
    if (const ConstantsClass* constants = ConstantsClass::Instance())
        return constants->babyClothes;
    return PrefKeys::babyClothes;
}

}  // namespace

LevelManager::LevelManager() {
    Expose("cookingDataInHotel", &LevelManager::cookingDataInHotel);
    Expose("EnviromentData", &LevelManager::EnviromentData);
    Expose("ShowRewardedAdd", &LevelManager::ShowRewardedAdd);
}

void LevelManager::Awake() {
    RunStartSequence();
}

void LevelManager::Start() {
    // Relies on i from Awake, and runs even when the start sequence stopped early. Index 0 is
    // reported as level 1.
    if (Analytics_Mediator* analytics = Analytics_Mediator::Instance())
        analytics->LevelStart_Event(i + 1);
}

// The numbered steps run in this order; later ones override earlier ones (a baby in the cot
// locks the door even when the level says the door is open).
bool LevelManager::RunStartSequence() {
    // 1. The index chosen in the menu.
    i = engine::PlayerPrefs::GetInt(PrefKeys::currentLevel, 0);
    isEditor = false;
    // 2. The level's root.
    if (!PickLevelRoot())
        return false;
    const ISHomeLevel* flags = currentLevel->GetComponent<ISHomeLevel>();
    if (!Need(flags, fmt::format("ISHomeLevel on level root '{}'", currentLevel->name)))
        return false;
    // 3. Kitchen set-up and the recipe.
    if (!flags->IsHomeLevel && !StartKitchen(*flags))
        return false;
    // 4. A baby in the cot keeps the main door shut.
    if (flags->isBabyInCribe) {
        PlayHomeBackground();
        // Nothing in this sequence unlocks the door, so step 13 can add a lock but not lift this
        // one.
        if (!LockMainDoor())
            return false;
    }
    // 5. Home side, kept on until the home rig is active.
    if (flags->IsHomeLevel) {
        PlayHomeBackground();
        StartCoroutine(ShowEnvAgain());
    }
    // 6. Kitchen side again.
    if (!flags->IsHomeLevel) {
        PlayHomeBackground();
        // StartKitchen has already made this call; the repeat puts the kitchen objects into the
        // same fixed states after the recipe has started.
        if (!ApplyCookingData())
            return false;
    }
    // 7. The car.
    if (!flags->CarInUsed) {
        referenceManager* hub = Hub();
        if (!hub || !Switch(hub->car, "referenceManager.car", false))
            return false;
    }
    // 8. The baby's room.
    if (!flags->isBabyInCribe) {
        // isBabyInCribe defaults to false, so a level that leaves it alone, kitchen or home, needs
        // babyRoom to be set for the start to go on.
        PlayHomeBackground();
        if (!Switch(babyRoom, "babyRoom", false))
            return false;
    }
    // 9 and 10. The baby's clothes.
    ApplyBabyClothes(*flags);
    // 11. How far the player's camera sees.
    if (!SetCameraRange(*flags))
        return false;
    // 12. Dining props and the main door's collider.
    if (flags->OffHomeProps && !HideHomeProps())
        return false;
    // 13. The main door's own setting.
    if (!flags->mainDoorOpen && !LockMainDoor())
        return false;
    // 14. Show the level, then the opening fade.
    currentLevel->SetActive(true);
    // The level root is already switched on, so an unset fadeScreen costs only the fade and the
    // true result. A stop in an earlier step returns before that activation.
    return Switch(fadeScreen, "fadeScreen", true);
}

bool LevelManager::PickLevelRoot() {
    if (i >= kFirstPlacedIndex && i <= kLastPlacedIndex) {
        // Index 14 gives entry 2. The size is tested before the element is read, so a Levels list
        // that is too short is logged instead of being read past its end.
        const auto entry = static_cast<std::size_t>(i - kFirstPlacedIndex);
        if (entry >= Levels.size() || !Levels[entry]) {
            engine::LogError("LEVEL: no pre-placed root for level index {} (Levels entry {})", i,
                             entry);
            return false;
        }
        currentLevel = Levels[entry];
        return true;
    }
    const std::string name = fmt::format("Level{}", i);
    if (!engine::Resources::Has(name)) {
        engine::LogError("LEVEL: template '{}' for level index {} is missing; the level is empty",
                         name, i);
        return false;
    }
    // A template is a builder, so its copy is the only object there is to keep.
    tempra = engine::Instantiate(name, transform->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                 transform);
    if (!tempra)
        return false;
    tempra->transform()->SetSiblingIndex(0);
    // Later steps, and CookedRecipe in GamePlayManager, look only at currentLevel, so both ways of
    // finding a root must set it.
    currentLevel = tempra;
    return true;
}

// The kitchen objects are switched before the picture and recipe are checked, so a bad
// RecipeTEXTUREId leaves the kitchen side on with no recipe started.
bool LevelManager::StartKitchen(const ISHomeLevel& flags) {
    referenceManager* hub = Hub();
    if (!hub || !ApplyCookingData())
        return false;
    if (!Switch(hub->Canvas_Cooking, "referenceManager.Canvas_Cooking", true))
        return false;
    temp = flags.RecipeTEXTUREId;
    if (!Need(LED_Material.get(), "LED_Material"))
        return false;
    // With 6 textures, 0 to 5 pass. The field's default of -1 fails, so a kitchen level has to
    // name a picture.
    if (temp < 0 || static_cast<std::size_t>(temp) >= recipeTexture.size()) {
        engine::LogError("LEVEL: recipe picture {} is outside recipeTexture (size {})", temp,
                         recipeTexture.size());
        return false;
    }
    LED_Material->mainTexture = recipeTexture[static_cast<std::size_t>(temp)];
    const auto* selector = currentLevel->GetComponent<Recipe_Seletctor>();
    if (!Need(hub->_Recipe_Manager, "referenceManager._Recipe_Manager") ||
        !Need(selector, fmt::format("Recipe_Seletctor on level root '{}'", currentLevel->name)))
        return false;
    hub->_Recipe_Manager->Start_New_Recipe(selector->_Recipe);
    return Switch(hub->fpsController, "referenceManager.fpsController", false) &&
           Switch(hub->pauseButton, "referenceManager.pauseButton", true);
}

void LevelManager::cookingDataInHotel() {
    ApplyCookingData();
}

void LevelManager::EnviromentData() {
    ApplyHomeData();
}

// The chain runs from left to right and stops at the first unset reference: without
// Canvas_Cooking, the four switches before it are done and the Cooking merger stays untouched. The
// Home merger is not changed here.
bool LevelManager::ApplyCookingData() {
    referenceManager* hub = Hub();
    return hub && Switch(hub->Cooking_Data, "referenceManager.Cooking_Data", true) &&
           Switch(hub->Working_Women_Data, "referenceManager.Working_Women_Data", false) &&
           Switch(hub->fpsController, "referenceManager.fpsController", false) &&
           Switch(hub->pauseButton, "referenceManager.pauseButton", true) &&
           Switch(hub->Canvas_Cooking, "referenceManager.Canvas_Cooking", true) &&
           EnableMerger(Cooking, "Cooking");
}

// Gives the objects of ApplyCookingData the opposite states, except pauseButton, which is on for
// both sides. Switching fpsController on is what lets ShowEnvAgain finish.
bool LevelManager::ApplyHomeData() {
    referenceManager* hub = Hub();
    return hub && Switch(hub->Cooking_Data, "referenceManager.Cooking_Data", false) &&
           Switch(hub->Working_Women_Data, "referenceManager.Working_Women_Data", true) &&
           Switch(hub->fpsController, "referenceManager.fpsController", true) &&
           Switch(hub->pauseButton, "referenceManager.pauseButton", true) &&
           Switch(hub->Canvas_Cooking, "referenceManager.Canvas_Cooking", false) &&
           EnableMerger(Home, "Home");
}

engine::Routine LevelManager::ShowEnvAgain() {
    // The rig is tested before anything is applied, so an already active fpsController ends the
    // routine at once. Otherwise the home side is applied, and the pass after the frame's end
    // checks that the rig is still on; if something switched it off meanwhile, the home side is
    // applied again.
    while (true) {
        referenceManager* hub = Hub();
        if (!hub || !Need(hub->fpsController, "referenceManager.fpsController"))
            co_return;
        if (hub->fpsController->activeSelf())
            co_return;
        // A half-applied home side would fail the same way every frame.
        if (!ApplyHomeData())
            co_return;
        co_await engine::end_of_frame();
    }
}

void LevelManager::ShowRewardedAdd() {
    if (AdsRespnseHandle* ads = AdsRespnseHandle::Instance())
        ads->ShowRewardedAd();
}

bool LevelManager::LockMainDoor() {
    if (!Need(mainDoor, "mainDoor"))
        return false;
    auto* door = mainDoor->GetComponent<mainDoorOpenClose>();
    if (!Need(door, "mainDoorOpenClose on mainDoor"))
        return false;
    door->locked = true;
    return true;
}

void LevelManager::ApplyBabyClothes(const ISHomeLevel& flags) {
    using engine::PlayerPrefs;
    // With clothes at 3 and PreviousDress at 0, an unclothed level stores 3 in PreviousDress and
    // sets clothes to 0. Further unclothed levels keep that 3, because PreviousDress is no longer
    // 0, and the next clothed level puts 3 back.
    const std::string clothes = BabyClothesKey();
    if (!flags.isClothOnBaby) {
        // Remember what the baby wore when the first unclothed level came, once.
        if (PlayerPrefs::GetInt(PrefKeys::PreviousDress, 0) == 0)
            PlayerPrefs::SetInt(PrefKeys::PreviousDress, PlayerPrefs::GetInt(clothes, 0));
        PlayerPrefs::SetInt(clothes, 0);
    }
    if (flags.isClothOnBaby) {
        // The -1 default covers a key that was never written. Like a stored 0, it means there is
        // no outfit to restore, and the current value stays.
        const int previous = PlayerPrefs::GetInt(PrefKeys::PreviousDress, -1);
        if (previous > 0)
            PlayerPrefs::SetInt(clothes, previous);
    }
}

bool LevelManager::SetCameraRange(const ISHomeLevel& flags) {
    referenceManager* hub = Hub();
    if (!hub || !Need(hub->thirdPersonCam, "referenceManager.thirdPersonCam"))
        return false;
    auto* camera = hub->thirdPersonCam->GetComponentInChildren<engine::Camera>(true);
    if (!Need(camera, "Camera on referenceManager.thirdPersonCam"))
        return false;
    camera->farClipPlane = flags.isRoadLevel ? kRoadFarClip : kHomeFarClip;
    return true;
}

bool LevelManager::HideHomeProps() {
    if (!Need(HomeEnvironment, "HomeEnvironment"))
        return false;
    auto* props = HomeEnvironment->GetComponent<OffDiningTableProps>();
    if (!Need(props, "OffDiningTableProps on HomeEnvironment"))
        return false;
    // The props are switched before the door is checked, so a missing door or collider stops the
    // start with the props already off.
    props->ChangeState(false);
    if (!Need(mainDoor, "mainDoor"))
        return false;
    auto* collider = mainDoor->GetComponent<engine::Collider>();
    if (!Need(collider, "Collider on mainDoor"))
        return false;
    collider->SetEnabled(false);
    return true;
}

// A scene without Main_Audio is passed over without a log line, unlike the references checked by
// Need. One start can call this twice: a home level without a baby in the cot does so in steps 5
// and 8.
void LevelManager::PlayHomeBackground() {
    if (Main_Audio* audio = Main_Audio::Instance())
        audio->HomeBGPlay();
}

referenceManager* LevelManager::Hub() {
    referenceManager* hub = referenceManager::Instance();
    // Need is called only for its log line; a null hub is still returned, so callers must test the
    // pointer.
    Need(hub, "referenceManager (none in the scene)");
    return hub;
}

void LevelManager::VisitReferences(engine::ReferenceVisitor& v) {
    v.RequiredAll("Levels", Levels);
    v.Required("fadeScreen", fadeScreen);
    v.Required("mainDoor", mainDoor);
    v.Required("babyRoom", babyRoom);
    v.Visit("LED_Material", LED_Material != nullptr, false);
    v.Required("Home", Home);
    v.Required("Cooking", Cooking);
    v.Required("HomeEnvironment", HomeEnvironment);
    // Set by the start sequence, or scene fields without behaviour.
    v.Optional("currentLevel", currentLevel);
    v.Optional("tempra", tempra);
    v.Visit("OffTheseObjects", true, true);
    v.Optional("WorkingEnv", WorkingEnv);
}

}  // namespace game
