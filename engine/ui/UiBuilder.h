// UI builders: one call per common widget, for content and tests.
//
// Each makes a named object (with its RectTransform) under `parent`, placed by a UiPlace, and
// returns the widget's main component. They only assemble components; everything stays
// adjustable afterwards. A panel is a plain image that fills its parent and, being a raycast
// target, blocks touches to what is behind it.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/ui/RectTransform.h"

namespace engine {

class Button;
class Canvas;
class HeldButton;
class Image;
class Joystick;
class ScrollRect;
class Text;
class TouchField;

// Where a widget goes in its parent (see RectTransform::Place).
struct UiPlace {
    Anchor anchor = Anchor::Center;
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

// A root canvas with a GraphicRaycaster, drawn at `sortOrder`.
Canvas* MakeCanvas(std::string name, int sortOrder = 0);
// The RectTransform of a canvas, to build under.
RectTransform* RootOf(Canvas* canvas);
// An empty UI object (a group).
RectTransform* MakeRect(std::string name, RectTransform* parent, const UiPlace& place = {});
// An image that fills its parent.
Image* MakePanel(std::string name, RectTransform* parent, const glm::vec4& color);
Image* MakeImage(std::string name, RectTransform* parent, const UiPlace& place,
                 const glm::vec4& color = glm::vec4(1.0f), std::string sprite = {});
// A text that does not catch touches.
Text* MakeText(std::string name, RectTransform* parent, std::string text, const UiPlace& place,
               int fontSize = 32);
// A button: an image, the Button, and a "Text" child with the label filling it.
Button* MakeButton(std::string name, RectTransform* parent, std::string label,
                   const UiPlace& place);
// A stick: a round "Background" image of `place.size` holding a "Handle" image half as big.
Joystick* MakeJoystick(std::string name, RectTransform* parent, const UiPlace& place);
// An invisible area that catches touches for looking around.
TouchField* MakeTouchField(std::string name, RectTransform* parent, const UiPlace& place);
HeldButton* MakeHeldButton(std::string name, RectTransform* parent, const UiPlace& place);
// A vertical scroll view: the view's image, a masked "Viewport" filling it and a "Content"
// pinned to the viewport's top, `contentHeight` tall.
ScrollRect* MakeScrollView(std::string name, RectTransform* parent, const UiPlace& place,
                           float contentHeight);

}  // namespace engine
