// ReviewManagerHandle: asks the store for its in-app rating card, reached through Instance().
//
// A request logs "Review Manager", makes a new review manager (the store's) and asks it for a
// review flow; when the store grants one, the flow is launched and the store decides whether
// the card shows. An error is logged as "Error" and nothing else happens.
#pragma once

#include <memory>

#include "game/core/Singleton.h"

namespace platform {
class StoreReview;
}

namespace game {

class ReviewManagerHandle : public Singleton<ReviewManagerHandle> {
public:
    // The store's review manager of the latest request.
    platform::StoreReview* _reviewManager = nullptr;
    // Review managers made so far (one per request).
    int managersMade = 0;

    ReviewManagerHandle();

    // Starts the review routine.
    virtual void ReviewRequest();

private:
    engine::Routine RequestReview();
};

}  // namespace game
