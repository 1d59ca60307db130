// butterFade: butter melting in the pan, played each time it appears.
#pragma once

#include "engine/Component.h"
#include "engine/animation/AnimationClip.h"

namespace engine {
class Animation;
}

namespace game {

class butterFade final : public engine::Behaviour {
public:
    engine::AnimationClipPtr butterFadeClip;
    engine::Animation* butterAnim = nullptr;

    void OnEnable() override;

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
