// StoreReview: the store's in-app rating card.
//
// As on a phone, a review is two steps: ask the store for a review flow (it answers later with
// an error code, or none and the flow's information), then launch the flow with that
// information; the store alone decides whether the card shows, and the game never learns what
// the player answered. One store is installed at start-up and reached through
// StoreReview::Get(); until one is installed, Get() installs a LocalStoreReview whose requests
// fail as if no store were there, so no card covers a test's screen.
#pragma once

#include <functional>
#include <memory>

#include "engine/World.h"

namespace platform {

enum class ReviewErrorCode : std::uint8_t { NoError, PlayStoreNotFound, ErrorUnknown };

// What a granted request hands to the launch.
struct ReviewInfo {
    int id = 0;
};

// The rating card a local store shows through the game's own interface; content puts one in
// each scene and the store finds it. `answered(true)` when the player chose to rate.
class ReviewScreen : public engine::Behaviour {
public:
    virtual void ShowCard(std::function<void(bool rate)> answered) = 0;
};

class StoreReview {
public:
    virtual ~StoreReview() = default;

    static StoreReview& Get();
    static void Install(std::unique_ptr<StoreReview> store);

    // Asks for a review flow; `done` gets the error code and, without an error, the info.
    virtual void RequestReviewFlow(
        std::function<void(ReviewErrorCode error, const ReviewInfo& info)> done) = 0;
    // Launches the flow of `info`; the store decides whether anything shows.
    virtual void LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace platform
