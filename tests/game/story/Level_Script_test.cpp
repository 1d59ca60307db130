/*
 * Checks what Arm and Disarm do to a scene item, and that a step lacking a piece stops with one
 * log line. The vocabulary tests call both through Probe, on items built with everything switched
 * off, once for each kind of item. The last test runs steps of the real level2_Toast against a hub
 * that is only partly filled. Failures are read from the captured log, where a "STORY:" line names
 * the object, the step and the missing piece.
 */
#include "game/story/Level_Script.h"

#include <gtest/gtest.h>

#include "game/story/checkPointScript.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "game/core/referenceManager.h"
#include "game/interaction/GlowingMaterial_Setting_WW.h"
#include "game/story/engageScript.h"
#include "game/story/interactableObject.h"
#include "game/story/level2_Toast.h"
#include "game/story/pickableObject.h"

namespace game {
namespace {

// A level script of two steps, each one vocabulary word on `item`.
class Probe final : public Level_Script {
public:
    // The tests set kind and item before each step; a null item is the missing-item case.
    Arm_Kind kind = Arm_Kind::Engage;
    engine::GameObject* item = nullptr;
    int handled = 0;

    // The name of this method is part of the test: the failure line must contain
    // "Level9.Step_Arm", so renaming it breaks that check.
    bool Step_Arm() {
        return Arm(kind, item, [this] { ++handled; });
    }
    bool Step_Disarm() { return Disarm(item); }
};

// The "STORY:" lines logged so far.
std::vector<std::string> StoryLines(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const engine::LogEntry& e : log.Entries())
        if (e.text.rfind("STORY:", 0) == 0)
            out.push_back(e.text);
    return out;
}

// The tag is what Arm must write on the item, and it also labels the failing case in the test
// output.
struct Kind {
    Arm_Kind kind;
    const char* tag;
};

class LevelScriptVocabulary : public ::testing::Test {
protected:
    LevelScriptVocabulary() : log(engine::LogCapture::Quiet) {
        probe = engine::GameObject::Create("Level9")->AddComponent<Probe>();
    }

    // An item out of play as the scene builds it: collider, glow and component off, untagged.
    engine::GameObject* Item(Arm_Kind kind, bool withGlow = true) {
        engine::GameObject* go = engine::GameObject::Create("Toaster");
        go->tag = "Untagged";
        // Switched off here, so a collider found enabled later can only have been enabled by Arm.
        go->AddComponent<engine::BoxCollider>()->SetEnabled(false);
        if (withGlow)
            go->AddComponent<GlowingMaterial_Setting_WW>()->_Glow =
                std::make_shared<engine::Material>("GlowShader");
        Component(kind, go)->SetEnabled(false);
        return go;
    }

    // Serves both to build an item and to look at it later: the first call adds the component, and
    // later calls return that same one.
    static engine::Behaviour* Component(Arm_Kind kind, engine::GameObject* go) {
        switch (kind) {
            case Arm_Kind::Engage:
                return Get<engageScript>(go);
            case Arm_Kind::Pickable:
                return Get<pickableObject>(go);
            case Arm_Kind::Interactable:
                return Get<interactableObject>(go);
        }
        // Reached only by a value outside the three enumerators. With no default case, a compiler
        // can warn when a new kind is not handled.
        return nullptr;
    }
    template <class T>
    static T* Get(engine::GameObject* go) {
        // Looking before adding matters: a second, new component would say nothing about what Arm
        // did to the first.
        T* c = go->GetComponent<T>();
        return c ? c : go->AddComponent<T>();
    }
    // Unlike Component, this adds nothing, so the item must already have the component of its
    // kind. Interactable leaves the switch and is served by the final return, which also gives
    // every path a reference to return.
    static engine::EventList& EventOf(Arm_Kind kind, engine::GameObject* go) {
        switch (kind) {
            case Arm_Kind::Engage:
                return go->GetComponent<engageScript>()->_engageEvent;
            case Arm_Kind::Pickable:
                return go->GetComponent<pickableObject>()->_objEvent;
            case Arm_Kind::Interactable:
                break;
        }
        return go->GetComponent<interactableObject>()->_firstEvent;
    }

    static constexpr Kind kKinds[] = {{Arm_Kind::Engage, "engage"},
                                      {Arm_Kind::Pickable, "pickable"},
                                      {Arm_Kind::Interactable, "interactable"}};

    // Built before log, since members follow declaration order and not the initializer list, and
    // before the constructor body creates the probe in it.
    engine::World world;
    engine::LogCapture log;
    Probe* probe = nullptr;
};

TEST_F(LevelScriptVocabulary, ArmPutsTheItemInPlayAndDisarmTakesItOut) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.tag);
        engine::GameObject* item = Item(k.kind);
        probe->kind = k.kind;
        probe->item = item;
        // One probe serves all three kinds, so its count starts again for each item.
        probe->handled = 0;
        auto* glow = item->GetComponent<GlowingMaterial_Setting_WW>();
        auto* collider = item->GetComponent<engine::BoxCollider>();

        ASSERT_TRUE(probe->Step_Arm());
        EXPECT_TRUE(Component(k.kind, item)->enabled());
        EXPECT_TRUE(collider->enabled());
        EXPECT_EQ(item->tag, k.tag);
        EXPECT_TRUE(glow->IsGlowing);
        // The step is a run-time listener: the item's use runs it, and clearing drops it.
        EventOf(k.kind, item).Invoke();
        EXPECT_EQ(probe->handled, 1);
        // The count is still 1 after the call: invoking the event does not use the listener up.
        EXPECT_EQ(EventOf(k.kind, item).RuntimeCount(), 1u);
        EXPECT_EQ(EventOf(k.kind, item).ConfiguredCount(), 0u);

        ASSERT_TRUE(probe->Step_Disarm());
        EXPECT_FALSE(Component(k.kind, item)->enabled());
        EXPECT_FALSE(collider->enabled());
        EXPECT_EQ(item->tag, "Untagged");
        EXPECT_FALSE(glow->IsGlowing);
        // A complete item must go through both steps without a single failure line.
        EXPECT_EQ(StoryLines(log), std::vector<std::string>{});
    }
}

TEST_F(LevelScriptVocabulary, MissingPieceLogsOneLineNamingTheStepAndStopsIt) {
    // The glow flag has no effect in the first row, because no item is built there.
    const struct {
        const char* what;
        bool hasItem;
        bool hasGlow;
        const char* named;
    } cases[] = {
        {"no item", false, true, "the item to arm"},
        {"no glow", true, false, "GlowingMaterial_Setting_WW on 'Toaster'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Kind& k : kKinds) {
            SCOPED_TRACE(k.tag);
            // Cleared for each kind, so the count of one below belongs to this step alone.
            log.Clear();
            engine::GameObject* item = c.hasItem ? Item(k.kind, c.hasGlow) : nullptr;
            probe->kind = k.kind;
            probe->item = item;
            EXPECT_FALSE(probe->Step_Arm());
            const std::vector<std::string> lines = StoryLines(log);
            // Must stop the test on a wrong count, because the lines below read the first element.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find("Level9.Step_Arm"), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
            // The listener comes last: a step that stopped is never called.
            if (item) {
                EXPECT_EQ(EventOf(k.kind, item).RuntimeCount(), 0u);
            }
        }
    }
}

// The real breakfast script with a hub that lacks one piece a step needs: one line naming the
// step, and the objective the step would write after it is never written.
TEST(LevelScriptMissingReference, TheStepStopsBeforeItsNextObjective) {
    // Outlives the world of each case, so one capture serves all four and has to be cleared before
    // the step under test.
    engine::LogCapture log(engine::LogCapture::Quiet);
    const struct {
        const char* step;
        const char* lacking;  // in the line
    } cases[] = {
        {"Start", "the checkpoint"},
        {"Step_01_Kitchen_Reached", "the hub's pick"},
        {"Step_02_Bread_Picked", "the item to arm"},
        {"Step_04_Countdown_Ended", "an object to switch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // A new world for each case keeps the hub and level of one case out of the next.
        engine::World world;
        auto* hub =
            engine::GameObject::Create("ReferenceManager")->AddComponent<referenceManager>();
        hub->thirdPerson = engine::GameObject::Create("ThirdPerson");
        hub->thirdPersonCam = engine::GameObject::Create("ThirdPersonCam");
        hub->instructionsPanel = engine::GameObject::Create("InstructionsPanel");
        hub->dialogueText = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
        // A marker that no objective uses: if it is still there at the end, the step wrote
        // nothing.
        hub->dialogueText->text = "before";
        hub->bedRoomDoor = engine::GameObject::Create("BedRoomDoor");
        hub->bedRoomDoor->AddComponent<GlowingMaterial_Setting_WW>();
        auto* level = engine::GameObject::Create("Level1")->AddComponent<level2_Toast>();
        level->initPos = engine::GameObject::Create("initPos")->transform();
        const bool atStart = std::string(c.step) == "Start";
        // The Start case leaves the checkpoint unset, and that is the piece it must report. The
        // other cases need a Start that went through, which the objective text below confirms.
        if (!atStart) {
            // The level got going; the step under test is the first to lack something.
            level->checkPoint = engine::GameObject::Create("checkPoint");
            level->checkPoint->AddComponent<checkPointScript>();
            level->Start();
            ASSERT_EQ(hub->dialogueText->text,
                      "Go to the kitchen and prepare breakfast for yourself.");
            // Start has just written its objective, so the marker goes back in before the step
            // under test.
            hub->dialogueText->text = "before";
        }
        log.Clear();

        // Start is called directly and the other steps by name. CallMethod must return true even
        // though the step stops early, so its result does not tell whether the step finished.
        if (atStart)
            level->Start();
        else
            ASSERT_TRUE(level->CallMethod(c.step));
        const std::vector<std::string> lines = StoryLines(log);
        ASSERT_EQ(lines.size(), 1u);
        // The line must join object and step, for example "Level1.Step_02_Bread_Picked".
        EXPECT_NE(lines[0].find(std::string("Level1.") + c.step), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.lacking), std::string::npos) << lines[0];
        EXPECT_EQ(hub->dialogueText->text, "before");
    }
}

}  // namespace
}  // namespace game
