// SettingsPanel: the settings a player expects, on a canvas of its own ("Canvas_Settings")
// that both scenes carry: music and effects volume, look speed and text size (each with a
// minus and a plus button either side of its value), the personalised-cards choice, the rate,
// privacy policy and other-apps links (generalSettings), and "Reset progress", which asks
// before it erases anything. Every change is stored at once and applied at once; every stored
// value is applied again when a scene starts, so each setting survives a restart.
#pragma once

#include <array>
#include <cstdint>

#include "engine/World.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace content {

class SettingsPanel final : public engine::Behaviour {
public:
    enum class Setting : std::uint8_t { Music, Effects, Look, TextSize };
    static constexpr std::size_t kSettings = 4;

    engine::GameObject* panel = nullptr;            // "SettingsPanel", off until opened
    std::array<engine::Text*, kSettings> values{};  // "<Setting>Value"
    engine::Text* consentLabel = nullptr;           // on "ConsentToggleButton"
    engine::GameObject* resetQuestion = nullptr;    // "ResetQuestion"

    SettingsPanel();

    // When a scene starts: every stored setting is applied.
    void Awake() override;

    void Open();
    void Close();
    // One step up (+1) or down (-1) of a setting, stored and applied.
    void Step(Setting setting, int direction);
    // The personalised-cards choice flips (a first answer when none was given: yes).
    void ToggleConsent();
    // Erases the progress (levels, recipes, tutorials, clothes); the settings stay.
    void ResetProgress();

    // A setting's stored value (percent), within its range.
    static int Value(Setting setting);
    // Applies every stored setting to the game.
    static void ApplyAll();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void Refresh();
};

// Builds the settings canvas with its panel (off) and returns the component; `opener` buttons
// open it.
SettingsPanel* BuildSettingsPanel();
// Adds a round settings button ("SettingsButton") at `corner` of `parent` that opens `panel`.
engine::Button* AddSettingsButton(engine::RectTransform* parent, SettingsPanel* panel,
                                  bool topLeft);

}  // namespace content
