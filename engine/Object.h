// Object: the common base of scene objects and components.
//
// Objects are owned by the world (a scene owns its game objects, a game object its components)
// and are handed around as plain pointers. A pointer kept across a frame where the object may
// be destroyed (a manager cached across a scene load, say) is kept as a Ref<T> instead: a Ref
// reads as null once its object is gone, so "is it still there?" is a plain null test.
#pragma once

#include <memory>
#include <string>

namespace engine {

// Shared between an object and the Refs to it; cleared when the object is freed.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // True once Destroy was called on it (it is freed at the end of the frame).
    bool IsDestroyed() const { return destroyRequested_; }

    // The token that Refs share; made on first use so unreferenced objects pay nothing.
    const std::shared_ptr<LifeToken>& Token();

protected:
    friend class World;
    bool destroyRequested_ = false;

private:
    std::shared_ptr<LifeToken> token_;
};

// A weak reference to an object: null once the object has been freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit like a pointer
    Ref(T* p) : ptr_(p) {   // NOLINT: implicit like a pointer
        if (p)
            token_ = p->Token();
    }

    // The object, or nullptr when it is gone or was never set.
    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
