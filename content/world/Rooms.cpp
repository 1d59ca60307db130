/*
 * Turns a few measurements into solid walls, floor slabs and hinged doors. A wall is cut into
 * boxes around its gaps, each gap closed above door height by a lintel. A door starts as a pivot
 * at the hinge; the swing adds clips that turn that pivot, and a room door then passes the same
 * clips to the component that plays them.
 */
#include "content/world/Rooms.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/animation/Animation.h"
#include "game/story/doorOpenClose.h"

namespace content {

namespace {

// One wall box between `a` and `b` along the axis, from `y0` to `y1` high.
void Piece(engine::Transform* parent, const std::string& name, WallAxis axis, float across, float a,
           float b, float y0, float y1, const Paint& p) {
    // Drops empty or negative spans, such as the piece beside a gap that begins right at the
    // wall's end, or a lintel in a wall no higher than the door.
    if (b - a < 0.01f || y1 - y0 < 0.01f)
        return;
    const float mid = (a + b) * 0.5f;
    const float len = b - a;
    const glm::vec3 pos = axis == WallAxis::AlongX ? glm::vec3(mid, (y0 + y1) * 0.5f, across)
                                                   : glm::vec3(across, (y0 + y1) * 0.5f, mid);
    const glm::vec3 size = axis == WallAxis::AlongX ? glm::vec3(len, y1 - y0, kWallThickness)
                                                    : glm::vec3(kWallThickness, y1 - y0, len);
    Build::Object(name, parent).At(pos).Box(size, p).Solid();
}

}  // namespace

void Wall(engine::Transform* parent, const std::string& name, WallAxis axis, float across,
          float from, float to, std::initializer_list<Gap> gaps, const Paint& p, float height) {
    std::vector<Gap> sorted(gaps);
    // The cursor below moves from gap to gap along the wall, so gaps must come in order of
    // position; callers may list them in any order.
    std::sort(sorted.begin(), sorted.end(), [](const Gap& l, const Gap& r) { return l.at < r.at; });
    float cursor = from;
    int n = 0;
    for (const Gap& g : sorted) {
        const float g0 = g.at - g.width * 0.5f;
        const float g1 = g.at + g.width * 0.5f;
        Piece(parent, name + "_" + std::to_string(n++), axis, across, cursor, g0, 0.0f, height, p);
        // With a wall from 0 to 10 and a gap 1 wide at 4, the pieces are _0 (0 to 3.5), _Lintel1
        // (3.5 to 4.5, above the door) and _1 (4.5 to 10).
        Piece(parent, name + "_Lintel" + std::to_string(n), axis, across, g0, g1, kDoorHeight,
              height, p);
        cursor = g1;
    }
    Piece(parent, name + "_" + std::to_string(n), axis, across, cursor, to, 0.0f, height, p);
}

Build Floor(engine::Transform* parent, const std::string& name, float x, float z, float width,
            float depth, const Paint& p) {
    return Build::Object(name, parent).At({x, -0.05f, z}).Box({width, 0.1f, depth}, p).Solid();
}

Build Door(engine::Transform* parent, const std::string& name, const glm::vec3& hinge,
           WallAxis axis, float width, const Paint& p) {
    Build pivot = Build::Object(name, parent).At(hinge).Tag("door");
    const glm::vec3 leafAt = axis == WallAxis::AlongX ? glm::vec3(width * 0.5f, 1.0f, 0.0f)
                                                      : glm::vec3(0.0f, 1.0f, width * 0.5f);
    const glm::vec3 leafSize =
        axis == WallAxis::AlongX ? glm::vec3(width, 2.0f, 0.05f) : glm::vec3(0.05f, 2.0f, width);
    // The collider sits on the pivot, beside the "door" tag, and turns with it. Its centre is half
    // a width from the hinge, so one edge stays on the hinge line.
    pivot.BoxCollider(leafSize, ColliderUse::Solid, leafAt);
    Build leaf = Build::Object("Leaf", pivot).At(leafAt).Box(leafSize, p);
    const glm::vec3 knobAt = axis == WallAxis::AlongX ? glm::vec3(width * 0.4f, -0.05f, 0.06f)
                                                      : glm::vec3(0.06f, -0.05f, width * 0.4f);
    Build::Object("Knob", leaf).At(knobAt).Sphere(0.07f, paint::Steel);
    return pivot;
}

DoorSwing AddDoorSwing(Build& door) {
    constexpr float kSwingSeconds = 1.0f;
    constexpr float kOpenAngle = -90.0f;  // the leaf swings from +X round to +Z
    const std::string& name = door.go()->name;
    auto open = std::make_shared<engine::AnimationClip>(name + "_Open");
    // The angles are absolute, not added to the door's own turn, so the pivot must stand at yaw 0
    // when shut, as Door leaves it.
    open->SetCurve("", engine::AnimatedProperty::EulerY,
                   engine::AnimationCurve::EaseInOut(0.0f, 0.0f, kSwingSeconds, kOpenAngle));
    auto close = std::make_shared<engine::AnimationClip>(name + "_Close");
    close->SetCurve("", engine::AnimatedProperty::EulerY,
                    engine::AnimationCurve::EaseInOut(0.0f, kOpenAngle, kSwingSeconds, 0.0f));
    door.Add<engine::Animation>([&](engine::Animation& a) {
        a.playAutomatically = false;
        a.AddClip(open);
        a.AddClip(close);
    });
    return {open, close};
}

Build RoomDoor(Build door) {
    // The swing comes first, because the component below needs its two clips.
    const DoorSwing swing = AddDoorSwing(door);
    door.Add<game::doorOpenClose>([&](game::doorOpenClose& d) {
        d.openAnimation = swing.open;
        d.closeAnimation = swing.close;
    });
    return door;
}

}  // namespace content
