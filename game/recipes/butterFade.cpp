/*
 * Plays one clip on an Animation at each enable, and does nothing when either is unset.
 */
#include "game/recipes/butterFade.h"

#include "engine/animation/Animation.h"

namespace game {

void butterFade::OnEnable() {
    if (!butterAnim || !butterFadeClip)
        return;
    butterAnim->clip = butterFadeClip;
    // Added before Play, which asks for the clip by name.
    butterAnim->AddClip(butterFadeClip);
    butterAnim->Stop();  // from the start each time
    butterAnim->Play(butterFadeClip->name);
}

void butterFade::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("butterAnim", butterAnim);
}

}  // namespace game
