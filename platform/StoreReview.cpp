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
    if (!store)
        store = std::make_unique<LocalStoreReview>("DontShowMeAgain", "");
    return *store;
}

void StoreReview::Install(std::unique_ptr<StoreReview> store) {
    Installed() = std::move(store);
}

}  // namespace platform
