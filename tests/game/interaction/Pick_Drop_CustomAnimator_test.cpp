/*
 * Checks the scripted flight of an item into a hand slot and back down, together with the sound
 * and the event that follow each landing. Kitchen builds the pan, the slot and the sound player,
 * and Ears writes each one-shot into the same record as the event listeners, so one list proves
 * the order of both. Tests reparent the pan first, then start the flight and step frames until it
 * lands. Entry counters move on from flight to flight, so the order of picks and drops within a
 * test matters.
 */
#include "game/interaction/Pick_Drop_CustomAnimator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace game {
namespace {

// With a 0.25 s leg, progress moves by exactly 0.25 a frame: a pick takes 4 frames, a drop 5
// (it ends one step below zero).
constexpr double kFrame = 1.0 / 16.0;

// A pan on the counter at (1, 0, 0), turned 30 degrees, and the hand slot above it.
// Hears the item sound player's one-shots in order with the events (clip names are values).
struct Ears final : engine::AudioBackend {
    // Borrowed from Kitchen, which sets it before handing this backend to the audio system; a
    // one-shot heard earlier would go through a null pointer.
    std::vector<std::string>* record = nullptr;
    void Submit(const engine::AudioEvent& e, const engine::AudioSource*,
                const engine::AudioClip* clip) override {
        // Other kinds of audio event are ignored, and a one-shot without a clip has no name to
        // record.
        if (e.kind == engine::AudioEventKind::OneShot && clip)
            record->push_back("sound " + clip->name);
    }
};

engine::AudioClipPtr Clip(const char* name) {
    return engine::AudioClip::Create(name, 441, 1, 44100);
}

struct Kitchen {
    Ears ears;  // outlives the world, which stops its sources as it goes
    engine::World world;
    engine::Transform* slot = nullptr;
    Pick_Drop_CustomAnimator* pan = nullptr;
    std::vector<std::string> record;

    explicit Kitchen(int pickEntries = 0, int dropEntries = 0) {
        ears.record = &record;
        world.Service<engine::AudioSystem>().SetBackend(&ears);
        world.BeginConstruction();
        auto* sounds =
            engine::GameObject::Create("Item_Sounds")->AddComponent<Item_Sound_Behaviour>();
        sounds->_Source = sounds->gameObject->AddComponent<engine::AudioSource>();
        sounds->_Source->playOnAwake = false;
        sounds->All_Sounds = {{All_Intrection_Sounds::Metal_Pick, Clip("3")},
                              {All_Intrection_Sounds::Metal_Drop, Clip("4")}};
        slot = engine::GameObject::Create("Hand_Slot")->transform();
        slot->SetPosition({0, 2, 0});
        pan = engine::GameObject::Create("Pan")->AddComponent<Pick_Drop_CustomAnimator>();
        pan->transform->SetPosition({1, 0, 0});
        pan->transform->SetEulerAngles({0, 30, 0});
        pan->_Animation_Handler.Time_To_Complete = 0.25f;
        // The arc is 0 at both ends and 1 in the middle, so it lifts the path halfway without
        // shifting where the flight starts or lands.
        pan->_Pick_Anim_Curve = engine::AnimationCurve{{0, 0}, {0.5f, 1}, {1, 0}};
        pan->Pick_Sound = All_Intrection_Sounds::Metal_Pick;
        pan->Drop_Sound = All_Intrection_Sounds::Metal_Drop;
        for (int k = 0; k < pickEntries; ++k) {
            // Each entry is an event of its own whose listener writes its index. The index is
            // captured by value because the loop variable is gone by the time the event is raised.
            pan->Picked_Event.emplace_back();
            pan->Picked_Event.back().AddConfigured(
                [this, k] { record.push_back("pick " + std::to_string(k)); });
        }
        for (int k = 0; k < dropEntries; ++k) {
            pan->Drop_Event.emplace_back();
            pan->Drop_Event.back().AddConfigured(
                [this, k] { record.push_back("drop " + std::to_string(k)); });
        }
        world.EndConstruction();
    }
    void Frames(int n) { world.RunFrames(n, kFrame); }
    // What the hub does: parent to the slot, then fly.
    void Pick() {
        // The world pose is kept across the change of parent, so the flight starts from where the
        // pan stands and not from a jump.
        pan->transform->SetParent(slot, true);
        pan->Pick_item_Anim();
        Frames(4);
    }
    void Drop() {
        pan->transform->SetParent(nullptr, true);
        pan->Drop_item_Anim();
        Frames(5);
    }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    // The check is on the distance between the points, so the tolerance covers all three axes
    // together.
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(Pick_Drop_CustomAnimator, CreationPoseIsRecordedInWorldSpace) {
    // Kitchen moves and turns the pan after adding the component, and the recorded pose is still
    // the moved one, so recording must not happen inside AddComponent.
    Kitchen k;
    ExpectNear(k.pan->Orignal_Pos, {1, 0, 0}, "position");
    EXPECT_NEAR(k.pan->Orignal_Rot.y, 30, 1e-3f);
    ExpectNear(k.pan->Orignal_Scale, {1, 1, 1}, "scale");
}

TEST(Pick_Drop_CustomAnimator, PickFliesIntoTheSlotOverTheHeightArc) {
    Kitchen k(1);
    k.pan->transform->SetParent(k.slot, true);  // local (1, -2, 0)
    k.pan->Pick_item_Anim();
    k.Frames(2);
    // Halfway: x halfway, y = -2 + (0 + arc 1 - -2) * 0.5 in the slot.
    ExpectNear(k.pan->transform->localPosition(), {0.5f, -0.5f, 0}, "halfway");
    // On the third of four frames the record is still empty: the sound, like the event, waits for
    // the landing. On the fourth both arrive, the sound first.
    k.Frames(1);
    EXPECT_TRUE(k.record.empty());
    k.Frames(1);
    ExpectNear(k.pan->transform->position(), {0, 2, 0}, "in the hand");
    EXPECT_NEAR(k.pan->transform->localEulerAngles().y, 0, 1e-3f);
    EXPECT_EQ(k.record, (std::vector<std::string>{"sound 3", "pick 0"}));
    EXPECT_TRUE(k.pan->_Animation_Handler.open);
    EXPECT_FALSE(k.pan->_Animation_Handler.Is_Enable);
    EXPECT_FALSE(k.pan->is_Open);
}

TEST(Pick_Drop_CustomAnimator, EachFlightRaisesTheNextEntryAndNothingPastTheEnd) {
    // Two pick entries and one drop entry face three picks and two drops. The last pick and the
    // last drop find no entry left, so they give only their sound and the counters stay at 2 and
    // 1, the sizes of the lists.
    Kitchen k(2, 1);
    k.Pick();
    k.Drop();
    k.Pick();
    k.Drop();
    k.Pick();
    EXPECT_EQ(k.record, (std::vector<std::string>{"sound 3", "pick 0", "sound 4", "drop 0",
                                                  "sound 3", "pick 1", "sound 4", "sound 3"}));
    EXPECT_EQ(k.pan->Picked_Event_Counter, 2);
    EXPECT_EQ(k.pan->Drop_Event_Counter, 1);
}

TEST(Pick_Drop_CustomAnimator, WithTheCounterOffTheSameEntryIsRaisedEveryTime) {
    Kitchen k(2);
    k.pan->Should_Use_Pick_Event_Counter = false;
    // The counter still selects the entry when it is not advancing, so both picks raise entry 1
    // and entry 0 is not reached.
    k.pan->Picked_Event_Counter = 1;
    k.Pick();
    k.Drop();
    k.Pick();
    EXPECT_EQ(k.record,
              (std::vector<std::string>{"sound 3", "pick 1", "sound 4", "sound 3", "pick 1"}));
    EXPECT_EQ(k.pan->Picked_Event_Counter, 1);
}

TEST(Pick_Drop_CustomAnimator, SkipCurrentEventSkipsOneDropAndKeepsItsEntry) {
    Kitchen k(0, 2);
    k.Pick();
    // The flag lasts for one drop: that landing plays its sound, raises nothing, leaves the
    // counter at 0 and clears the flag. The next drop therefore raises entry 0, which has not been
    // lost.
    k.pan->Skip_Current_Event = true;
    k.Drop();
    EXPECT_EQ(k.record, (std::vector<std::string>{"sound 3", "sound 4"}));
    EXPECT_EQ(k.pan->Drop_Event_Counter, 0);
    EXPECT_FALSE(k.pan->Skip_Current_Event);
    k.Pick();
    k.Drop();
    EXPECT_EQ(k.record.back(), "drop 0");
    EXPECT_EQ(k.pan->Drop_Event_Counter, 1);
}

TEST(Pick_Drop_CustomAnimator, DropsLandWhereTheyAreSent) {
    enum class Target { Home, Spot, Point };
    const struct {
        const char* name;
        Target target;
        glm::vec3 position;
        float yaw;
        glm::vec3 scale;
    } cases[] = {
        {"no target: where it was created", Target::Home, {1, 0, 0}, 30, {1, 1, 1}},
        {"a spot: its pose", Target::Spot, {3, 1, 3}, 90, {2, 2, 2}},
        {"a point: there, as created", Target::Point, {-2, 0, 5}, 30, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        // A new Kitchen for each case starts the drop counter at 0 again, so the single drop entry
        // is available every time.
        Kitchen k(0, 1);
        engine::Transform* spot = engine::GameObject::Create("Dummy_Stove")->transform();
        spot->SetPosition({3, 1, 3});
        spot->SetEulerAngles({0, 90, 0});
        // The spot differs from the creation pose in position, turn and size, so a landing that
        // copied only part of its pose would fail.
        spot->SetLocalScale({2, 2, 2});
        k.Pick();
        k.pan->transform->SetParent(nullptr, true);
        switch (c.target) {
            case Target::Home:
                k.pan->Drop_item_Anim();
                break;
            case Target::Spot:
                k.pan->Drop_item_Anim(spot);
                break;
            case Target::Point:
                // The vector type is spelled out to choose the overload that takes a point. Such a
                // drop has no pose to copy, so turn and size come from the creation pose.
                k.pan->Drop_item_Anim(glm::vec3(-2, 0, 5));
                break;
        }
        k.Frames(4);
        // The one entry is the sound of the pick. The drop needs a fifth frame, so neither its
        // sound nor its event may be there yet.
        EXPECT_EQ(k.record.size(), 1u) << c.name << ": still flying";
        k.Frames(1);
        ExpectNear(k.pan->transform->position(), c.position, c.name);
        EXPECT_NEAR(k.pan->transform->eulerAngles().y, c.yaw, 1e-3f) << c.name;
        ExpectNear(k.pan->transform->localScale(), c.scale, c.name);
        EXPECT_EQ(k.record.back(), "drop 0") << c.name;
    }
}

TEST(Pick_Drop_CustomAnimator, ADropHandedToAMovedCarrierOnTheWayStillLandsOnItsSpot) {
    Kitchen k(0, 1);
    engine::Transform* carrier = engine::GameObject::Create("Delivery_Taker")->transform();
    carrier->SetPosition({5, 1, -2});
    carrier->SetEulerAngles({0, 45, 0});
    // The carrier is moved, turned and scaled, so a target wrongly read as local to it would put
    // the dish in another place, at another angle or size.
    carrier->SetLocalScale({2, 2, 2});
    engine::Transform* spot = engine::GameObject::Create("Delivery_Spot")->transform();
    spot->SetPosition({4, 1, -1});
    k.Pick();
    k.pan->transform->SetParent(nullptr, true);
    k.pan->Drop_item_Anim(spot);
    // Two of the five frames have run, so the change of parent falls in the middle of the flight
    // and the last three run under the carrier.
    k.Frames(2);
    // The delivery window takes the dish while it is still flying.
    k.pan->transform->SetParent(carrier, true);
    k.Frames(3);
    ASSERT_EQ(k.record.back(), "drop 0");
    ExpectNear(k.pan->transform->position(), {4, 1, -1}, "on the spot");
    // The size is compared in world space: under a carrier scaled by 2 the dish needs a local
    // scale of 0.5 to keep its own size.
    ExpectNear(k.pan->transform->lossyScale(), {1, 1, 1}, "its own size");
    EXPECT_EQ(k.pan->transform->parent(), carrier);
    // From there it rides the carrier.
    carrier->SetPosition({5, 1, 3});
    // The carrier goes from z = -2 to 3, a shift of 5, so the dish goes from z = -1 to 4 with no
    // further flight.
    ExpectNear(k.pan->transform->position(), {4, 1, 4}, "moved with the carrier");
}

}  // namespace
}  // namespace game
