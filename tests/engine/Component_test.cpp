/*
 * Checks that a component's methods, once exposed under a name, can be called by that name
 * directly or through a message to its object, with arguments converted to the parameter's type.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/World.h"

using namespace engine;

namespace {

class Dial : public Behaviour {
public:
    // The starting values differ from those the test sends, so a call that changes nothing is
    // noticed.
    float speed = -1;
    int step = -1;
    std::string label = "unset";
    Dial() {
        Expose("SetSpeed", &Dial::SetSpeed);
        Expose("SetStep", &Dial::SetStep);
        Expose("SetLabel", &Dial::SetLabel);
    }
    void SetSpeed(float v) { speed = v; }
    void SetStep(int v) { step = v; }
    void SetLabel(const std::string& v) { label = v; }
};

TEST(Component, MethodsCalledByNameTakeLooselyWrittenNumbers) {
    World world;
    Dial* d = GameObject::Create("Dial")->AddComponent<Dial>();
    EXPECT_TRUE(d->CallMethod("SetSpeed", 2));
    EXPECT_FLOAT_EQ(d->speed, 2.0f);
    EXPECT_TRUE(d->CallMethod("SetSpeed", 0.5f));
    EXPECT_FLOAT_EQ(d->speed, 0.5f);
    // Conversion to int drops the fraction: 3.9 becomes 3, not 4.
    EXPECT_TRUE(d->CallMethod("SetStep", 3.9f));
    EXPECT_EQ(d->step, 3);
    EXPECT_TRUE(d->CallMethod("SetLabel", std::string("egg")));
    EXPECT_EQ(d->label, "egg");
    EXPECT_TRUE(d->CallMethod("SetLabel", 7));  // does not fit: the type's zero
    EXPECT_EQ(d->label, "");
    EXPECT_FALSE(d->CallMethod("Missing"));
    EXPECT_TRUE(d->gameObject->SendMessage("SetStep", 1));
    EXPECT_EQ(d->step, 1);
}

}  // namespace
