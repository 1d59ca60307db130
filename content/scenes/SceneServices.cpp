/*
 * Adds the services, the settings panel and its buttons to a scene. Both entry points run
 * BuildServices and BuildSettingsPanel first, because the settings buttons need that panel. The
 * menu then routes two front page events to the panel's own buttons, while the gameplay scene adds
 * a pause object that drives two event systems.
 */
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
#include "game/ui/UI_Handler_MainMenu.h"
#include "game/ui/menuScript.h"

namespace content {

namespace {

// Gives the rect of the object holding the button, which is how a pause panel is found from its
// resume button. Null comes back for a null button or one without a parent, and the caller then
// skips that panel.
engine::RectTransform* BoxOf(engine::Button* button) {
    engine::Transform* box = button ? button->transform->parent() : nullptr;
    return box ? box->gameObject->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void BuildMenuServices(engine::RectTransform* homePanel) {
    BuildServices();
    SettingsPanel* settings = BuildSettingsPanel();
    if (homePanel)
        AddSettingsButton(homePanel, settings, true);  // the music switch has the other corner
    // The front page's Rate us and More apps do what the settings' own buttons do. The menu can
    // outlive this scene, so it only holds weak references to them.
    if (auto* menu = homePanel
                         ? homePanel->gameObject->GetComponentInParent<game::UI_Handler_MainMenu>()
                         : nullptr;
        menu && settings) {
        auto forward = [settings](engine::EventList& from, const char* name) {
            // Clearing first keeps listeners from piling up on a menu that outlives several builds
            // of this scene.
            from.RemoveAllListeners();
            for (engine::Button* b :
                 settings->gameObject->GetComponentsInChildren<engine::Button>(true))
                if (b->gameObject->name == name)
                    from.AddListener([to = engine::Ref<engine::Button>(b)] {
                        if (to)
                            to->onClick.Invoke();
                    });
        };
        forward(menu->On_RateUs, "RateUsButton");
        forward(menu->On_MoreApps, "MoreAppsButton");
    }
}

void BuildGameplayServices(const Hud& hud) {
    BuildServices();
    SettingsPanel* settings = BuildSettingsPanel();
    for (engine::Button* resume : {hud.resumeButton, hud.cookingResumeButton})
        if (engine::RectTransform* box = BoxOf(resume))
            AddSettingsButton(box, settings, true);

    // Both event systems are children of the pause object, and the script needs the two of them to
    // tell HUD input from overlay input.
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
