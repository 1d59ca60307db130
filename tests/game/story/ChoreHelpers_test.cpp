// The small scene helpers of the home chores, each on the smallest scene that shows it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/PrefKeys.h"
#include "game/story/MyClothColor.h"
#include "game/story/barController.h"
#include "game/story/forkSaladHandler.h"
#include "game/story/interactableObject.h"
#include "game/story/showerGeneral.h"
#include "game/story/timerLerping.h"

namespace {

using engine::GameObject;

TEST(forkSaladHandler, ShowsALoadButNeverTheLastAndHidesItWhenEaten) {
    engine::World world;
    // A single load is the edge case: it is also the last one, yet it must be shown. With three
    // loads the index must stay below 2, so only 0 and 1 are allowed.
    for (const int count : {1, 3}) {
        SCOPED_TRACE(count);
        auto* fork = GameObject::Create("Fork")->AddComponent<game::forkSaladHandler>();
        for (int k = 0; k < count; ++k) {
            fork->saladFork.push_back(GameObject::Create("Load"));
            fork->saladFork.back()->SetActive(false);
        }
        // Many bites on the same fork give a wrong index repeated chances to turn up, and show
        // that a load can be picked again after it was eaten.
        for (int bite = 0; bite < 40; ++bite) {
            fork->saladPicked();
            EXPECT_TRUE(fork->saladFork[static_cast<size_t>(fork->a)]->activeSelf());
            if (count > 1) {
                EXPECT_LT(fork->a, count - 1);
            }
            fork->saladEaten();
            for (GameObject* load : fork->saladFork)
                EXPECT_FALSE(load->activeSelf());
        }
    }
}

TEST(MyClothColor, WearsTheDressPickedAndChangesWhenAskedAgain) {
    engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
    engine::World world;
    auto dress = [](const char* name) {
        auto m = std::make_shared<engine::Material>();
        m->name = name;
        return m;
    };
    GameObject* lady = GameObject::Create("Lady");
    auto* body = lady->AddComponent<engine::MeshRenderer>();
    // Two slots, so the test can tell that slot 1 changes while the skin in slot 0 is left alone.
    body->materials = {dress("Skin"), dress("Old")};
    // Set before the first frame, in which the component dresses the lady. The id is a zero-based
    // index into its materials, so 2 gives Red.
    engine::PlayerPrefs::SetInt(game::PrefKeys::myClothID, 2);
    auto* clothes = lady->AddComponent<game::MyClothColor>();
    clothes->lady = body;
    clothes->myClothSlot = 1;
    clothes->materials = {dress("Uniform"), dress("Blue"), dress("Red")};
    world.RunFrames(1);
    EXPECT_EQ(body->materials[1]->name, "Red");
    EXPECT_EQ(body->materials[0]->name, "Skin");
    engine::PlayerPrefs::SetInt(game::PrefKeys::myClothID, 1);
    // Applies the pref as it stands now: id 1 gives Blue, without a new component or another
    // frame.
    clothes->UpdateMaterial();
    EXPECT_EQ(body->materials[1]->name, "Blue");
}

TEST(showerGeneral, WaterRunsExactlyWhileTheTapIsOpen) {
    engine::World world;
    GameObject* water = GameObject::Create("Water");
    auto* tap = GameObject::Create("Tap")->AddComponent<game::interactableObject>();
    auto* shower = GameObject::Create("Shower")->AddComponent<game::showerGeneral>();
    shower->showerParticles = water;
    shower->_io = tap;
    // Starting with a closed tap shows that the shower itself switches the water off, and the last
    // value shows that it does so again after running. Each change gets a frame before the water
    // is checked.
    for (const bool open : {false, true, false}) {
        tap->action = open;
        world.RunFrames(1);
        EXPECT_EQ(water->activeSelf(), open);
    }
}

TEST(timerLerping, SlidesAndGrowsIntoPlaceInOneSecondOnceStarted) {
    engine::World world;
    GameObject* from = GameObject::Create("From");
    from->transform()->SetPosition({0, 0, 0});
    GameObject* to = GameObject::Create("To");
    to->transform()->SetPosition({10, 0, 0});
    to->transform()->SetLocalScale(glm::vec3(3.0f));
    GameObject* timer = GameObject::Create("Timer");
    auto* lerp = timer->AddComponent<game::timerLerping>();
    lerp->startPos = from;
    lerp->endPos = to;
    // Half a second passes before the start call, so a timer that ran from creation would already
    // have moved.
    world.RunFrames(30);
    EXPECT_EQ(timer->transform()->position(), glm::vec3(0.0f)) << "still until started";
    lerp->startToLerp();
    // Each row gives the frames to add and the state expected afterwards. Thirty frames are half a
    // second: x is halfway from 0 to 10, and scale halfway from 1 to 3. The last row goes on past
    // the end, where both values must hold.
    const struct {
        int frames;
        float x;
        float scale;
    } steps[] = {{30, 5.0f, 2.0f}, {30, 10.0f, 3.0f}, {30, 10.0f, 3.0f}};
    for (const auto& s : steps) {
        for (int f = 0; f < s.frames; ++f)
            world.Tick(1.0 / 60.0);
        // The tolerances leave room for one frame: a frame moves x by 10/60, about 0.17, and scale
        // by 2/60, about 0.03.
        EXPECT_NEAR(timer->transform()->position().x, s.x, 0.2f);
        EXPECT_NEAR(timer->transform()->localScale().x, s.scale, 0.05f);
    }
}

TEST(barController, ShowsItsSpeakerAtOnceAndItsWordsASecondLater) {
    engine::World world;
    GameObject* bar = GameObject::Create("Bar");
    // Inactive while the component is added and its fields are filled in, so that activation below
    // finds the references set.
    bar->SetActive(false);
    auto* c = bar->AddComponent<game::barController>();
    c->instructor = GameObject::Create("Instructor");
    c->dialogueBar = GameObject::Create("DialogueBar");
    c->dialogueText = GameObject::Create("DialogueText");
    // All three start hidden, so whatever is visible later was switched on by the controller.
    for (GameObject* go : {c->instructor, c->dialogueBar, c->dialogueText})
        go->SetActive(false);
    bar->SetActive(true);
    world.Tick(1.0 / 60.0);
    EXPECT_TRUE(c->instructor->activeSelf());
    EXPECT_TRUE(c->dialogueBar->activeSelf());
    EXPECT_FALSE(c->dialogueText->activeSelf());
    // Together with the tick above this makes 63 frames, or 1.05 seconds, just past the one-second
    // delay.
    for (int f = 0; f < 62; ++f)
        world.Tick(1.0 / 60.0);
    EXPECT_TRUE(c->dialogueText->activeSelf());
}

}  // namespace
