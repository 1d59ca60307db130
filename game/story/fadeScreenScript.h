// fadeScreenScript: the screen cover shown while a level sets up; it switches itself off two
// seconds after each switch-on (the fade clip plays by itself on the clip player).
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationClip.h"

namespace engine {
class Animation;
}

namespace game {

class fadeScreenScript final : public engine::Behaviour {
public:
    static constexpr double kShownSeconds = 2.0;

    engine::Animation* fadeCtrl = nullptr;
    engine::AnimationClipPtr fadeAnimation;

    void OnEnable() override;

private:
    engine::Routine HideLater();
};

}  // namespace game
