// The people: simple figures (a capsule body and a head, 1.7 m tall) for the mother's
// scripted stand-ins, the hotel's receptionists and the day-care girl.
#include "content/Build.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"

namespace content {

namespace {

enum class Shown : std::uint8_t { On, Off };

engine::GameObject* Figure(engine::Transform* parent, const char* name, const glm::vec3& at,
                           float yaw, const Paint& clothes, Shown shown) {
    Build b = Build::Object(name, parent).At(at).Euler({0, yaw, 0});
    Build::Object("Body", b).At({0, 0.8f, 0}).Capsule(0.42f, 1.3f, clothes);
    Build::Object("Head", b).At({0, 1.55f, 0}).Sphere(0.25f, paint::Skin);
    Build::Object("Hair", b).At({0, 1.64f, -0.04f}).Sphere(0.26f, paint::DarkWood);
    b.CapsuleCollider(0.3f, 1.7f, ColliderUse::Solid, {0, 0.85f, 0});
    if (shown == Shown::Off)
        b.Off();
    return b;
}

}  // namespace

void BuildPeople(SharedWorld& w, engine::Transform* parent) {
    Build people = Build::Object("People", parent);
    engine::Transform* p = people.transform();
    w.homeLady =
        Figure(p, "homeLady", place::House + glm::vec3(-4.8f, 0, 2.6f), 0, paint::Pink, Shown::Off);
    w.officeLady = Figure(p, "officeLady", place::House + glm::vec3(4.0f, 0, -2.0f), 180,
                          paint::Uniform, Shown::Off);
    w.chefLady =
        Figure(p, "chefLady", place::Hotel + glm::vec3(9.0f, 0, -7.0f), 0, paint::Chef, Shown::Off);
    w.newWorkingMother = Figure(p, "newWorkingMother", place::Hotel + glm::vec3(-6.0f, 0, 15.0f),
                                180, paint::Uniform, Shown::Off);
    w.receptionistBoy = Figure(p, "receptionistBoy", place::Hotel + glm::vec3(-7.0f, 0, 1.3f), 0,
                               paint::Uniform, Shown::On);
    w.receptionistLady = Figure(p, "receptionistLady", place::Hotel + glm::vec3(-5.0f, 0, 1.3f), 0,
                                paint::Uniform, Shown::On);
    w.dayCareGirl = Figure(p, "dayCareGirl", place::DayCare + glm::vec3(0.0f, 0, 1.4f), 180,
                           paint::Toy, Shown::On);
}

}  // namespace content
