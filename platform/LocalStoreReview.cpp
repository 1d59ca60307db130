/*
 * Grants review requests with rising ids, or the forced error, and shows the scene's rating card
 * on launch. A launch ends early, without counting a card, if the question was already answered or
 * the scene has no ReviewScreen.
 */
#include "platform/LocalStoreReview.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "platform/Device.h"

namespace platform {

void LocalStoreReview::RequestReviewFlow(
    std::function<void(ReviewErrorCode error, const ReviewInfo& info)> done) {
    if (error_ != ReviewErrorCode::NoError) {
        done(error_, {});
        return;
    }
    done(ReviewErrorCode::NoError, ReviewInfo{nextId_++});
}

void LocalStoreReview::LaunchReviewFlow(const ReviewInfo& /*info*/) {
    if (engine::PlayerPrefs::GetInt(answeredKey_, 0) == 1)
        return;
    ReviewScreen* screen = engine::FindObjectOfType<ReviewScreen>();
    if (!screen) {
        engine::Log("REVIEW: no rating card in this scene");
        return;
    }
    ++shown_;
    // Key and address are captured by value, so the callback does not depend on this object still
    // existing when the player answers.
    screen->ShowCard([key = answeredKey_, url = storePageUrl_](bool rate) {
        engine::PlayerPrefs::SetInt(key, 1);
        if (rate)
            Device::Get().OpenURL(url);
    });
}

}  // namespace platform
