// The people: whole figures (see Figure.h), 1.7 m tall, for the mother's
// scripted stand-ins, the hotel's receptionists and the day-care girl.
#include "content/Build.h"
#include "content/world/Figure.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"

namespace content {

namespace {

// Sets up seven standing figures under one "People" object and stores each in SharedWorld, where
// scripted scenes can reach it. One helper does the work for all of them: it places and turns an
// object, draws the look on it, adds a solid capsule and switches it off if asked. Four start off
// and three start on.
enum class Shown : std::uint8_t { On, Off };

engine::GameObject* Figure(engine::Transform* parent, const char* name, const glm::vec3& at,
                           float yaw, const FigureLook& look, Shown shown) {
    Build b = Build::Object(name, parent).At(at).Euler({0, yaw, 0});
    BuildFigure(b, look);
    // The capsule is centred at half its height, so it runs from 0.85 - 0.85 = 0 up to 1.7. Its
    // foot is thus at the object's origin, and `at` is the point on the floor where the figure
    // stands.
    b.CapsuleCollider(0.3f, 1.7f, ColliderUse::Solid, {0, 0.85f, 0});
    if (shown == Shown::Off)
        b.Off();
    return b;
}

}  // namespace

void BuildPeople(SharedWorld& w, engine::Transform* parent) {
    Build people = Build::Object("People", parent);
    engine::Transform* p = people.transform();
    w.homeLady = Figure(p, "homeLady", place::House + glm::vec3(-4.8f, 0, 2.6f), 0,
                        {.top = paint::Pink, .legs = paint::Dress, .longHair = true}, Shown::Off);
    // Look fields left out, here the legs, keep FigureLook's defaults; those given must follow its
    // declaration order.
    w.officeLady =
        Figure(p, "officeLady", place::House + glm::vec3(4.0f, 0, -2.0f), 180,
               {.top = paint::Uniform, .hair = paint::Blond, .longHair = true}, Shown::Off);
    w.chefLady =
        Figure(p, "chefLady", place::Hotel + glm::vec3(9.0f, 0, -7.0f), 0,
               {.top = paint::Chef, .legs = paint::Trousers, .longHair = true}, Shown::Off);
    w.newWorkingMother = Figure(p, "newWorkingMother", place::Hotel + glm::vec3(-6.0f, 0, 15.0f),
                                180, {.top = paint::Uniform, .longHair = true}, Shown::Off);
    w.receptionistBoy = Figure(p, "receptionistBoy", place::Hotel + glm::vec3(-7.0f, 0, 1.3f), 0,
                               {.top = paint::Uniform, .hair = paint::Black}, Shown::On);
    w.receptionistLady =
        Figure(p, "receptionistLady", place::Hotel + glm::vec3(-5.0f, 0, 1.3f), 0,
               {.top = paint::Uniform, .hair = paint::Blond, .longHair = true}, Shown::On);
    w.dayCareGirl = Figure(p, "dayCareGirl", place::DayCare + glm::vec3(0.0f, 0, 1.4f), 180,
                           {.top = paint::Toy, .legs = paint::Pink, .longHair = true}, Shown::On);
}

}  // namespace content
