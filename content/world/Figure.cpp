/*
 * Builds a jointed person from simple shapes under a root the caller supplies. Hips, knees and
 * shoulders are empty pivots with the meshes hanging below them, so turning a pivot swings the
 * limb from its joint. BuildFigure makes legs, body, head and arms first, then hands the six
 * pivots to a FigureWalk on the same root, which turns them from then on.
 */
#include "content/world/Figure.h"

#include "content/world/FigureWalk.h"
#include "engine/render/Mesh.h"

namespace content {
namespace {

// Sitting relies on this height: SeatedRoot in Crowd.h puts the root 0.8 below the seat top, which
// leaves the hip pivot 0.08 above the seat, so change the two together.
constexpr float kHipHeight = 0.88f;
constexpr float kShoulderHeight = 1.41f;

engine::Mesh Ellipsoid(const glm::vec3& size) {
    return {engine::MeshKind::Sphere, size};
}

struct Leg {
    engine::Transform* hip;
    engine::Transform* knee;
};

// The knee hangs from the hip, so a hip swing carries shin and shoe along. The lengths must add up
// to the ground: 0.88 - 0.42 - 0.43 puts the shoe's centre at 0.03, about half its 0.07 height.
Leg BuildLeg(Build& root, const char* hipName, const char* kneeName, float side,
             const FigureLook& look) {
    Build hip = Build::Object(hipName, root).At({side * 0.095f, kHipHeight, 0});
    Build::Object("Thigh", hip).At({0, -0.21f, 0}).Capsule(0.14f, 0.46f, look.legs);
    Build knee = Build::Object(kneeName, hip).At({0, -0.42f, 0});
    Build::Object("Shin", knee).At({0, -0.2f, 0}).Capsule(0.115f, 0.42f, look.legs);
    Build::Object("Shoe", knee)
        .At({0, -0.43f, 0.04f})
        .RoundedBox({0.11f, 0.07f, 0.25f}, 0.03f, paint::Shoe);
    return {hip.transform(), knee.transform()};
}

// One pivot moves the whole arm, as there is no elbow; side is -1 for left and 1 for right.
engine::Transform* BuildArm(Build& root, const char* name, float side, const FigureLook& look) {
    Build shoulder = Build::Object(name, root).At({side * 0.235f, kShoulderHeight, 0});
    Build::Object("UpperArm", shoulder).At({0, -0.15f, 0}).Capsule(0.1f, 0.34f, look.top);
    Build::Object("Forearm", shoulder).At({0, -0.43f, 0.01f}).Capsule(0.082f, 0.3f, look.skin);
    Build::Object("Hand", shoulder)
        .At({0, -0.62f, 0.015f})
        .Shape(Ellipsoid({0.065f, 0.11f, 0.05f}), look.skin);
    return shoulder.transform();
}

}  // namespace

FigureWalk* BuildFigure(Build& root, const FigureLook& look) {
    const Leg left = BuildLeg(root, "LeftHip", "LeftKnee", -1.0f, look);
    const Leg right = BuildLeg(root, "RightHip", "RightKnee", 1.0f, look);
    Build::Object("Pelvis", root)
        .At({0, 0.94f, 0})
        .RoundedBox({0.34f, 0.2f, 0.22f}, 0.08f, look.legs);
    Build::Object("Torso", root)
        .At({0, 1.22f, 0})
        .RoundedBox({0.38f, 0.48f, 0.23f}, 0.1f, look.top);
    Build::Object("Neck", root).At({0, 1.49f, 0}).Cylinder(0.085f, 0.1f, look.skin);
    Build head = Build::Object("Head", root)
                     .At({0, 1.6f, 0.01f})
                     .Shape(Ellipsoid({0.2f, 0.245f, 0.225f}), look.skin);
    Build::Object("LeftEye", head).At({-0.042f, 0.02f, 0.095f}).Sphere(0.03f, paint::Eye);
    Build::Object("RightEye", head).At({0.042f, 0.02f, 0.095f}).Sphere(0.03f, paint::Eye);
    Build::Object("Nose", head)
        .At({0, -0.012f, 0.108f})
        .Shape(Ellipsoid({0.028f, 0.04f, 0.03f}), look.skin);
    Build::Object("Mouth", head)
        .At({0, -0.058f, 0.096f})
        .RoundedBox({0.052f, 0.014f, 0.012f}, 0.006f, paint::Lips);
    // Set back by 0.018 so the face stays clear: the hair's front ends at 0.0995, short of the
    // head's 0.1125, while its top and back stand out beyond the skull.
    Build::Object("Hair", head)
        .At({0, 0.045f, -0.018f})
        .Shape(Ellipsoid({0.215f, 0.2f, 0.235f}), look.hair);
    if (look.longHair)
        Build::Object("HairBack", head)
            .At({0, -0.07f, -0.075f})
            .RoundedBox({0.2f, 0.24f, 0.09f}, 0.04f, look.hair);
    engine::Transform* leftShoulder = BuildArm(root, "LeftShoulder", -1.0f, look);
    engine::Transform* rightShoulder = BuildArm(root, "RightShoulder", 1.0f, look);
    return root
        .Add<FigureWalk>([&](FigureWalk& w) {
            w.leftHip = left.hip;
            w.rightHip = right.hip;
            w.leftKnee = left.knee;
            w.rightKnee = right.knee;
            w.leftShoulder = leftShoulder;
            w.rightShoulder = rightShoulder;
        })
        .go()
        ->GetComponent<FigureWalk>();
}

}  // namespace content
