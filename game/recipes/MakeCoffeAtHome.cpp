/*
 * Gives the shared coffee recipe its home wording and its own camera start. The texts go in
 * through the base constructor, and the switch-on override replaces the base one instead of
 * calling it, so the steps themselves run unchanged.
 */
#include "game/recipes/MakeCoffeAtHome.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "game/interaction/GameManager.h"

namespace game {

namespace {

Coffee_Texts Home_Texts() {
    Coffee_Texts t;
    t.Pour_Coffee_Into_Cup = "Coffee Pouring";
    t.After_Powder = "Great! Now Pick the sugar and put in the coffee maker.";
    t.After_Sugar = "Now Pick the Milk and put in the coffee maker.";
    t.After_Milk = "Turn ON the coffee maker.";
    t.After_Kettle = "Pickup the cup of coffee";
    t.Brewing = "Wait for the coffee maker.";
    t.Brewed = "Almost Done! Pick the kettle & pour some coffee in the cup.";
    return t;
}

constexpr float kTurnSeconds = 0.1f;

}  // namespace

MakeCoffeAtHome::MakeCoffeAtHome() : Coffee_Recipie(Home_Texts()) {}

void MakeCoffeAtHome::OnEnable() {
    GameManager* hub = GameManager::Instance();
    auto* camera = hub && hub->Main_Camera
                       ? hub->Main_Camera->gameObject->GetComponent<engine::ThirdPersonCamera>()
                       : nullptr;
    // Without a hub, its main camera, the camera component or Char_Pos, this reports the gap and
    // starts no turn.
    if (!camera || !Char_Pos) {
        Missing("the hub's third-person camera or Char_Pos");
        return;
    }
    camera->Lerp_To(Char_Pos, kTurnSeconds, true);
}

}  // namespace game
