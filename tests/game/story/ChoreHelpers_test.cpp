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
#include "game/story/forkSaladHandler.h"
#include "game/story/interactableObject.h"
#include "game/story/showerGeneral.h"

namespace {

using engine::GameObject;

TEST(forkSaladHandler, ShowsALoadButNeverTheLastAndHidesItWhenEaten) {
    engine::World world;
    for (const int count : {1, 3}) {
        SCOPED_TRACE(count);
        auto* fork = GameObject::Create("Fork")->AddComponent<game::forkSaladHandler>();
        for (int k = 0; k < count; ++k) {
            fork->saladFork.push_back(GameObject::Create("Load"));
            fork->saladFork.back()->SetActive(false);
        }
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
    body->materials = {dress("Skin"), dress("Old")};
    engine::PlayerPrefs::SetInt(game::PrefKeys::myClothID, 2);
    auto* clothes = lady->AddComponent<game::MyClothColor>();
    clothes->lady = body;
    clothes->myClothSlot = 1;
    clothes->materials = {dress("Uniform"), dress("Blue"), dress("Red")};
    world.RunFrames(1);
    EXPECT_EQ(body->materials[1]->name, "Red");
    EXPECT_EQ(body->materials[0]->name, "Skin");
    engine::PlayerPrefs::SetInt(game::PrefKeys::myClothID, 1);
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
    for (const bool open : {false, true, false}) {
        tap->action = open;
        world.RunFrames(1);
        EXPECT_EQ(water->activeSelf(), open);
    }
}

}  // namespace
