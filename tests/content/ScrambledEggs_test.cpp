/*
 * Plays the scrambled-eggs level from start to delivery by pressing whatever the game offers, and
 * checks how the recipe waits while another level runs. Load starts the scene and collects the
 * hub, the delivery window, the success panel and the recipe's root. Play then repeats one cycle
 * per frame: run the world, ask Offered what can be used, and hand it to Press. The names pressed
 * and the objective texts seen are gathered on the way and compared with the expected sequences.
 */
#include "content/recipes/ScrambledEggs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "content/scenes/Scenes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GamePlayManager.h"
#include "game/interaction/Custom_Animator.h"
#include "game/interaction/Delivery_Receiver.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"
#include "game/interaction/Items_Behaviour.h"
#include "game/interaction/Openable_Behavioue.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"
#include "game/interaction/Receive_item_Behaviour.h"
#include "game/recipes/AnimmationEventHandler.h"
#include "game/recipes/Recipe_Manager.h"
#include "game/ui/Objective_FewSec.h"
#include "game/ui/UI_Handler.h"
#include "tests/shared/ScrambledEggs.h"

namespace {

using content::testing::SceneTest;

constexpr int kEggsLevel = 14;

// The gameplay scene at a level: at the scrambled-eggs level the bootstrap starts the recipe,
// at any other its root stays off.
class ScrambledEggs : public SceneTest {
protected:
    // These four are filled by Load and point into the loaded scene. They stay null when something
    // is not found, so a test asserts the ones it needs before using them.
    game::GameManager* hub = nullptr;
    game::Delivery_Receiver* window = nullptr;
    engine::GameObject* successPanel = nullptr;
    engine::GameObject* root = nullptr;

    void Load(int level) {
        engine::PlayerPrefs::SetInt("currentLevel", level);
        engine::PlayerPrefs::SetInt("unlockedMax", level);
        world.LoadSceneImmediately(content::kGameplayScene);
        hub = game::GameManager::Instance();
        window = hub ? hub->_Delivery_Receiver : nullptr;
        if (auto* flow = game::GamePlayManager::Instance())
            successPanel = flow->_SuccessDialouge;
        // The root is taken from the recipe manager's list, so it is found even while it is
        // switched off.
        if (hub && hub->_Recipe_Manager)
            for (const game::Recipe_Holder& h : hub->_Recipe_Manager->All_Recipies)
                if (h.Recipe_Type == game::Recipe::Scrambled_Egg)
                    root = h.Recipe_Obj;
    }

    // What the player is meant to use now: with the hand full, the one receiver the look ray
    // can meet; with it empty, the one glowing object it can meet.
    engine::GameObject* Offered() {
        // Gathers all candidates instead of stopping at the first, so that two offers at once show
        // up as a failure. Null is normal: it means that nothing can be used in this frame, for
        // example during an animation.
        std::vector<engine::GameObject*> offers;
        if (hub->Item_In_Hand) {
            for (auto* spot : engine::FindObjectsOfType<game::Receive_item_Behaviour>())
                if (Aimable(spot->gameObject))
                    offers.push_back(spot->gameObject);
        } else {
            for (auto* glow : engine::FindObjectsOfType<game::GlowingMaterial_Setting_Cooking>())
                if (Aimable(glow->gameObject) && Glows(*glow))
                    offers.push_back(glow->gameObject);
        }
        EXPECT_LE(offers.size(), 1u) << "more than one thing to use at once";
        return offers.empty() ? nullptr : offers.front();
    }

    // Decides by state alone: a collider that is enabled on an object active in its hierarchy.
    // Distance and line of sight are not considered, so the player need not be moved about.
    static bool Aimable(const engine::GameObject* go) {
        const auto* collider = go->GetComponent<engine::Collider>();
        return collider && collider->enabled() && go->activeInHierarchy();
    }

    // One renderer with the glow material is enough; empty entries in the list are skipped.
    static bool Glows(const game::GlowingMaterial_Setting_Cooking& glow) {
        for (const engine::MeshRenderer* r : glow.all_Renders)
            if (r && r->HasMaterialNamed(game::GlowingMaterial_Setting_Cooking::Glow_Material_Name))
                return true;
        return false;
    }

    // The HUD button the look ray would offer for `go`, pressed with the ray resting on it.
    void Press(engine::GameObject* go) {
        // Set by hand in place of a ray cast, and before the calls below, which act on the hub's
        // current target.
        hub->Current_Hit_Item = go;
        // The tag is tested before the hand, so an openable object is operated whether or not
        // something is being held. Its two components are put on the hub first, ready for the call
        // that follows.
        if (go->CompareTag("Open_Able")) {
            hub->_Openable_Behavioue = go->GetComponent<game::Openable_Behavioue>();
            hub->_Custom_Animator = go->GetComponent<game::Custom_Animator>();
            hub->Unlocking_Door(nullptr);
        } else if (hub->Item_In_Hand) {
            hub->Drop_Item();
        } else {
            hub->Pick_Object();
        }
    }

    // Plays the level as fast as a player could: every frame, whatever is on offer is used.
    // Returns the simulated seconds until the success dialogue showed (or the limit).
    double Play(double limitSeconds) {
        // Counts simulated time, a sixtieth of a second per frame, so the limit does not depend on
        // how fast the machine runs.
        double seconds = 0.0;
        while (!successPanel->activeSelf() && seconds < limitSeconds) {
            world.RunFrames(1);
            seconds += 1.0 / 60.0;
            // The objective is noted after the frame and again after the press, because either can
            // change the text and a later change would overwrite it.
            Note(hub->_UI_Handler->_Objective_FewSec->lastObj_text, objectives);
            if (engine::GameObject* next = Offered()) {
                used.push_back(next->name);
                Press(next);
                Note(hub->_UI_Handler->_Objective_FewSec->lastObj_text, objectives);
            }
        }
        return seconds;
    }

    // Drops empty texts and immediate repeats only. The same text seen for many frames gives one
    // entry, but one that returns after another is recorded again.
    static void Note(const std::string& text, std::vector<std::string>& into) {
        if (!text.empty() && (into.empty() || into.back() != text))
            into.push_back(text);
    }

    std::vector<std::string> used;
    std::vector<std::string> objectives;
};

TEST_F(ScrambledEggs, PlaysThroughThePlayersPressesToTheDeliveryAndUnlocksTheNextLevel) {
    Load(kEggsLevel);
    ASSERT_TRUE(hub && window && successPanel && root);
    EXPECT_TRUE(root->activeInHierarchy());
    engine::Transform* plate = root->transform()->Find("Egg_Plate");
    ASSERT_NE(plate, nullptr);
    // The limit is in simulated seconds; a recipe that gets stuck ends here and fails on the
    // success panel below.
    const double seconds = Play(120.0);

    EXPECT_TRUE(successPanel->activeSelf()) << "still waiting after " << seconds << " s";
    // Twelve pairs of an item and the place that receives it, plus Stove_Button, which is pressed
    // with an empty hand and has no receiver. Egg_Plate comes twice: first to be filled, and at
    // the end to be carried to the delivery window.
    EXPECT_EQ(used, (std::vector<std::string>{
                        "Frying_Pan",
                        "Dummy_FryingPan_Place_Pos",
                        "Stove_Button",
                        "Butter",
                        "Dummy_Butter_Place_Effect",
                        "Egg_1",
                        "Dummy_Egg_Breaking_Effect",
                        "Egg_2",
                        "Dummy_Egg_Breaking_Effect",
                        "Egg_3",
                        "Dummy_Egg_Breaking_Effect",
                        "Spoon",
                        "Dummy_Spoon_Stirring_Effect",
                        "Bowl",
                        "Dummy_Egg_Pan_Adding_Effect",
                        "Big_Spoon",
                        "Dummy_BigSpoon_Stirring_Effect",
                        "Egg_Plate",
                        "Dummy_Plate_Receiver",
                        "Salt",
                        "Dummy_Salt_Pouring_Effect",
                        "Pepper",
                        "Dummy_Pepper_Pouring_Effect",
                        "Egg_Plate",
                        window->Delivery_Main_Object->name,
                    }));
    EXPECT_EQ(objectives, test_shared::kScrambledEggsObjectives);
    // The plate has to hang under the window's carrier, so that it moves along with it.
    EXPECT_EQ(plate->parent(), window->Delivery_Taker_Obj);
    // On the tray: the carrier starts sliding out while the plate's last flight ends.
    EXPECT_LT(glm::distance(plate->position(), window->Delivery_Taker_Obj->position()), 0.05f);
    // Finishing index 14 unlocks index 15.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("unlockedMax", 0), kEggsLevel + 1);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Records the required references left unset.
class Unset final : public engine::ReferenceVisitor {
public:
    // Each entry reads "object.field". The caller sets where to the object's name before each
    // visit, as the visitor itself is told only the field.
    std::vector<std::string> fields;
    std::string where;
    void Visit(std::string_view field, bool isSet, bool optional) override {
        if (!isSet && !optional)
            fields.push_back(where + "." + std::string(field));
    }
};

TEST_F(ScrambledEggs, WaitsSwitchedOffWithNothingToAimAtAndEveryReferenceSet) {
    Load(0);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->activeSelf());

    Unset unset;
    // Passing true includes inactive objects. The root is switched off here, so without it the
    // search could come back empty and the check would pass having looked at nothing.
    for (engine::Component* c : root->GetComponentsInChildren<engine::Component>(true)) {
        unset.where = c->gameObject->name;
        c->VisitReferences(unset);
    }
    EXPECT_EQ(unset.fields, std::vector<std::string>{});

    const auto items = root->GetComponentsInChildren<game::Items_Behaviour>(true);
    // Eleven items for twelve pick-ups in the full play, since the plate is picked up twice.
    EXPECT_EQ(items.size(), 11u);
    for (const game::Items_Behaviour* item : items) {
        const engine::GameObject* go = item->gameObject;
        EXPECT_EQ(go->tag, "Pick_Able") << go->name;
        EXPECT_EQ(go->layer, game::GameManager::PickAble_Layer_index) << go->name;
        ASSERT_NE(go->GetComponent<engine::Collider>(), nullptr) << go->name;
        // Items wait with their collider present but disabled, which is enough to make Aimable
        // refuse them.
        EXPECT_FALSE(go->GetComponent<engine::Collider>()->enabled()) << go->name;
        const auto* flight = go->GetComponent<game::Pick_Drop_CustomAnimator>();
        ASSERT_NE(flight, nullptr) << go->name;
        // Accepts flights of about 0.4 to 0.6 s.
        EXPECT_NEAR(flight->_Animation_Handler.Time_To_Complete, 0.5f, 0.1f) << go->name;
        EXPECT_FALSE(go->GetComponent<game::GlowingMaterial_Setting_Cooking>()->all_Renders.empty())
            << go->name;
    }

    const auto spots = root->GetComponentsInChildren<game::Receive_item_Behaviour>(true);
    // Nine places for twelve deliveries: the three eggs share one, and the delivery window lies
    // outside this root.
    EXPECT_EQ(spots.size(), 9u);
    for (const game::Receive_item_Behaviour* spot : spots) {
        const engine::GameObject* go = spot->gameObject;
        // Unlike the items, the receivers wait as inactive objects, with their collider already in
        // place.
        EXPECT_FALSE(go->activeSelf()) << go->name;
        EXPECT_EQ(go->tag, "Receive_Able") << go->name;
        EXPECT_NE(go->GetComponent<engine::Collider>(), nullptr) << go->name;
        bool seeThrough = false;
        // One material with an alpha below 1 anywhere under the receiver is enough to count as its
        // ghost.
        for (const auto* r : go->GetComponentsInChildren<engine::MeshRenderer>(true))
            seeThrough = seeThrough || r->sharedMaterial()->color().a < 1.0f;
        EXPECT_TRUE(seeThrough) << go->name << " shows no ghost";
    }

    // Every mark of an action copy raises a bound entry of its relay.
    const auto relays = root->GetComponentsInChildren<game::AnimmationEventHandler>(true);
    EXPECT_EQ(relays.size(), 7u);
    for (const game::AnimmationEventHandler* relay : relays) {
        const engine::GameObject* go = relay->gameObject;
        EXPECT_FALSE(go->activeSelf()) << go->name;
        const auto* player = go->GetComponent<engine::Animation>();
        ASSERT_TRUE(player && player->clip) << go->name;
        EXPECT_GE(player->clip->length(), 1.5f) << go->name;
        EXPECT_LE(player->clip->length(), 3.0f) << go->name;
        // Counts the marks that call the relay and compares them with its number of entries. Three
        // marks against two entries would fail, and so would an entry left without a mark; marks
        // for other functions are ignored.
        size_t marks = 0;
        for (const engine::AnimationEvent& mark : player->clip->events())
            marks += mark.functionName == "Call_Animation_Event" ? 1 : 0;
        EXPECT_EQ(marks, relay->My_events.size()) << go->name;
        for (const engine::EventList& entry : relay->My_events)
            EXPECT_GE(entry.ConfiguredCount(), 1u) << go->name;
    }
}

TEST_F(ScrambledEggs, DeliveryWindowLeavesThePlateAloneWhileAnotherLevelPlays) {
    Load(0);
    ASSERT_TRUE(window && root);
    auto* opening = window->Delivery_Main_Object->GetComponent<game::Receive_item_Behaviour>();
    ASSERT_NE(opening, nullptr);
    engine::Transform* plate = root->transform()->Find("Egg_Plate");
    ASSERT_NE(plate, nullptr);

    // Raises the window's own event directly, as a delivery would, while the recipe belongs to a
    // level that is not being played.
    opening->Item_Action_Event.Invoke();
    world.RunFrames(2);

    // The plate must still hang under the recipe's root and not under the window's carrier.
    EXPECT_EQ(plate->parent(), root->transform());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
