#include "content/scenes/SceneServices.h"

#include "content/Build.h"
#include "content/menu/SettingsPanel.h"
#include "content/ui/Hud.h"
#include "content/ui/RatingCard.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/menuScript.h"

namespace content {

namespace {

engine::RectTransform* BoxOf(engine::Button* button) {
    engine::Transform* box = button ? button->transform->parent() : nullptr;
    return box ? box->gameObject->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void BuildMenuServices(engine::RectTransform* homePanel) {
    BuildServices();
    SettingsPanel* settings = BuildSettingsPanel();
    if (homePanel)
        AddSettingsButton(homePanel, settings, false);
}

void BuildGameplayServices(const Hud& hud) {
    BuildServices();
    SettingsPanel* settings = BuildSettingsPanel();
    for (engine::Button* resume : {hud.resumeButton, hud.cookingResumeButton})
        if (engine::RectTransform* box = BoxOf(resume))
            AddSettingsButton(box, settings, true);

    Build pause = Build::Object("menuScript");
    Build hudInput = Build::Object("EventSystem", pause);
    hudInput.Add<engine::EventSystem>();
    Build overlayInput = Build::Object("EventSystem2", pause);
    overlayInput.Add<engine::EventSystem>();
    pause.Add<game::menuScript>([&](game::menuScript& m) {
        m.eventSystem = hudInput;
        m.eventSystem2 = overlayInput;
    });
}

}  // namespace content
