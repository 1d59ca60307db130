/*
 * Creates the shared life token on demand and marks it dead on destruction.
 */
#include "engine/Object.h"

namespace engine {

Object::~Object() {
    if (token_)
        token_->alive = false;
}

const std::shared_ptr<LifeToken>& Object::Token() {
    if (!token_)
        token_ = std::make_shared<LifeToken>();
    return token_;
}

}  // namespace engine
