// LocalStoreReview: the desktop's stand-in for the store's rating card.
//
// A launched flow shows the scene's ReviewScreen, unless the player has answered a rating
// question before (the preference `answeredKey` is 1): the card asks once. Either answer sets
// that key; "rate" opens the store page through the Device, which opens https addresses only.
// Tests force a request error.
#pragma once

#include <string>

#include "platform/StoreReview.h"

namespace platform {

class LocalStoreReview final : public StoreReview {
public:
    LocalStoreReview(std::string answeredKey, std::string storePageUrl)
        : answeredKey_(std::move(answeredKey)), storePageUrl_(std::move(storePageUrl)) {}

    void RequestReviewFlow(
        std::function<void(ReviewErrorCode error, const ReviewInfo& info)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info) override;

    // Requests answer with `error` from now on (NoError: granted again).
    void FailRequests(ReviewErrorCode error) { error_ = error; }
    // Cards shown so far.
    int cardsShown() const { return shown_; }

private:
    std::string answeredKey_;
    std::string storePageUrl_;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    int nextId_ = 1;
    int shown_ = 0;
};

}  // namespace platform
