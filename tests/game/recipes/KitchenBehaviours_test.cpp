// The small behaviours the kitchen binds to clip marks and item events.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"
#include "game/recipes/AnimationEvents.h"
#include "game/recipes/DishCleaning.h"
#include "game/recipes/Garbage_health.h"
#include "game/recipes/butterFade.h"
#include "game/recipes/particleController.h"

namespace game {
namespace {

// Passed to RunFrames so that frame counts convert to clip time: 30 frames are 0.5 s.
constexpr double kFrame = 1.0 / 60.0;

// Follows plates from dirty to soaped to racked. The rack list has five entries although the job
// ends at the fourth, so the fifth placing must still show its plate without ending the job again.
TEST(DishCleaning, PlatesAppearStageByStageAndTheFourthInTheRackEndsTheJob) {
    engine::World world;
    world.BeginConstruction();
    auto* dishes = engine::GameObject::Create("Sink")->AddComponent<DishCleaning>();
    auto plates = [&](const char* name, int n, std::vector<engine::GameObject*>& out) {
        for (int i = 0; i < n; ++i) {
            engine::GameObject* p = engine::GameObject::Create(name);
            // Plates start hidden with their colliders off, so one found active and enabled must
            // have been switched on by the component.
            p->AddComponent<engine::BoxCollider>()->SetEnabled(false);
            p->SetActive(false);
            out.push_back(p);
        }
    };
    plates("Dirty", 4, dishes->Dirty_Plates);
    plates("Soap", 4, dishes->Soap_Plates);
    plates("Rack", 5, dishes->Rack_Plates);
    int finished = 0;
    dishes->Dish_CleaningFinished.AddListener([&] { ++finished; });
    world.EndConstruction();

    // The first dirty plate is the one already in hand: each pick shows the next.
    dishes->Plate_Dirty_Pick();
    EXPECT_TRUE(dishes->Dirty_Plates[1]->activeSelf());
    EXPECT_TRUE(dishes->Dirty_Plates[1]->GetComponent<engine::BoxCollider>()->enabled());
    for (int i = 0; i < 5; ++i)
        dishes->Plate_Dirty_Pick();  // past the end: ignored
    dishes->Plate_Soap_Place();
    EXPECT_TRUE(dishes->Soap_Plates[0]->activeSelf());
    for (int i = 1; i <= 6; ++i) {
        dishes->Plate_Place_Rack();
        // Placings 1 to 3 leave the count at 0, the fourth makes it 1, and the fifth and sixth
        // keep it there, so the event is raised exactly once.
        EXPECT_EQ(finished, i >= 4 ? 1 : 0) << "call " << i;
    }
    EXPECT_TRUE(dishes->Rack_Plates[4]->activeSelf());
    // Six placings were made, but this counter stops at the size of its list.
    EXPECT_EQ(dishes->Rack_Plates_Counter, 5);
    for (int i = 0; i < 6; ++i)
        dishes->Plate_Soap_Place();  // past the end: counted, nothing shown, no crash
}

TEST(Garbage_health, EachWipeFadesTheDirtUntilItIsGone) {
    struct Case {
        float damage;
        std::vector<float> alphas;  // after each hit
    };
    // Alpha follows the health left as a share of 100. Three hits of 30 leave 0.1, and the fourth,
    // which would give -0.2, must stop at 0.
    const Case cases[] = {
        {25.0f, {0.75f, 0.5f, 0.25f, 0.0f}},
        {30.0f, {0.7f, 0.4f, 0.1f, 0.0f}},  // the last hit is bigger than what is left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        engine::World world;
        world.BeginConstruction();
        engine::GameObject* dirt = engine::GameObject::Create("Dirt");
        auto* mesh = dirt->AddComponent<engine::MeshRenderer>();
        // The test keeps its own pointer to this material, so it can compare it with the
        // renderer's faded one at the end.
        auto shared = engine::MakeMaterial("Grime", {0.4f, 0.3f, 0.2f, 1.0f});
        mesh->materials = {shared};
        auto* health = dirt->AddComponent<Garbage_health>();
        int hits = 0, zero = 0;
        health->Health_Dec_Event.AddListener([&] { ++hits; });
        health->Health_Zero_Event.AddListener([&] { ++zero; });
        world.EndConstruction();
        // Runs one frame before the first hit, so that start-up work is over when the damage
        // arrives.
        world.RunFrames(1, kFrame);
        for (size_t i = 0; i < c.alphas.size(); ++i) {
            health->TakeDamage(c.damage);
            EXPECT_NEAR(mesh->material()->color().a, c.alphas[i], 1e-5);
            EXPECT_FLOAT_EQ(mesh->material()->color().r, 0.4f);
            // The dirt stays active through the first three hits and goes off with the fourth, the
            // one that brings alpha to 0.
            EXPECT_EQ(dirt->activeSelf(), i + 1 < c.alphas.size());
        }
        // The last hit raises both events, so it counts as an ordinary hit as well as the end.
        EXPECT_EQ(hits, 4);
        EXPECT_EQ(zero, 1);
        EXPECT_FLOAT_EQ(shared->color().a, 1.0f);  // other dirt keeps its own look
    }
}

TEST(KitchenSwitches, MarksSwitchTheirObjectsAndAMissingOneIsIgnored) {
    engine::World world;
    world.BeginConstruction();
    engine::GameObject* go = engine::GameObject::Create("Sink");
    auto* taps = go->AddComponent<particleController>();
    taps->tapParticles = engine::GameObject::Create("Tap");
    taps->splashParticles = engine::GameObject::Create("Splash");
    auto* spoon = go->AddComponent<AnimationEvents>();
    world.EndConstruction();
    taps->tapOff();
    taps->splashOff();
    EXPECT_FALSE(taps->tapParticles->activeSelf());
    EXPECT_FALSE(taps->splashParticles->activeSelf());
    // Tap and splash are independent: bringing the splash back must leave the tap off.
    taps->splashOn();
    EXPECT_TRUE(taps->splashParticles->activeSelf());
    EXPECT_FALSE(taps->tapParticles->activeSelf());
    // Called before SpoonParticles is assigned, to show that the switch checks the reference
    // before using it.
    spoon->OnSpoonpParticles();  // no particles set: nothing happens
    spoon->SpoonParticles = engine::GameObject::Create("Sparkle");
    spoon->OffSpoonpParticles();
    EXPECT_FALSE(spoon->SpoonParticles->activeSelf());
}

TEST(butterFade, PlaysTheFadeFromTheStartEachTimeTheButterAppears) {
    engine::World world;
    world.BeginConstruction();
    engine::GameObject* butter = engine::GameObject::Create("Butter");
    // Switched off before the components are added, so the fade first plays at the SetActive in
    // the loop and not during set-up.
    butter->SetActive(false);
    auto* anim = butter->AddComponent<engine::Animation>();
    auto* fade = butter->AddComponent<butterFade>();
    fade->butterAnim = anim;
    auto clip = std::make_shared<engine::AnimationClip>("Butter_Fade");
    clip->SetLength(2.0f);
    fade->butterFadeClip = clip;
    world.EndConstruction();
    // The second round is the real check: the clip must again stand near 0.5 s, where one resumed
    // from the first round would be near 1.0 s. The 2 s length keeps the clip from ending before
    // either reading.
    for (int round = 0; round < 2; ++round) {
        butter->SetActive(true);
        EXPECT_TRUE(anim->IsPlaying("Butter_Fade"));
        world.RunFrames(30, kFrame);
        // The tolerance is two frames, about 0.033 s, which leaves room for the start falling a
        // frame early or late.
        EXPECT_NEAR(anim->GetState("Butter_Fade")->time(), 0.5, 2 * kFrame);
        butter->SetActive(false);
    }
}

}  // namespace
}  // namespace game
