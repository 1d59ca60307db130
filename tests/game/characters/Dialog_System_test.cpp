/*
 * Steps through scripted conversations line by line and checks the animation handlers of the
 * player, the partner and the companion by the state names their animators report. Conversation
 * wires a receptionist and a player to one manager; its tests then call Next_Line_In_Dialog and
 * compare the returned line, the events raised and both animators. The handler tests build their
 * own world and feed it through StaticVariables_Cooking. Those values are static and outlive a
 * test, so each test that sets them puts them back to zero at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/characters/Companion_Anim_Handler.h"
#include "game/characters/Dialog_Partner_Anim_Handler.h"
#include "game/characters/Dialog_System_Manager.h"
#include "game/characters/Player_Animation_Handler.h"
#include "game/core/StaticVariables_Cooking.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Gives the object an animator whose states have no clips, since only the state names matter here.
// "Start" is added first and is what an animator reports until something else is played, so a test
// can tell an untouched animator from one that was told to play "Idle". The float parameter is
// added only when a name is passed.
engine::Animator* AnimatorWith(engine::GameObject* go, const std::vector<std::string>& states,
                               const char* floatParameter = nullptr) {
    auto controller = std::make_shared<engine::AnimatorController>(go->name);
    controller->AddState("Start", nullptr);
    for (const auto& s : states)
        controller->AddState(s, nullptr);
    if (floatParameter)
        controller->AddFloat(floatParameter);
    auto* animator = go->AddComponent<engine::Animator>();
    animator->controller = controller;
    return animator;
}

const std::vector<std::string> kPartnerStates{"Idle", "Walking", "File_Interacting",
                                              "Communicating", "WriteSitting"};
const std::vector<std::string> kPlayerStates{"Locomotion", "Communicating", "Idle", "Sitting_Down"};

// A receptionist and the player, as a scene sets them up.
struct Conversation {
    engine::World world;
    Dialog_System_Manager* manager = nullptr;
    engine::Animator* partner = nullptr;
    engine::Animator* player = nullptr;
    std::vector<std::string> heard;  // events, in the order raised

    explicit Conversation(int exchanges) {
        world.BeginConstruction();
        engine::GameObject* lady = engine::GameObject::Create("Receptionist");
        partner = AnimatorWith(lady, kPartnerStates);
        // The handler sits on the same object as the manager and is not assigned to Level_Dialogs.
        // The manager has to find it by itself when it starts.
        auto* anim = lady->AddComponent<Dialog_Partner_Anim_Handler>();
        anim->Partner_Animator = partner;
        manager = lady->AddComponent<Dialog_System_Manager>();
        engine::GameObject* mother = engine::GameObject::Create("Mother");
        player = AnimatorWith(mother, kPlayerStates);
        auto* playerAnim = mother->AddComponent<Player_Animation_Handler>();
        playerAnim->Player_Animator = player;
        playerAnim->is_Init_Depends_On_level = true;
        // Same leaves the animator alone at start, so the player is still in "Start" when the
        // partner speaks first. The first row of the table below depends on this.
        playerAnim->Animation_State = Player_Animations_Enum::Same;
        // A reference, not a copy: everything set through it must land in the manager's own
        // dialog.
        Dialog_System_Class& d = manager->Level_Dialogs;
        d._Player_Animation_Handler = playerAnim;
        d.Player_Dialog_End_Anim = Player_Animations_Enum::Idle;
        d.Partner_End_Anim = Partner_Animations::WriteSitting;
        for (int i = 0; i < exchanges; ++i) {
            Single_Dialog e;
            e.Other_Dialog = "partner " + std::to_string(i);
            e.Partner_Anim = Partner_Animations::Communicating;
            e.OtherDelay = 0.5f;
            // Only the partner's flag is set and the player's keeps its default, so the two kinds
            // of line can be told apart by SkipNext as well as by text and delay.
            e.Partner_SkipNext = true;
            e.Player_Dialog = "player " + std::to_string(i);
            e.Player_Anim = Player_Animations_Enum::Communicating;
            e.PlayerDelay = 1.5f;
            d._Single_Dialog.push_back(std::move(e));
        }
        // The listeners are attached to the stored entries once the vector has stopped growing, so
        // no later push_back can move an entry during the wiring. The index is captured by value
        // and names the exchange in the record.
        for (int i = 0; i < exchanges; ++i) {
            Single_Dialog& e = d._Single_Dialog[i];
            e.Partner_Action_Event.AddListener(
                [this, i] { heard.push_back("partner event " + std::to_string(i)); });
            e.Player_Action_Event.AddListener(
                [this, i] { heard.push_back("player event " + std::to_string(i)); });
        }
        d.Dialog_Completed_Action_Event.AddListener([this] { heard.push_back("done"); });
        world.EndConstruction();
        // One frame lets the components start, which is when the manager looks up the partner's
        // handler. Asking for a line before that would find it unset.
        world.RunFrames(1, kFrame);
    }
};

TEST(Dialog_System, HandsOutPartnerThenPlayerLinesThenTheEndOverAndOver) {
    Conversation c(2);
    Dialog_System_Class& d = c.manager->Level_Dialogs;
    ASSERT_NE(d._Dialog_Partner_Anim_Handler, nullptr);  // found on the partner at start
    struct Expect {
        const char* text;
        float delay;
        bool skip;
        const char* partnerState;
        const char* playerState;
        const char* event;
    };
    // Two exchanges give four lines, partner before player each time, and then the end. Only the
    // speaker's animation changes, so the player is still in "Start" during the first row and
    // stays in "Communicating" while the partner says the second line. The end row appears twice
    // because a further call must give the same closing line and raise the completion event again.
    const Expect lines[] = {
        {"partner 0", 0.5f, true, "Communicating", "Start", "partner event 0"},
        {"player 0", 1.5f, false, "Communicating", "Communicating", "player event 0"},
        {"partner 1", 0.5f, true, "Communicating", "Communicating", "partner event 1"},
        {"player 1", 1.5f, false, "Communicating", "Communicating", "player event 1"},
        {"End_Dialog", 0.0f, false, "WriteSitting", "Idle", "done"},
        {"End_Dialog", 0.0f, false, "WriteSitting", "Idle", "done"},
    };
    for (const Expect& e : lines) {
        SCOPED_TRACE(e.text);
        // Cleared before each call, so the comparison below covers the events of this line alone
        // and would also catch one raised twice.
        c.heard.clear();
        const This_Dialog_Data line = d.Next_Line_In_Dialog();
        EXPECT_EQ(line.Talking, e.text);
        EXPECT_FLOAT_EQ(line.Delay, e.delay);
        EXPECT_EQ(line.SkipNext, e.skip);
        // The line's events have run by the time the caller gets the line to type.
        EXPECT_EQ(c.heard, std::vector<std::string>{e.event});
        EXPECT_EQ(c.partner->GetCurrentStateName(), e.partnerState);
        EXPECT_EQ(c.player->GetCurrentStateName(), e.playerState);
    }
    EXPECT_TRUE(d.Is_Dialog_Complete);
    // The index stops at the number of exchanges, even though the end was asked for twice.
    EXPECT_EQ(d.Current_Dialog_Index, 2);
}

TEST(Dialog_System, AConversationWithoutExchangesEndsAtOnceInTheClosingStates) {
    // With no exchanges the very first call must take the closing path, without reading an entry
    // from the empty list.
    Conversation c(0);
    const This_Dialog_Data line = c.manager->Level_Dialogs.Next_Line_In_Dialog();
    EXPECT_EQ(line.Talking, "End_Dialog");
    EXPECT_TRUE(c.manager->Level_Dialogs.Is_Dialog_Complete);
    EXPECT_EQ(c.heard, std::vector<std::string>{"done"});
    EXPECT_EQ(c.partner->GetCurrentStateName(), "WriteSitting");
    EXPECT_EQ(c.player->GetCurrentStateName(), "Idle");
}

TEST(Player_Animation_Handler, StartsInTheLevelsStateKeepsSameAndChangesAfterItsDelay) {
    engine::World world;
    StaticVariables_Cooking::MainCase_ID = 1;
    StaticVariables_Cooking::Level_ID = 2;
    world.BeginConstruction();
    engine::GameObject* mother = engine::GameObject::Create("Mother");
    mother->SetActive(false);
    engine::Animator* animator = AnimatorWith(mother, kPlayerStates);
    auto* h = mother->AddComponent<Player_Animation_Handler>();
    h->Player_Animator = animator;
    // The outer list is indexed by MainCase_ID and the inner one by Level_ID, both from zero. Case
    // 1, level 2 is the third entry of the second list. It is the only one that is not Idle, so a
    // wrong index would show in the state.
    h->Level_Strat_Anim = {
        {{Player_Animations_Enum::Idle}},
        {{Player_Animations_Enum::Idle, Player_Animations_Enum::Idle,
          Player_Animations_Enum::Sitting_Down}},
    };
    world.EndConstruction();
    // The object is switched on only after the ids, the animator and the table are in place,
    // because the starting state is chosen from them.
    mother->SetActive(true);
    world.RunFrames(1, kFrame);
    EXPECT_EQ(h->Anim_Bool_Id.size(), 15u);
    EXPECT_EQ(h->Animation_State, Player_Animations_Enum::Sitting_Down);
    EXPECT_EQ(animator->GetCurrentStateName(), "Sitting_Down");

    // Same is recorded as the current state, but the animator goes on with what it was playing.
    h->Update_Anim_State(Player_Animations_Enum::Same);
    EXPECT_EQ(h->Animation_State, Player_Animations_Enum::Same);
    EXPECT_EQ(animator->GetCurrentStateName(), "Sitting_Down");
    h->Update_Anim_State(99);  // beyond the names: nothing plays
    EXPECT_EQ(animator->GetCurrentStateName(), "Sitting_Down");

    h->Set_Time(1.0f);
    h->Update_Anim_State_Delay(static_cast<int>(Player_Animations_Enum::Communicating));
    // 55 frames are about 0.92 s, just short of the one second delay. The 10 frames that follow
    // bring it to about 1.08 s, just past it.
    world.RunFrames(55, kFrame);
    EXPECT_EQ(animator->GetCurrentStateName(), "Sitting_Down");
    world.RunFrames(10, kFrame);
    EXPECT_EQ(animator->GetCurrentStateName(), "Communicating");
    EXPECT_EQ(h->t, 0.0f);
    StaticVariables_Cooking::MainCase_ID = 0;
    StaticVariables_Cooking::Level_ID = 0;
}

TEST(Companion_Anim_Handler, WalksWithThePlayersStickOnlyWhileIdle) {
    engine::World world;
    world.BeginConstruction();
    engine::GameObject* girl = engine::GameObject::Create("Companion");
    engine::Animator* animator =
        AnimatorWith(girl, {"Idle", "Walking", "File_Interaction"}, "InputVertical");
    auto* h = girl->AddComponent<Companion_Anim_Handler>();
    h->Companion_Animator = animator;
    world.EndConstruction();
    // The stick's length is the root of 0.36 + 0.64, which is 1. The expected value therefore
    // tells the length apart from either axis alone.
    StaticVariables_Cooking::Joy_Stick_Input = {0.6f, 0.8f};
    world.RunFrames(1, kFrame);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("InputVertical"), 1.0f);
    // The stick is still held over while the state changes, so the drop to zero comes from leaving
    // Idle and not from letting go.
    h->Update_Anim_State(Companion_Animations::File_Interaction);
    world.RunFrames(1, kFrame);
    EXPECT_EQ(animator->GetCurrentStateName(), "File_Interaction");
    EXPECT_FLOAT_EQ(animator->GetFloat("InputVertical"), 0.0f);
    StaticVariables_Cooking::Joy_Stick_Input = {0.0f, 0.0f};
}

}  // namespace
}  // namespace game
