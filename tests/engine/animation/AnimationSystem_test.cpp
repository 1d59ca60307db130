/*
 * Checks which players the animation system lists, and that a frame stays correct when a clip's
 * mark changes those players midway. Movers shift x by one unit per second, so x shows how long a
 * mover has played. Chaos makes its changes while the first mover is being stepped, with the
 * others still waiting for their turn.
 */
#include "engine/animation/AnimationSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

using namespace engine;

namespace {

// Moves its object's x from 0 to 1 in a second, with a mark at 0.1 s.
AnimatorControllerPtr Mover() {
    auto clip = std::make_shared<AnimationClip>("Move");
    // The empty path addresses the animator's own object.
    clip->SetCurve("", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 1));
    clip->AddEvent(0.1f, "Chaos");
    auto controller = std::make_shared<AnimatorController>("Mover");
    controller->AddState("Move", clip);
    return controller;
}

Animator* MakeMover(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    auto* animator = go->AddComponent<Animator>();
    animator->controller = Mover();
    return animator;
}

float X(const Animator* a) {
    return a->transform->localPosition().x;
}

// On its first mark: switches one animator off, destroys another, starts a new one and
// restarts its own.
class Chaos : public Behaviour {
public:
    Animator* own = nullptr;
    Animator* switchOff = nullptr;
    Animator* destroy = nullptr;
    Animator* made = nullptr;

    Chaos() { Expose("Chaos", &Chaos::Run); }
    void Run() {
        // own restarts below, so its mark comes round again on the next tick; without this check,
        // destroy would by then point to a freed animator.
        if (made)
            return;
        switchOff->gameObject->SetActive(false);
        Destroy(destroy->gameObject);
        made = MakeMover("W");
        own->Play("Move");
    }
};

TEST(AnimationSystem, ListsOnlyLivePlayers) {
    World world;
    Animator* animator = GameObject::Create("A")->AddComponent<Animator>();
    Animation* player = GameObject::Create("P")->AddComponent<Animation>();
    AnimationSystem* system = world.FindService<AnimationSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->animatorCount(), 1u);
    EXPECT_EQ(system->clipPlayerCount(), 1u);

    animator->SetEnabled(false);
    player->gameObject->SetActive(false);
    world.Tick(0.1);
    EXPECT_EQ(system->animatorCount(), 0u);
    EXPECT_EQ(system->clipPlayerCount(), 0u);

    animator->SetEnabled(true);
    // Enabling lists the animator at once, without a tick.
    EXPECT_EQ(system->animatorCount(), 1u);
    Destroy(animator->gameObject);
    world.Tick(0.1);
    EXPECT_EQ(system->animatorCount(), 0u);
}

TEST(AnimationSystem, MarksMaySwitchOffDestroyOrStartPlayersWithoutSkippingOthers) {
    World world;
    Animator* x = MakeMover("X");
    Animator* y = MakeMover("Y");
    Animator* z = MakeMover("Z");
    Animator* v = MakeMover("V");
    auto* chaos = x->gameObject->AddComponent<Chaos>();
    chaos->own = x;
    chaos->switchOff = y;
    chaos->destroy = z;
    Ref<GameObject> zObject(z->gameObject);

    // x crosses its 0.1 s mark in this step and runs Chaos before y, z and v have moved.
    world.Tick(0.2);
    ASSERT_NE(chaos->made, nullptr);
    EXPECT_FLOAT_EQ(X(y), 0.0f);  // switched off before its turn
    EXPECT_FALSE(zObject);
    EXPECT_NEAR(X(v), 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(X(chaos->made), 0.0f);   // starts next frame
    EXPECT_EQ(x->GetNormalizedTime(), 0.0);  // restarted by its own mark

    // x crosses its mark again, but made is set and Run returns at once. x and the new W have then
    // played 0.2 s, v 0.4.
    world.Tick(0.2);
    EXPECT_NEAR(X(chaos->made), 0.2f, 1e-5f);
    EXPECT_NEAR(X(x), 0.2f, 1e-5f);
    EXPECT_NEAR(X(v), 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(X(y), 0.0f);
}

}  // namespace
