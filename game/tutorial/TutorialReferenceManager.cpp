/*
 * Passes the hub's seven tutorial references to the visitor as optional ones, each under the name
 * of its field.
 */
#include "game/tutorial/TutorialReferenceManager.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

// The class holds these objects by raw pointer only, so destroying the hub leaves them alive.
TutorialReferenceManager::~TutorialReferenceManager() = default;

void TutorialReferenceManager::VisitReferences(engine::ReferenceVisitor& v) {
    // Only the first level shows tutorials; every other level plays without them.
    v.Optional("tutorialPanel", tutorialPanel);
    v.Optional("joyStickMovementTutorial", joyStickMovementTutorial);
    v.Optional("lookAroundTutorial", lookAroundTutorial);
    v.Optional("joyButtonActionTutorial", joyButtonActionTutorial);
    v.Optional("lookAroundMovementLock", lookAroundMovementLock);
    v.Optional("joyStickMovementLock", joyStickMovementLock);
    v.Optional("actionButtonMovementLock", actionButtonMovementLock);
}

}  // namespace game
