/*
 * Checks how a singleton finds and keeps its instance. The lookup picks the first active component
 * of the type, holds on to it while it lives, and searches again when nothing was found or the
 * held one is gone. The held instance is static and outlasts a single lookup, so the tests destroy
 * objects or reload scenes to see it let go.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/World.h"
#include "game/core/Singleton.h"

using namespace engine;

namespace {

class Manager : public game::Singleton<Manager> {};
class OtherManager : public game::Singleton<OtherManager> {};

class SingletonTest : public ::testing::Test {
protected:
    World world;
};

enum class Activity { Active, Inactive };

TEST_F(SingletonTest, InstanceIsTheFirstActiveOne) {
    struct Case {
        std::vector<Activity> objects;
        int expected;  // index into objects, -1 for none
    };
    const Case cases[] = {
        {{}, -1},
        {{Activity::Inactive}, -1},
        {{Activity::Active}, 0},
        {{Activity::Inactive, Activity::Active, Activity::Active}, 1},
    };
    for (const Case& c : cases) {
        std::vector<Manager*> made;
        for (Activity a : c.objects) {
            GameObject* go = GameObject::Create("Manager");
            made.push_back(go->AddComponent<Manager>());
            // The component is added first and the object switched off afterwards, so inactive
            // rows still hold a real component that the lookup has to skip.
            go->SetActive(a == Activity::Active);
        }
        Manager* expected = c.expected < 0 ? nullptr : made[c.expected];
        EXPECT_EQ(Manager::Instance(), expected) << "case with " << c.objects.size();
        // Freeing the case's objects empties the cache for the next case.
        for (Manager* m : made)
            Destroy(m->gameObject);
        // Destruction takes effect in the tick; without it the next row could still be given this
        // row's instance.
        world.Tick(0.01);
    }
}

TEST_F(SingletonTest, EachTypeFindsItsOwn) {
    auto* manager = GameObject::Create("Manager")->AddComponent<Manager>();
    EXPECT_EQ(OtherManager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance(), manager);
}

TEST_F(SingletonTest, NoneFoundIsLookedUpAgainLater) {
    // This miss comes first on purpose: a remembered empty result would hide the manager created
    // next.
    EXPECT_EQ(Manager::Instance(), nullptr);
    auto* manager = GameObject::Create("Manager")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), manager);
}

TEST_F(SingletonTest, KeepsTheFoundOneWhileItLives) {
    auto* first = GameObject::Create("First")->AddComponent<Manager>();
    ASSERT_EQ(Manager::Instance(), first);
    // A new search would now skip the inactive first object and return the second, so getting the
    // first proves that the held one is used.
    first->gameObject->SetActive(false);
    GameObject::Create("Second")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);
}

TEST_F(SingletonTest, FindsTheNewOneAfterASceneReload) {
    SceneManager::SetBuildList(
        {{"Menu", [] {}},
         {"Gameplay_2", [] { GameObject::Create("Manager")->AddComponent<Manager>(); }}});
    world.LoadSceneImmediately(1);
    // Held through a Ref because the reload destroys the object; a raw pointer couldn't show that
    // it is gone.
    Ref<Manager> before = Manager::Instance();
    ASSERT_TRUE(before);

    // Unlike the immediate load above, this one waits for the next tick, so the old manager lives
    // until then.
    SceneManager::LoadScene(1);
    world.Tick(0.01);

    EXPECT_FALSE(before);
    Manager* after = Manager::Instance();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->gameObject->scene(), &SceneManager::GetActiveScene());

    SceneManager::LoadScene("Menu");
    world.Tick(0.01);
    // The menu scene creates no manager, so the lookup must come back empty and not return the
    // unloaded one.
    EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
