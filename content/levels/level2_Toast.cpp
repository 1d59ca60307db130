// Level 2: breakfast in the home kitchen, served on the dining table.
#include "game/story/level2_Toast.h"
#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/StoryKit.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/referenceManager.h"
#include "game/story/level1.h"
#include "game/story/narrationLevel.h"

namespace content {

namespace {

Build Plate(const char* name, engine::Transform* parent) {
    return Build::Object(name, parent).Cylinder(0.26f, 0.02f, story::colour::Plate);
}

Build ToastOn(const char* name, engine::Transform* parent, float height, bool jam) {
    Build t = Build::Object(name, parent).At({0, height, 0});
    Build::Object("Toast", t).Box({0.11f, 0.02f, 0.1f}, story::colour::Toast);
    if (jam)
        Build::Object("Jam", t).At({0, 0.012f, 0}).Box({0.1f, 0.006f, 0.09f}, story::colour::Jam);
    return t;
}

// Breakfast on its plate with the shake beside it.
void Served(Build& b) {
    Plate("Plate", b.transform());
    ToastOn("Toast1", b.transform(), 0.02f, true);
    ToastOn("Toast2", b.transform(), 0.045f, false);
    Build::Object("Glass", b).At({0.2f, 0.075f, 0.1f}).Cylinder(0.08f, 0.15f, story::colour::Shake);
}

}  // namespace

void BuildLevel2_Toast(engine::GameObject& rootObject) {
    Build root(&rootObject);
    game::referenceManager* hub = game::referenceManager::Instance();
    game::IKControl* ik = hub ? hub->_IK : nullptr;

    // In the washroom after brushing, facing the door.
    Build init = Build::Object("initPos", root).At({0.0f, 0.0f, 1.1f}).Euler({20, 180, 0});
    Build checkpoint =
        story::Checkpoint("checkPoint", root.transform(), {-4.3f, 0.0f, -1.6f}, {1.6f, 2.0f, 1.4f});

    // The side counter along the kitchen's west wall: bread, knife and the plate to fill.
    Build bread = Build::Object("untoastedPlate", root).At({-5.55f, 0.91f, -0.95f});
    Plate("Plate", bread.transform());
    for (float side : {-1.0f, 1.0f})
        Build::Object(side < 0 ? "Slice0" : "Slice1", bread)
            .At({0.05f * side, 0.02f, 0.0f})
            .Box({0.1f, 0.02f, 0.1f}, story::colour::Bread);
    story::Pickable(bread, {0.34f, 0.2f, 0.34f}, ik, nullptr, nullptr, nullptr);

    Build knife = Build::Object("knife", root).At({-5.5f, 0.92f, -1.4f}).Euler({0, 90, 0});
    Build::Object("Blade", knife).Box({0.02f, 0.01f, 0.22f}, paint::Steel);
    story::Pickable(knife, {0.2f, 0.15f, 0.3f}, ik, nullptr, nullptr, nullptr);
    knife.Off();

    // The plate and what ends up on it; the whole group is the finished plate to carry.
    Build plate = Build::Object("finalPlate", root).At({-5.55f, 0.9f, -1.95f});
    Build china = Plate("chinaPlate", plate.transform());
    story::Engage(china, {0.34f, 0.16f, 0.34f});
    Build toast1 = ToastOn("plateToasted1", plate.transform(), 0.02f, true).Off();
    Build toast2 = ToastOn("plateToasted2", plate.transform(), 0.045f, false);
    // While the loaf itself is hidden, this outline shows where it goes: drawn only by its glow.
    Build hint = Build::Object("GlowHint", toast2).Box({0.11f, 0.02f, 0.1f}, story::colour::Toast);
    hint.go()->GetComponent<engine::MeshRenderer>()->materials.clear();
    story::Engage(toast2, {0.3f, 0.16f, 0.3f});
    toast2.Off();
    story::Pickable(plate, {0.36f, 0.18f, 0.36f}, ik, nullptr, nullptr, nullptr,
                    {0.0f, 0.05f, 0.0f});

    // The milkshake on the fridge's lower shelf.
    Build shake = Build::Object("shakeGlass", root).At({-5.0f, 0.84f, -3.5f});
    Build::Object("Glass", shake).Cylinder(0.08f, 0.15f, story::colour::Shake);
    story::Pickable(shake, {0.22f, 0.24f, 0.22f}, ik, nullptr, nullptr, nullptr);

    // Its place on the dining table, and breakfast served there.
    Build spot = Build::Object("shakeTable", root).At({0.3f, 0.77f, 0.0f - 2.0f});
    Build::Object("Glass", spot)
        .At({0.2f, 0.075f, 0.1f})
        .Cylinder(0.08f, 0.15f, story::colour::Shake);
    story::Engage(spot, {0.5f, 0.3f, 0.5f}, {0.0f, 0.1f, 0.0f});
    spot.Off();
    Build served = Build::Object("plateTable", root).At({0.3f, 0.77f, -2.0f});
    Served(served);
    served.Off();

    // The toaster's lever up once the toast is done.
    Build popped = Build::Object("ToasterEnd", root).At({-3.83f, 1.08f, -0.45f}).Off();
    popped.Box({0.03f, 0.05f, 0.05f}, paint::Black);

    // The conversation that opens the level.
    Build talk = Build::Object("Narration", root);
    talk.Add<game::narrationLevel>([](game::narrationLevel& n) {
        n.narratorElements = {
            {"Good morning! Fresh and awake.", "Mom"},
            {"Breakfast first, then the baby, then off to work.", "Mom"},
        };
    });
    talk.Add<game::level1>(
        [&](game::level1& l) { l.narrationHandler = hub ? hub->narrationBox : nullptr; });

    root.Add<game::level2_Toast>([&](game::level2_Toast& s) {
        s.initPos = init.transform();
        s.checkPoint = checkpoint;
        s.untoastedPlate = bread;
        s.knife = knife;
        s.chinaPlate = china;
        s.plateToasted1 = toast1;
        s.plateToasted2 = toast2;
        s.shakeGlass = shake;
        s.finalPlate = plate;
        s.shakeTable = spot;
        s.plateTable = served;
        s.ToasterEnd = popped;
        s.knifeAnimClip = story::Shake("KnifeSpread", "Blade", {0, 0, 0}, {0.06f, 0, 0}, 0.5f);
    });
}

}  // namespace content
