/*
 * Checks how SkinnedMeshRenderer stores blend shape weights and looks shapes up, with a fresh
 * world and component for each test. Shapes are numbered from 0 in the order they are added, and
 * that index is the key to their weights and names.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace engine {
namespace {

class SkinnedMeshRendererTest : public ::testing::Test {
protected:
    // Declared before skin because members are initialised in declaration order, so the world
    // exists when GameObject::Create runs.
    World world;
    SkinnedMeshRenderer* skin = GameObject::Create("Leg")->AddComponent<SkinnedMeshRenderer>();
};

TEST_F(SkinnedMeshRendererTest, WeightsAreClampedToZeroHundred) {
    const int bend = skin->AddBlendShape("Bend");
    struct Case {
        float set;
        float read;
    };
    const Case cases[] = {{-10, 0}, {25, 25}, {100, 100}, {140, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        skin->SetBlendShapeWeight(bend, c.set);
        EXPECT_EQ(skin->GetBlendShapeWeight(bend), c.read);
    }
}

TEST_F(SkinnedMeshRendererTest, ShapesAreFoundByName) {
    skin->AddBlendShape("Open");
    skin->AddBlendShape("Close");
    EXPECT_EQ(skin->blendShapeCount(), 2);
    EXPECT_EQ(skin->GetBlendShapeIndex("Close"), 1);
    EXPECT_EQ(skin->GetBlendShapeIndex("Missing"), -1);
    EXPECT_EQ(skin->GetBlendShapeName(0), "Open");
    EXPECT_EQ(skin->GetBlendShapeWeight(1), 0.0f);
}

TEST_F(SkinnedMeshRendererTest, BadIndexLogsAndChangesNothing) {
    skin->AddBlendShape("Open");
    LogCapture capture(LogCapture::Quiet);
    // Index 0 is the one valid shape here. The write to 3 and the read of -1 log once each, which
    // makes the count of 2; the read of 0 shows that the failed write left its weight alone.
    skin->SetBlendShapeWeight(3, 50);
    EXPECT_EQ(skin->GetBlendShapeWeight(-1), 0.0f);
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 0.0f);
    EXPECT_EQ(capture.Count("RENDER: blend shape"), 2u);
    EXPECT_EQ(skin->GetBlendShapeName(7), "");
}

}  // namespace
}  // namespace engine
