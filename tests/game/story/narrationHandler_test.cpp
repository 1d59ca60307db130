#include "game/story/narrationHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/core/referenceManager.h"
#include "game/story/narrationLevel.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The hub, the box (off) with its texts, the player's controls, and a level object (off)
// holding the conversation.
class NarrationTest : public ::testing::Test {
protected:
    engine::World world;
    referenceManager* hub = nullptr;
    engine::GameObject* box = nullptr;
    narrationHandler* nh = nullptr;
    engine::GameObject* controls = nullptr;
    engine::GameObject* level = nullptr;
    narrationLevel* lines = nullptr;
    int finished = 0;

    NarrationTest() {
        world.BeginConstruction();
        hub = engine::GameObject::Create("Hub")->AddComponent<referenceManager>();
        box = engine::GameObject::Create("NarrationBox");
        // Before the box's handler, so it is on when the handler starts it.
        auto* audio = box->AddComponent<engine::AudioSource>();
        nh = box->AddComponent<narrationHandler>();
        controls = engine::GameObject::Create("FPSController");
        level = engine::GameObject::Create("Level0");
        lines = level->AddComponent<narrationLevel>();
        nh->narrationMenu = engine::GameObject::Create("Menu", box->transform());
        nh->narrationText = TextObject("Line");
        nh->narratorText = TextObject("Name");
        nh->displayBox = TextObject("Display");
        nh->controller = controls;
        audio->playOnAwake = false;
        audio->clip = engine::AudioClip::Create("typing", 100, 1, 100);
        audio->loop = true;
        nh->typingAudio = audio;
        hub->NH = nh;
        box->SetActive(false);
        level->SetActive(false);
        world.EndConstruction();
    }
    engine::GameObject* TextObject(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name, nh->narrationMenu->transform());
        go->AddComponent<engine::Text>();
        return go;
    }
    static std::string TextOf(engine::GameObject* go) {
        return go->GetComponent<engine::Text>()->text;
    }
    // Starts a conversation the way a level does: level object on, then its listener.
    void Start(std::vector<narrationLevel::narratorClass> conversation) {
        lines->narratorElements = std::move(conversation);
        level->SetActive(true);
        nh->_newEvent.AddListener([this] { ++finished; });
    }
    void Run(double seconds) { world.RunSeconds(seconds, kFrame); }
};

TEST_F(NarrationTest, LevelHooksItsLinesAndStartsTheBox) {
    Start({{"Good morning!", "Mom"}, {"Hi.", "Baby"}});
    EXPECT_EQ(lines->_nh, nh);
    EXPECT_EQ(lines->_narrationHandler, box);
    EXPECT_EQ(lines->stringLength, 2);
    EXPECT_EQ(nh->_nL, lines);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_TRUE(nh->narrationMenu->activeSelf());
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_EQ(nh->i, 2);
    EXPECT_EQ(nh->j, 0);
    EXPECT_EQ(TextOf(nh->narratorText), "Mom");
    EXPECT_TRUE(nh->typingAudio->isPlaying());
}

TEST_F(NarrationTest, TypesTheLineAtItsPaceThenWaitsForNext) {
    Start({{"Good morning!", "Mom"}, {"Hi.", "Baby"}});
    // Half way through the 13 characters (0.26 s).
    Run(0.1);
    const std::string typed = TextOf(nh->narrationText);
    EXPECT_GT(typed.size(), 2u);
    EXPECT_LT(typed.size(), 13u);
    EXPECT_EQ(TextOf(nh->displayBox), "<b>Mom :</b>  " + typed);
    EXPECT_FALSE(nh->nextEnable);
    Run(0.2);
    EXPECT_EQ(TextOf(nh->narrationText), "Good morning!");
    EXPECT_EQ(TextOf(nh->displayBox), "<b>Mom :</b>  Good morning!");
    EXPECT_TRUE(nh->nextEnable);
    EXPECT_FALSE(nh->typingAudio->isPlaying());
}

TEST_F(NarrationTest, NextIsIgnoredWhileTypingAndAdvancesAtOnceAfter) {
    Start({{"Good morning!", "Mom"}, {"Hi.", "Baby"}});
    Run(0.1);
    nh->nextString();
    EXPECT_EQ(nh->j, 0);
    EXPECT_EQ(TextOf(nh->narratorText), "Mom");
    Run(0.3);
    nh->nextString();
    EXPECT_EQ(nh->j, 1);
    EXPECT_EQ(TextOf(nh->narratorText), "Baby");
    EXPECT_EQ(TextOf(nh->displayBox), "<b>Baby :</b>  H");
    EXPECT_FALSE(nh->nextEnable);
    EXPECT_EQ(finished, 0);
}

TEST_F(NarrationTest, EndingFiresListenersOnceAndGivesControlsBack) {
    struct Case {
        const char* name;
        std::vector<narrationLevel::narratorClass> conversation;
        int presses;  // presses, each after the line is typed, to reach the end
    };
    const Case cases[] = {
        {"single line", {{"Let's go.", "Mom"}}, 1},
        {"two lines", {{"Let's go.", "Mom"}, {"Yes!", "Baby"}}, 2},
        // An empty line shows just the name and waits for next; nothing to type.
        {"empty line", {{"", "Mom"}}, 1},
        // No lines: over at once, so the player is never left without controls.
        {"no lines", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finished = 0;
        level->SetActive(false);
        // A fresh level component, so its Awake hooks the lines again.
        engine::Destroy(lines);
        world.RunFrames(1);
        lines = level->AddComponent<narrationLevel>();
        Start(c.conversation);
        for (int p = 0; p < c.presses; ++p) {
            Run(0.5);
            EXPECT_EQ(finished, 0);
            nh->nextString();
        }
        Run(0.05);
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(controls->activeSelf());
        EXPECT_FALSE(nh->narrationMenu->activeSelf());
        EXPECT_FALSE(box->activeSelf());
        EXPECT_EQ(nh->_newEvent.RuntimeCount(), 0u);
        EXPECT_FALSE(nh->typingAudio->isPlaying());
        // A late press on the hidden box changes nothing.
        nh->nextString();
        Run(0.1);
        EXPECT_EQ(finished, 1);
    }
}

}  // namespace
}  // namespace game
