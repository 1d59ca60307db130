/*
 * Feeds colliders with different tags straight into the trigger callbacks and checks which objects
 * end up active. A watched tag shows the listed objects on stay, hides them on exit and hides the
 * guest either way, while other tags change nothing. The tests call the callbacks themselves, so
 * no physics step has to find the contact.
 */
#include "game/core/environmentHandler.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/physics/BoxCollider.h"

using namespace engine;
using namespace game;

namespace {

enum class Contact { Stay, Exit };

TEST(environmentHandler, WatchedBodiesShowTheAreaAndHideTheGuest) {
    const struct {
        const char* tag;
        Contact contact;
        bool area;   // handlingObjects afterwards (they start on half the time, see below)
        bool guest;  // halfGuest afterwards (it starts on)
        // Opposite to the expected result in the watched rows, so a handler that did nothing would
        // fail them; equal to it in the unwatched rows.
        bool areaBefore;
    } cases[] = {
        {"Player", Contact::Stay, true, false, false},
        {"MainCam", Contact::Stay, true, false, false},
        {"Cam", Contact::Stay, true, false, false},
        {"Untagged", Contact::Stay, false, true, false},
        {"Player", Contact::Exit, false, false, true},
        {"Cam", Contact::Exit, false, false, true},
        {"car", Contact::Exit, true, true, true},
    };
    for (const auto& c : cases) {
        // A new world per row keeps the objects of one case out of the next.
        World world;
        auto* handler = GameObject::Create("Volume")->AddComponent<environmentHandler>();
        GameObject* room = GameObject::Create("Room");
        room->SetActive(c.areaBefore);
        handler->handlingObjects = {room};
        handler->halfGuest = GameObject::Create("Guest");
        GameObject* body = GameObject::Create("Body");
        body->tag = c.tag;
        auto& collider = *body->AddComponent<BoxCollider>();
        if (c.contact == Contact::Stay)
            handler->OnTriggerStay(collider);
        else
            handler->OnTriggerExit(collider);
        EXPECT_EQ(room->activeSelf(), c.area) << c.tag;
        EXPECT_EQ(handler->halfGuest->activeSelf(), c.guest) << c.tag;
    }
}

TEST(environmentHandler, WorksWithoutAGuest) {
    World world;
    auto* handler = GameObject::Create("Volume")->AddComponent<environmentHandler>();
    GameObject* room = GameObject::Create("Room");
    handler->handlingObjects = {room};
    GameObject* body = GameObject::Create("Body");
    body->tag = "Player";
    auto& collider = *body->AddComponent<BoxCollider>();
    // halfGuest is left unset here. Exit comes first because the room starts active, so both calls
    // have a visible change to make.
    handler->OnTriggerExit(collider);
    EXPECT_FALSE(room->activeSelf());
    handler->OnTriggerStay(collider);
    EXPECT_TRUE(room->activeSelf());
}

}  // namespace
