// iOSReviewRequest: the review request of the iPhone build, which asks nothing here.
#pragma once

#include "engine/World.h"

namespace game {

class iOSReviewRequest final : public engine::Behaviour {
public:
    iOSReviewRequest() { Expose("Request", &iOSReviewRequest::Request); }
    // Does nothing.
    void Request() {}
};

}  // namespace game
