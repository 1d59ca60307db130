/*
 * Makes the background people and the places they occupy. RegisterCrowdTemplates stores one
 * builder per look under the names CrowdTemplates returns, and BuildCrowd hands those names, with
 * parents and spots for sitting, walking and lying, to an NPC_Manager. Because BuildCrowd passes
 * names rather than objects, the templates must be registered before anything asks for them by
 * name.
 */
#include "content/world/Crowd.h"

#include <array>
#include <memory>

#include "content/world/Figure.h"
#include "content/world/FigureStatePose.h"
#include "content/world/FigureWalk.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/NPC_Manager.h"

namespace content {

namespace {

constexpr int kCrowdLayer = 2;

// Everyday clothes, so the crowd reads as guests, not staff.
const std::array<FigureLook, 6> kLooks{{
    {.top = paint::Shirt, .legs = paint::Trousers, .hair = paint::Black},
    {.top = paint::Pink, .legs = paint::Dress, .hair = paint::Blond, .longHair = true},
    {.top = paint::Fabric, .legs = paint::Trousers, .hair = paint::Hair},
    {.top = paint::Toy, .legs = paint::Trousers, .hair = paint::Hair, .longHair = true},
    {.top = paint::Grass, .legs = paint::Dress, .hair = paint::Black, .longHair = true},
    {.top = paint::White, .legs = paint::Trousers, .hair = paint::Blond},
}};

// Built on the first call and then shared by each person. The states carry no clip;
// FigureStatePose is given both the animator and the figure, to turn the state into a pose.
std::shared_ptr<const engine::AnimatorController> CrowdController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Crowd");
        for (const char* state : {"Idle", "Walking", "Laying", "Sitting"})
            c->AddState(state, nullptr);
        return c;
    }();
    return controller;
}

void BuildPerson(engine::GameObject& root, const FigureLook& look) {
    Build b(&root);
    FigureWalk* figure = BuildFigure(b, look);
    auto* animator = root.AddComponent<engine::Animator>();
    animator->controller = CrowdController();
    auto* pose = root.AddComponent<FigureStatePose>();
    pose->animator = animator;
    pose->figure = figure;
    // A moving body, so the navigation mesh is baked without the people on it; on the layer
    // the look ray and the player's body pass through, so a passer-by never steals the aim
    // or blocks the way.
    b.CapsuleCollider(0.3f, 1.7f, ColliderUse::Solid, {0, 0.85f, 0}).Body().Layer(kCrowdLayer);
    // A stroll; switched on only for those who walk.
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->speed = 1.2f;
    agent->angularSpeed = 240.0f;
    agent->SetEnabled(false);
}

}  // namespace

// The number is the index into kLooks, which RegisterCrowdTemplates relies on to match name and
// look. Six looks give Crowd_Person_0 to Crowd_Person_5.
std::vector<std::string> CrowdTemplates() {
    std::vector<std::string> names;
    for (size_t i = 0; i < kLooks.size(); ++i)
        names.push_back("Crowd_Person_" + std::to_string(i));
    return names;
}

void RegisterCrowdTemplates() {
    const std::vector<std::string> names = CrowdTemplates();
    // The builder runs after this loop has ended, so it keeps its own copy of `i`; a reference
    // would dangle.
    for (size_t i = 0; i < names.size(); ++i)
        engine::Resources::Register(
            names[i], [i](engine::GameObject& root) { BuildPerson(root, kLooks[i]); });
}

engine::GameObject* BuildCrowd(Build& place, const std::string& name, const CrowdSpots& spots) {
    Build crowd = Build::Object(name, place);
    Build seated = Build::Object("Sitting", crowd);
    Build walking = Build::Object("Walking", crowd);
    Build lying = Build::Object("Laying", crowd);
    // Turns plain spots into empty marker objects named by kind and number, such as Seat0 and
    // Seat1 under "SeatSpots". The list keeps the order of the input, and an empty input gives an
    // empty list.
    auto spotList = [&](const char* kind, const std::vector<CrowdSpot>& from, float pitch) {
        std::vector<engine::Transform*> out;
        Build parent = Build::Object(std::string(kind) + "Spots", crowd);
        int k = 0;
        for (const CrowdSpot& s : from)
            out.push_back(Build::Object(std::string(kind) + std::to_string(k++), parent)
                              .At(s.at)
                              .Euler({pitch, s.yaw, 0})
                              .transform());
        return out;
    };
    std::vector<engine::Transform*> seats = spotList("Seat", spots.seats, 0.0f);
    std::vector<engine::Transform*> walks = spotList("Walk", spots.walks, 0.0f);
    // Lying on the back: the figure's length along the bed.
    std::vector<engine::Transform*> beds = spotList("Bed", spots.beds, -90.0f);
    crowd.Add<game::NPC_Manager>([&](game::NPC_Manager& m) {
        m.All_NPCs = CrowdTemplates();
        m.Sitting_Parent = seated.transform();
        m.Walking_Parent = walking.transform();
        m.Laying_Parent = lying.transform();
        // The three lists are moved, not copied, so they must not be used after this point.
        m.Sitting_Pos = std::move(seats);
        m.Walking_Des = std::move(walks);
        m.Laying_Pos = std::move(beds);
    });
    return crowd;
}

}  // namespace content
