/*
 * Gives the hub's box this level's lines, setting `_nL` before the switch-on because the box
 * counts its lines in OnEnable.
 */
#include "game/story/narrationLevel.h"

#include "engine/GameObject.h"
#include "game/core/referenceManager.h"
#include "game/story/narrationHandler.h"

namespace game {

void narrationLevel::Awake() {
    stringLength = static_cast<int>(narratorElements.size());
    referenceManager* hub = referenceManager::Instance();
    _nh = hub ? hub->NH : nullptr;
    if (!_nh)
        return;
    _nh->_nL = this;
    _narrationHandler = _nh->gameObject;
    _narrationHandler->SetActive(true);
}

}  // namespace game
