/*
 * Checks that a props volume switches its listed objects together, and that a body entering the
 * trigger applies the volume's own state only when it is tagged as the player.
 */
#include "game/core/OffDiningTableProps.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/physics/BoxCollider.h"

using namespace engine;
using namespace game;

namespace {

BoxCollider& Body(const char* tag) {
    GameObject* go = GameObject::Create("Body");
    go->tag = tag;
    return *go->AddComponent<BoxCollider>();
}

TEST(OffDiningTableProps, ChangeStateSwitchesEveryProp) {
    World world;
    auto* props = GameObject::Create("Volume")->AddComponent<OffDiningTableProps>();
    props->Objects = {GameObject::Create("Chair"), GameObject::Create("Plate")};
    // New objects start active, so false comes first; otherwise the first pass would succeed
    // without any switching.
    for (bool state : {false, true}) {
        props->ChangeState(state);
        for (GameObject* go : props->Objects)
            EXPECT_EQ(go->activeSelf(), state) << go->name;
    }
}

TEST(OffDiningTableProps, PlayerEnteringGivesThePropsTheVolumesState) {
    // In the last two rows the chair starts opposite to the volume's state, so a handler that
    // ignored the tag would change it and fail.
    const struct {
        const char* tag;
        bool openDiningEnvi;
        bool before;
        bool after;
    } cases[] = {
        {"Player", true, false, true},
        {"Player", false, true, false},
        {"MainCam", true, false, false},
        {"Untagged", false, true, true},
    };
    for (const auto& c : cases) {
        World world;
        auto* props = GameObject::Create("Volume")->AddComponent<OffDiningTableProps>();
        GameObject* chair = GameObject::Create("Chair");
        chair->SetActive(c.before);
        props->Objects = {chair};
        props->openDiningEnvi = c.openDiningEnvi;
        // The handler is called directly, so no physics step is needed.
        props->OnTriggerEnter(Body(c.tag));
        EXPECT_EQ(chair->activeSelf(), c.after) << c.tag << " " << c.openDiningEnvi;
    }
}

}  // namespace
