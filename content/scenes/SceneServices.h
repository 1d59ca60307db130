// SceneServices: what each scene carries of the services and settings: the analytics
// mediator, the review manager with its rating card, the ads manager with its screens (one
// for the whole run), and the settings panel with its buttons.
#pragma once

namespace engine {
class RectTransform;
}

namespace content {

struct Hud;
class SettingsPanel;

// The menu: the services, the settings panel, and its button at the top-right of `homePanel`.
void BuildMenuServices(engine::RectTransform* homePanel);
// The gameplay scene: the services, the settings panel with a button on both pause panels,
// and the pause that also holds input and sound (menuScript, over the scene's two event
// systems).
void BuildGameplayServices(const Hud& hud);

}  // namespace content
