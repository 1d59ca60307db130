/*
 * Exercises the utensil list, whose entries pair an object with an on/off flag, against real
 * children of a parent object. The fixture builds the children and flattens the list into short
 * strings, so one expectation can compare bindings, flags and order. Populate rebuilds the list
 * from the children, Update_Objs only rebinds the entries already there, and two separate calls
 * push the stored flags onto the objects.
 */
#include "game/interaction/Utensils_Refrences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/interaction/All_Utensil.h"

namespace game {
namespace {

// A utensil parent with `count` children named "U0", "U1", ...
class UtensilsTest : public ::testing::Test {
protected:
    engine::LogCapture log{engine::LogCapture::Quiet};
    engine::World world;
    engine::GameObject* parent = engine::GameObject::Create("Utensils");
    Utensils_Refrences* refs = parent->AddComponent<Utensils_Refrences>();

    std::vector<engine::GameObject*> MakeChildren(int count) {
        std::vector<engine::GameObject*> made;
        for (int i = 0; i < count; ++i)
            made.push_back(
                engine::GameObject::Create("U" + std::to_string(i), parent->transform()));
        // The parent is set only here, so a test that skips this helper runs without one; the last
        // test depends on that.
        refs->_Parent = parent;
        return made;
    }
    // "name:state" per entry, "-" for an unbound one.
    std::vector<std::string> Entries() const {
        std::vector<std::string> out;
        for (const Single_Utensil& e : refs->_All_Utensils.All_Utensils)
            out.push_back((e.Utensil ? e.Utensil->name : std::string("-")) + ":" +
                          (e.Is_Enable ? "on" : "off"));
        return out;
    }
};

TEST_F(UtensilsTest, PopulateReplacesTheListWithEveryChildShown) {
    MakeChildren(3);
    refs->_All_Utensils.Add_Utensils(nullptr, false);

    refs->Populate();

    EXPECT_EQ(Entries(), (std::vector<std::string>{"U0:on", "U1:on", "U2:on"}));
}

TEST_F(UtensilsTest, StatesAreAppliedByBothPaths) {
    using Apply = void (*)(Utensils_Refrences&);
    const Apply paths[] = {
        [](Utensils_Refrences& r) { r.Set_State(); },
        [](Utensils_Refrences& r) { r._All_Utensils.Update_State_of_Utensils(); },
    };
    for (Apply apply : paths) {
        std::vector<engine::GameObject*> kids = MakeChildren(3);
        // The second pass adds three more children to the same parent. The checks still hold
        // because the entries are bound directly to the new objects.
        refs->_All_Utensils.All_Utensils.clear();
        const bool stored[] = {true, false, true};
        for (int i = 0; i < 3; ++i) {
            // Each child starts in the opposite of its stored state, so a path that applied
            // nothing would fail for all three.
            kids[i]->SetActive(!stored[i]);
            refs->_All_Utensils.Add_Utensils(kids[i], stored[i]);
        }

        apply(*refs);

        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(kids[i]->activeSelf(), stored[i]) << kids[i]->name;
    }
}

TEST_F(UtensilsTest, UpdateObjsRebindsByIndexUpToTheShorterList) {
    struct Case {
        int children, entries;
        std::vector<std::string> expected;
    };
    // With 3 children and 2 entries the third child gets no entry; with 2 children and 3 entries
    // the last entry stays unbound. Only index 1 is stored as on, and rebinding must not change
    // that.
    const Case cases[] = {
        {3, 2, {"U0:off", "U1:on"}},
        {2, 3, {"U0:off", "U1:on", "-:off"}},
        {0, 1, {"-:off"}},
    };
    for (const Case& c : cases) {
        // The list is copied because detaching a child alters the parent's own list during the
        // loop. Children left from the previous case would take the low indices.
        const std::vector<engine::Transform*> old = parent->transform()->children();
        for (engine::Transform* child : old)
            child->SetParent(nullptr);
        MakeChildren(c.children);
        refs->_All_Utensils.All_Utensils.clear();
        for (int i = 0; i < c.entries; ++i)
            refs->_All_Utensils.Add_Utensils(nullptr, i % 2 == 1);

        refs->Update_Objs();

        EXPECT_EQ(Entries(), c.expected) << c.children << " children, " << c.entries;
    }
}

TEST_F(UtensilsTest, AnUnboundEntryIsLoggedAndTheRestStillApply) {
    std::vector<engine::GameObject*> kids = MakeChildren(1);
    // The unbound entry goes first, so the check on U0 shows that the loop carries on after
    // logging.
    refs->_All_Utensils.Add_Utensils(nullptr, false);
    refs->_All_Utensils.Add_Utensils(kids[0], false);

    refs->_All_Utensils.Update_State_of_Utensils();

    EXPECT_FALSE(kids[0]->activeSelf());
    EXPECT_EQ(log.Count("UTENSIL:"), 1u);
}

TEST_F(UtensilsTest, WithoutAParentTheListIsKept) {
    refs->_All_Utensils.Add_Utensils(nullptr, false);

    refs->Populate();
    refs->Update_Objs();

    EXPECT_EQ(Entries(), (std::vector<std::string>{"-:off"}));
}

}  // namespace
}  // namespace game
