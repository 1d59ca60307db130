// ReviewManagerHandle: asks the store for its in-app rating card, reached through Instance().
//
// Only the request is declared here; the real behaviour comes with the store review work. It
// is virtual so that a scene (or a test) can stand in for the store.
#pragma once

#include "game/core/Singleton.h"

namespace game {

class ReviewManagerHandle : public Singleton<ReviewManagerHandle> {
public:
    // Asks the store to show its rating card.
    virtual void ReviewRequest() {}
};

}  // namespace game
