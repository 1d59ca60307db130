// BuildFigure: a person made of parts, about 1.72 m tall with the origin at the feet, facing +Z.
//
// A head with eyes, nose, mouth and hair on a neck, a torso and pelvis, arms jointed at the
// shoulder ending in hands, and legs jointed at hip and knee ending in shoes. The joints are
// empty pivots ("LeftHip", "RightKnee", "LeftShoulder"...) that a FigureWalk on the root swings.
// Only looks: the caller keeps the root's collider, tag and layer.
#pragma once

#include "content/Build.h"

namespace content {

class FigureWalk;

struct FigureLook {
    Paint top = paint::Uniform;
    Paint legs = paint::Trousers;
    Paint skin = paint::Skin;
    Paint hair = paint::Hair;
    bool longHair = false;
};

FigureWalk* BuildFigure(Build& root, const FigureLook& look);

}  // namespace content
