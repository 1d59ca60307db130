// timerCount: the story countdown (toaster, oven): whole seconds and a growing radial fill.
//
// Each switch-on counts `time` down in place, one a second, with the drag-look area off;
// started at N it shows N..0 and, one second after 0, gives the look area back, raises
// _timerEvent and switches itself off (N + 1 s after the start). `time` is not restored, so a
// second run needs it set again; the fill starts empty on every run.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class timerCount final : public engine::Behaviour {
public:
    engine::GameObject* timerText = nullptr;   // remaining whole seconds
    engine::GameObject* fpsNonDrag = nullptr;  // off while counting
    engine::Image* timerFill = nullptr;        // radial fill
    int time = 0;                              // seconds to count; counts down in place
    float _totalTime = 0.0f;                   // `time` at the start
    engine::EventList _timerEvent;             // raised at the end

    void OnEnable() override;

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine Countdown();
    void ShowTime() const;
};

}  // namespace game
