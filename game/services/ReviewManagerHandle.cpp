/*
 * Starts a coroutine that asks the store for a review flow and launches it from the answer's
 * callback.
 */
#include "game/services/ReviewManagerHandle.h"

#include "engine/Log.h"
#include "platform/StoreReview.h"

namespace game {

ReviewManagerHandle::ReviewManagerHandle() {
    Expose("ReviewRequest", &ReviewManagerHandle::ReviewRequest);
}

void ReviewManagerHandle::ReviewRequest() {
    StartCoroutine(RequestReview());
}

engine::Routine ReviewManagerHandle::RequestReview() {
    engine::Log("Review Manager");
    // The installed store stands for a fresh review manager each time.
    _reviewManager = &platform::StoreReview::Get();
    ++managersMade;
    platform::StoreReview* manager = _reviewManager;
    manager->RequestReviewFlow(
        [manager](platform::ReviewErrorCode error, const platform::ReviewInfo& info) {
            if (error != platform::ReviewErrorCode::NoError) {
                engine::Log("Error");
                return;
            }
            manager->LaunchReviewFlow(info);
        });
    // The routine does not wait for the answer; this co_await also makes the function a coroutine.
    co_await engine::next_frame();
}

}  // namespace game
