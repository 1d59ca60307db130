#include "platform/StoreReview.h"

#include "platform/LocalStoreReview.h"

namespace platform {

namespace {

std::unique_ptr<StoreReview>& Installed() {
    static std::unique_ptr<StoreReview> store;
    return store;
}

}  // namespace

StoreReview& StoreReview::Get() {
    std::unique_ptr<StoreReview>& store = Installed();
    if (!store) {
        // A stand-in with no store behind it: requests fail, so no card covers a test's screen.
        auto none = std::make_unique<LocalStoreReview>("DontShowMeAgain", "");
        none->FailRequests(ReviewErrorCode::PlayStoreNotFound);
        store = std::move(none);
    }
    return *store;
}

void StoreReview::Install(std::unique_ptr<StoreReview> store) {
    Installed() = std::move(store);
}

}  // namespace platform
