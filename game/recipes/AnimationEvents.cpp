/*
 * Gives animation clips two named calls that switch one particle object on and off; both do
 * nothing when no object is set, and repeating a call just sets the same state again.
 */
#include "game/recipes/AnimationEvents.h"

#include "engine/GameObject.h"

namespace game {

AnimationEvents::AnimationEvents() {
    Expose("OnSpoonpParticles", &AnimationEvents::OnSpoonpParticles);
    Expose("OffSpoonpParticles", &AnimationEvents::OffSpoonpParticles);
}

void AnimationEvents::OnSpoonpParticles() {
    if (SpoonParticles)
        SpoonParticles->SetActive(true);
}

void AnimationEvents::OffSpoonpParticles() {
    if (SpoonParticles)
        SpoonParticles->SetActive(false);
}

void AnimationEvents::VisitReferences(engine::ReferenceVisitor& v) {
    v.Optional("SpoonParticles", SpoonParticles);
}

}  // namespace game
