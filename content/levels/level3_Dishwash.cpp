// Level 3: the breakfast dishes from the dining table washed at the kitchen sink.
#include "game/story/level3_Dishwash.h"
#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/ChoreRooms.h"
#include "content/story/StoryKit.h"
#include "engine/GameObject.h"

namespace content {

using engine::LatheShape;

void BuildLevel3_Dishwash(engine::GameObject& rootObject) {
    Build root(&rootObject);
    // Up from breakfast, beside the dining table.
    Build init = Build::Object("initPos", root).At({1.3f, 0.0f, -2.9f}).Euler({25, -60, 0});

    // What is left of breakfast on the table: the plate and the milkshake glass.
    Build table = Build::Object("shakeTableObj", root).At({0.3f, 0.76f, -2.0f});
    Build plate = Build::Object("plateTable", table)
                      .At({0, 0.015f, 0})
                      .Lathe(LatheShape::Plate, 0.26f, 0.025f, chores::CleanPlate);
    Build::Object("Glass", table)
        .At({0.2f, 0.085f, 0.1f})
        .Lathe(LatheShape::Glass, 0.08f, 0.14f, chores::DirtyGlass);
    story::Engage(table, {0.55f, 0.3f, 0.45f}, {0.1f, 0.1f, 0.05f});

    // At the sink: the plate in the basin with the glass standing on it.
    const glm::vec3 basin{-5.45f, 0.905f, -0.42f};
    Build sinkPlate = Build::Object("sinkPlate", root).At(basin).Off();
    sinkPlate.Lathe(LatheShape::Plate, 0.26f, 0.025f, chores::DirtyPlate);
    story::Engage(sinkPlate, {0.3f, 0.12f, 0.3f});
    Build sinkGlass = Build::Object("sinkGlass", root).At(basin + glm::vec3(0, 0.085f, 0)).Off();
    sinkGlass.Lathe(LatheShape::Glass, 0.08f, 0.14f, chores::DirtyGlass);
    // Wide enough to take the aim left where the plate was: the view stays put while washing.
    story::Engage(sinkGlass, {0.32f, 0.3f, 0.32f}, {0.0f, -0.05f, 0.0f});

    // Clean on the rack.
    Build rackPlate = Build::Object("rackPlate", root)
                          .At({-5.57f, 1.34f, -0.08f})
                          .Euler({90, 0, 0})
                          .Lathe(LatheShape::Plate, 0.26f, 0.025f, chores::CleanPlate)
                          .Off();
    Build rackGlass = Build::Object("rackGlass", root)
                          .At({-5.3f, 1.29f, -0.08f})
                          .Euler({180, 0, 0})
                          .Lathe(LatheShape::Glass, 0.08f, 0.14f, paint::Glass)
                          .Off();

    // In front of the sink, where the side counter leaves room.
    Build checkpoint = story::Checkpoint("checkPoint", root.transform(), {-4.95f, 0.0f, -1.15f},
                                         {1.0f, 2.0f, 1.0f});

    root.Add<game::level3_Dishwash>([&](game::level3_Dishwash& s) {
        s.initPos = init.transform();
        s.plateTable = plate;
        s.shakeTableObj = table;
        s.sinkPlate = sinkPlate;
        s.sinkGlass = sinkGlass;
        s.checkPoint = checkpoint;
        s.rackPlate = rackPlate;
        s.rackGlass = rackGlass;
        s.dirtyChinaPlate = MaterialOf(chores::DirtyPlate);
        s.dirtyGlass = MaterialOf(chores::DirtyGlass);
        s.cleanChinaPlate = MaterialOf(chores::CleanPlate);
    });
}

}  // namespace content
