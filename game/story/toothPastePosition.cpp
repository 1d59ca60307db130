/*
 * Copies the position and rotation of a resting place onto the toothbrush when reposition, exposed
 * by name, is called; with either reference unset nothing moves.
 */
#include "game/story/toothPastePosition.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

toothPastePosition::toothPastePosition() {
    Expose("reposition", &toothPastePosition::reposition);
}

void toothPastePosition::reposition() {
    if (!toothBrushPos || !toothBrush)
        return;
    toothBrush->transform()->SetPositionAndRotation(toothBrushPos->position(),
                                                    toothBrushPos->rotation());
}

}  // namespace game
