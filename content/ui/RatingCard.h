// RatingCard: the desktop store's rating card, on a canvas of its own ("Canvas_Rating") above
// the level's: "Enjoying Dayshift?" with "RateNowButton" (the store page opens) and
// "RateLaterButton". The store shows it (see platform/LocalStoreReview); closing it without
// rating is reported through the scene's generalSettings (rateMenuClosed).
#pragma once

#include <functional>

#include "platform/StoreReview.h"

namespace engine {
class GameObject;
}

namespace content {

class RatingCard final : public platform::ReviewScreen {
public:
    engine::GameObject* card = nullptr;

    void ShowCard(std::function<void(bool rate)> answered) override;
    // The card's two buttons.
    void Answer(bool rate);
    bool showing() const;

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    std::function<void(bool)> answered_;
};

// Builds the per-scene services: the analytics mediator, the review manager with its rating
// card, and the ads manager (which survives from the first scene that builds it).
void BuildServices();

}  // namespace content
