// typeWiter: a label that types out the text it holds in the scene, then shows its OK button.
//
// Every switch-on takes the label's text and empties the label; only the first one types it
// back, a character a frame.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class typeWiter final : public engine::Behaviour {
public:
    static constexpr double kSecondsPerCharacter = 0.0005;

    engine::GameObject* okBtn = nullptr;  // shown when the text is typed
    engine::Text* textReal = nullptr;     // the label
    std::string text;                     // the text to type

    void OnEnable() override;
    void Start() override;

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine TypeText();
};

}  // namespace game
