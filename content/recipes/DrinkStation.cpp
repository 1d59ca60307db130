/*
 * Builds the working parts of the coffee machine under the parent it is given: spout and drip
 * tray, a power switch, and one group holding lamp, steam and coffee stream. The group comes back
 * switched off beside the switch, so a recipe shows or hides the whole brewing effect through a
 * single object. The power name prefixes the top-level names, which keeps the sets of two drinks
 * apart.
 */
#include "content/recipes/DrinkStation.h"

#include "content/Build.h"
#include "engine/GameObject.h"

namespace content {

DrinkMachine MakeDrinkMachine(engine::Transform* parent, const std::string& powerName) {
    // The spout arm reaches over the drip tray beside the machine.
    Build::Object(powerName + "_Spout", parent)
        .At({kBrewSpot.x, 1.33f, -0.66f})
        .RoundedBox({0.12f, 0.06f, 0.3f}, 0.02f, food::Appliance);
    Build::Object(powerName + "_DripTray", parent)
        .At({kBrewSpot.x, 0.905f, kBrewSpot.z})
        .RoundedBox({0.22f, 0.012f, 0.22f}, 0.004f, paint::Steel);
    DrinkMachine m;
    m.power = MakeSwitch(
        parent, {.name = powerName,
                 .at = {-5.16f, 1.22f, -1.1f},
                 .hitSize = {0.08f, 0.12f, 0.12f},
                 .turn = {-90.0f, 0.0f, 0.0f},
                 .seconds = 0.4f,
                 .shapes = [](Build& b) {
                     Build::Object("Dial", b).Euler({0, 0, 90}).Cylinder(0.08f, 0.03f, food::Label);
                     Build::Object("Pointer", b)
                         .At({0.017f, 0.025f, 0})
                         .Box({0.006f, 0.03f, 0.01f}, paint::White);
                 }});
    Build brewing = Build::Object(powerName + "_Brewing", parent);
    Build::Object("Lamp", brewing).At({-5.165f, 1.34f, -1.1f}).Sphere(0.035f, food::Lamp);
    const float steamX = kMachineTop.x;
    Build steam = Build::Object("Steam", brewing);
    // The four puffs climb from 1.47 to 1.68 and widen from 0.06 to 0.12, alternating 0.03
    // sideways so that they read as a drifting plume.
    for (int k = 0; k < 4; ++k)
        Build::Object("Puff" + std::to_string(k), steam)
            .At({steamX + 0.03f * static_cast<float>(k % 2), 1.47f + 0.07f * static_cast<float>(k),
                 kMachineTop.z + 0.02f * static_cast<float>(k)})
            .Sphere(0.06f + 0.02f * static_cast<float>(k), food::Steam);
    // The coffee running from the spout into the kettle.
    Build::Object("Drip", brewing)
        .At({kBrewSpot.x, 1.2f, kBrewSpot.z})
        .Cylinder(0.012f, 0.16f, food::Coffee);
    m.brewing = brewing.Off();
    return m;
}

}  // namespace content
