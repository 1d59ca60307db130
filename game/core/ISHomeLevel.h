// ISHomeLevel: the flags on every level root that shape the shared world.
//
// The level bootstrap reads them once at level start (see LevelManager). They are level
// settings, set on the root in content; nothing changes them while the level runs, except
// that a home level never points at a recipe picture.
#pragma once

#include "engine/Component.h"

namespace game {

class ISHomeLevel : public engine::Behaviour {
public:
    bool IsHomeLevel = false;          // home environment on; false: a kitchen level
    int RecipeTEXTUREId = -1;          // kitchen levels: the recipe picture for the LED screens
    bool isRecipeInHome = false;       // no effect
    bool isBabyInCribe = false;        // main door locked; false: the baby's room is switched off
    bool isClothOnBaby = false;        // drives the baby-clothes keys
    bool CarInUsed = true;             // false: the shared car is switched off
    bool isNeedToOnHotelData = false;  // no effect
    bool isRoadLevel = false;          // third-person camera sees 120 instead of 50
    bool OffHomeProps = false;         // dining props off, main door's collider disabled
    bool mainDoorOpen = false;         // false: the main door is locked

    // When the root is created: a home level has no recipe picture.
    void Awake() override;
};

}  // namespace game
