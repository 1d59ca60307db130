// narrationHandler: the narration box that plays a level's conversation line by line.
//
// Each time its object is switched on it takes the controls away and types the first line of
// `_nL` (the speaker's name and the line, 0.02 s a character, with the typing sound). The next
// button (nextString) is ignored while a line is typing; after it, it shows the next line at
// once. Dismissing the last line hides the box, raises _newEvent, gives the controls back,
// drops the run-time listeners and switches the box off. A conversation with no lines ends on the
// next frame, and an empty line is shown as just the name, ready for next, so the
// player is never left without controls.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class narrationLevel;

class narrationHandler final : public engine::Behaviour {
public:
    static constexpr double kSecondsPerCharacter = 0.02;

    engine::GameObject* narrationText = nullptr;  // the line typed so far
    engine::GameObject* narrationMenu = nullptr;  // the box, shown while it runs
    engine::GameObject* narratorText = nullptr;   // the speaker's name
    engine::GameObject* displayBox = nullptr;     // name and line together, as rich text
    engine::GameObject* controller = nullptr;     // the player's controls
    engine::EventList _newEvent;                  // raised when the last line is dismissed
    narrationLevel* _nL = nullptr;                // the lines; set by the level
    engine::AudioSource* typingAudio = nullptr;
    bool nextEnable = true;  // the current line is typed in full
    int i = 0;               // number of lines
    int j = 0;               // the current line

    narrationHandler();

    // Starts the conversation from its first line.
    void OnEnable() override;
    // The next button.
    void nextString();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine TypeLine(int line);
    engine::Routine EndEmpty();
    void ShowLine(int line);
    void Finish();
    const std::string& NameOf(int line) const;
    const std::string& LineOf(int line) const;
};

}  // namespace game
