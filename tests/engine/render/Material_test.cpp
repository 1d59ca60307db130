/*
 * Checks that a Material returns the values last set, reads zero for properties that were not set,
 * and that MakeMaterial picks the render queue from the colour's alpha.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Material, PropertiesReadBackAndUnsetOnesReadZero) {
    Material m("LED", "Unlit");
    EXPECT_EQ(m.color(), glm::vec4(1.0f)) << "the main colour starts white";
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_FALSE(m.HasProperty("_Glossiness"));
    EXPECT_EQ(m.GetFloat("_Glossiness"), 0.0f);
    EXPECT_EQ(m.GetColor("_EmissionColor"), glm::vec4(0.0f));

    m.SetFloat("_Glossiness", 0.3f);
    m.SetFloat("_Glossiness", 0.6f);
    // The overload without a name writes "_Color", as the read by name below confirms.
    m.SetColor(glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(m.GetFloat("_Glossiness"), 0.6f);
    EXPECT_EQ(m.GetColor("_Color"), glm::vec4(1, 0, 0, 0.5f));
    EXPECT_TRUE(m.HasProperty("_Glossiness"));
}

TEST(Material, MakeMaterialPutsSeeThroughColoursInTheTransparentQueue) {
    EXPECT_EQ(MakeMaterial("Wall", {1, 1, 1, 1})->renderQueue, render_queue::kGeometry);
    // An alpha of 0.3, below 1, is what moves this one out of the geometry queue.
    auto glass = MakeMaterial("Glass", {1, 1, 1, 0.3f});
    EXPECT_EQ(glass->renderQueue, render_queue::kTransparent);
    EXPECT_EQ(glass->shader, "Standard");
}

}  // namespace
}  // namespace engine
