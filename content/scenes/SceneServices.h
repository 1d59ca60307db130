// SceneServices: what each scene carries of the services and settings: the analytics
// mediator, the review manager with its rating card, the ads manager with its screens (one
// for the whole run), and the settings panel with its buttons.
#pragma once

namespace content {

struct Hud;
class SettingsPanel;

// The menu: the services, the settings panel, and its button at the home panel's top-right.
void BuildMenuServices();
// The gameplay scene: the services, the settings panel with a button on both pause panels,
// and the pause that also holds input and sound (menuScript, over the scene's two event
// systems).
void BuildGameplayServices(const Hud& hud);

}  // namespace content
