/*
 * Holds the turned profiles as constant point tables and works out a mesh's local box from its
 * kind and size. ProfileOf returns a pointer into these tables, so a caller owns nothing and may
 * keep the result. Each table reaches radius 0.5 and both heights -0.5 and 0.5, which is why
 * localBounds can use the size alone for a lathe shape; a new profile must do the same.
 */
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Each profile runs from the bottom centre, out and up the outside, over the rim and (for open
// shapes) back down the inside to the inner bottom centre.
constexpr glm::vec2 kPlate[] = {{0.0f, -0.5f}, {0.30f, -0.5f}, {0.34f, -0.25f}, {0.48f, 0.30f},
                                {0.50f, 0.5f}, {0.46f, 0.35f}, {0.32f, -0.1f},  {0.0f, -0.1f}};
constexpr glm::vec2 kBowl[] = {{0.0f, -0.5f},   {0.22f, -0.5f},  {0.25f, -0.42f}, {0.40f, -0.15f},
                               {0.48f, 0.20f},  {0.50f, 0.5f},   {0.45f, 0.45f},  {0.43f, 0.18f},
                               {0.35f, -0.12f}, {0.18f, -0.32f}, {0.0f, -0.34f}};
constexpr glm::vec2 kPan[] = {{0.0f, -0.5f}, {0.44f, -0.5f},  {0.48f, -0.35f}, {0.50f, 0.5f},
                              {0.46f, 0.5f}, {0.44f, -0.22f}, {0.40f, -0.28f}, {0.0f, -0.28f}};
constexpr glm::vec2 kPot[] = {{0.0f, -0.5f}, {0.46f, -0.5f}, {0.49f, -0.44f}, {0.49f, 0.44f},
                              {0.50f, 0.5f}, {0.46f, 0.5f},  {0.45f, -0.40f}, {0.0f, -0.40f}};
constexpr glm::vec2 kCup[] = {{0.0f, -0.5f}, {0.34f, -0.5f}, {0.37f, -0.42f}, {0.46f, 0.40f},
                              {0.50f, 0.5f}, {0.42f, 0.46f}, {0.34f, -0.38f}, {0.0f, -0.38f}};
// A closed shape: it ends on the axis at the top instead of turning back inside. The body narrows
// from radius 0.50 to a neck of 0.18, then widens to 0.20 for the lip.
constexpr glm::vec2 kBottle[] = {{0.0f, -0.5f},  {0.47f, -0.5f}, {0.50f, -0.44f}, {0.50f, 0.05f},
                                 {0.44f, 0.17f}, {0.22f, 0.27f}, {0.18f, 0.34f},  {0.18f, 0.46f},
                                 {0.20f, 0.47f}, {0.20f, 0.5f},  {0.0f, 0.5f}};
constexpr glm::vec2 kJar[] = {{0.0f, -0.5f},  {0.45f, -0.5f}, {0.50f, -0.42f},
                              {0.50f, 0.22f}, {0.42f, 0.30f}, {0.42f, 0.34f},
                              {0.46f, 0.35f}, {0.46f, 0.5f},  {0.0f, 0.5f}};
constexpr glm::vec2 kLid[] = {{0.0f, -0.5f},  {0.50f, -0.5f}, {0.50f, -0.2f},
                              {0.35f, 0.05f}, {0.10f, 0.12f}, {0.09f, 0.35f},
                              {0.14f, 0.45f}, {0.10f, 0.5f},  {0.0f, 0.5f}};
constexpr glm::vec2 kKnob[] = {{0.0f, -0.5f},  {0.50f, -0.5f}, {0.50f, -0.1f},
                               {0.40f, 0.35f}, {0.25f, 0.5f},  {0.0f, 0.5f}};
constexpr glm::vec2 kGlass[] = {{0.0f, -0.5f}, {0.40f, -0.5f},  {0.50f, 0.5f},
                                {0.46f, 0.5f}, {0.37f, -0.42f}, {0.0f, -0.42f}};
// The last point is on the axis at height 0.3, so the mouth is a shallow dip, not a hollow down to
// the base.
constexpr glm::vec2 kVase[] = {{0.0f, -0.5f}, {0.30f, -0.5f}, {0.48f, -0.2f},
                               {0.50f, 0.0f}, {0.30f, 0.30f}, {0.26f, 0.42f},
                               {0.34f, 0.5f}, {0.28f, 0.48f}, {0.0f, 0.3f}};

// Taking the array by reference lets N be deduced, so the count follows the table when points are
// added or removed; kPlate gives 8.
template <size_t N>
LatheProfile Of(const glm::vec2 (&points)[N]) {
    return {points, static_cast<int>(N)};
}

}  // namespace

LatheProfile ProfileOf(LatheShape shape) {
    switch (shape) {
        case LatheShape::Plate:
            return Of(kPlate);
        case LatheShape::Bowl:
            return Of(kBowl);
        case LatheShape::Pan:
            return Of(kPan);
        case LatheShape::Pot:
            return Of(kPot);
        case LatheShape::Cup:
            return Of(kCup);
        case LatheShape::Bottle:
            return Of(kBottle);
        case LatheShape::Jar:
            return Of(kJar);
        case LatheShape::Lid:
            return Of(kLid);
        case LatheShape::Knob:
            return Of(kKnob);
        case LatheShape::Glass:
            return Of(kGlass);
        case LatheShape::Vase:
            return Of(kVase);
        // None leaves the switch and gets the jar profile below, as does a value outside the enum,
        // so the result always has points.
        case LatheShape::None:
            break;
    }
    return Of(kJar);
}

Bounds Mesh::localBounds() const {
    glm::vec3 half = size * 0.5f;
    // Flat kinds ignore one component of size, so it is zeroed here whatever it holds. A 10 by 10
    // plane spans -5..5 on x and z and stays at y = 0.
    if (kind == MeshKind::Plane)
        half.y = 0.0f;
    else if (kind == MeshKind::Quad)
        half.z = 0.0f;
    return {-half, half};
}

}  // namespace engine
