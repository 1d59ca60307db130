#include "game/story/fadeScreenScript.h"

#include "engine/GameObject.h"

namespace game {

void fadeScreenScript::OnEnable() {
    // Switching the object off stops this, so each switch-on gets its full two seconds.
    StartCoroutine(HideLater());
}

engine::Routine fadeScreenScript::HideLater() {
    co_await engine::wait_seconds(kShownSeconds);
    gameObject->SetActive(false);
}

}  // namespace game
