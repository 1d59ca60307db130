/*
 * Assembles the scene by handing one record to each part builder in turn. The fixed parts hang
 * under "Environment", while trees and people hang under a nested story root, so one object can
 * switch them together. BuildPlayer gets no parent, so the player is not placed under either root
 * here.
 */
#include "content/world/SharedWorld.h"

#include "content/Build.h"
#include "engine/GameObject.h"
#include "engine/render/Light.h"

namespace content {

SharedWorld BuildSharedWorld() {
    SharedWorld w;
    Build env = Build::Object("Environment");
    Build::Object("Ground", env)
        .At({40.0f, -0.12f, -60.0f})
        .Box({260.0f, 0.2f, 260.0f}, paint::Grass)
        .Solid();
    Build sun = Build::Object("Sun", env).Euler({50, -30, 0});
    sun.Add<engine::Light>([](engine::Light& l) {
        l.type = engine::LightType::Directional;
        l.intensity = 1.1f;
    });
    BuildHouse(w, env.transform());
    BuildRoads(w, env.transform());
    BuildDayCare(w, env.transform());
    BuildHotel(w, env.transform());
    BuildCar(w, env.transform());
    // What only the story shows: the outdoor set dressing the kitchen levels never see.
    Build story = Build::Object("Working_Women_Data", env);
    w.workingWomenData = story;
    // Two rows of three: k = 4 gives x = -12 + 6 * 1 = -6 and z = -22.
    for (int k = 0; k < 6; ++k)
        Build::Object("Tree" + std::to_string(k), story)
            .At({-12.0f + 6.0f * static_cast<float>(k % 3), 2.0f, k < 3 ? 10.0f : -22.0f})
            .Sphere(3.0f, paint::Grass);
    BuildPeople(w, story.transform());
    BuildPlayer(w);
    return w;
}

}  // namespace content
