/*
 * Assembles ready-to-use widgets from objects and components. Apart from MakeCanvas, the builders
 * go through MakeRect, which creates the object under its parent and places it; they then add
 * their components and return the main one, through which the caller reaches the object. The
 * composite builders nest these calls, passing one part's rectTransform as the parent of the next.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HeldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchField.h"

namespace engine {

Canvas* MakeCanvas(std::string name, int sortOrder) {
    GameObject* go = GameObject::Create(std::move(name));
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortOrder = sortOrder;
    go->AddComponent<GraphicRaycaster>();
    return canvas;
}

RectTransform* RootOf(Canvas* canvas) {
    // MakeRect accepts the nullptr given for a missing canvas and creates an object without a
    // parent.
    return canvas ? canvas->rectTransform() : nullptr;
}

RectTransform* MakeRect(std::string name, RectTransform* parent, const UiPlace& place) {
    // The parent is given at creation because Place turns the anchor into a local position using
    // the parent's rect.
    GameObject* go = GameObject::Create(std::move(name), parent ? parent->transform : nullptr);
    auto* rect = go->AddComponent<RectTransform>();
    rect->Place(place.anchor, place.position, place.size);
    return rect;
}

Image* MakePanel(std::string name, RectTransform* parent, const glm::vec4& color) {
    // A stretched place with zero position and size covers the parent exactly.
    return MakeImage(std::move(name), parent, {Anchor::Stretch, {}, {}}, color);
}

Image* MakeImage(std::string name, RectTransform* parent, const UiPlace& place,
                 const glm::vec4& color, std::string sprite) {
    auto* image = MakeRect(std::move(name), parent, place)->gameObject->AddComponent<Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    return image;
}

Text* MakeText(std::string name, RectTransform* parent, std::string text, const UiPlace& place,
               int fontSize) {
    auto* t = MakeRect(std::move(name), parent, place)->gameObject->AddComponent<Text>();
    t->text = std::move(text);
    t->fontSize = fontSize;
    // Keeps a label from catching the touches meant for the widget beneath it.
    t->raycastTarget = false;
    return t;
}

Button* MakeButton(std::string name, RectTransform* parent, std::string label,
                   const UiPlace& place) {
    Image* image = MakeImage(std::move(name), parent, place);
    auto* button = image->gameObject->AddComponent<Button>();
    button->targetGraphic = image;
    Text* text =
        MakeText("Text", image->rectTransform(), std::move(label), {Anchor::Stretch, {}, {}});
    text->color = {0.1f, 0.1f, 0.1f, 1.0f};
    return button;
}

Joystick* MakeJoystick(std::string name, RectTransform* parent, const UiPlace& place) {
    RectTransform* root = MakeRect(std::move(name), parent, place);
    Image* bg = MakeImage("Background", root, {Anchor::Stretch, {}, {}}, {1.0f, 1.0f, 1.0f, 0.4f},
                          "Circle");
    // Half the joystick's size, centred: a 200 by 200 place with a point anchor gives a 100 by 100
    // handle.
    Image* handle =
        MakeImage("Handle", bg->rectTransform(), {Anchor::Center, {}, place.size * 0.5f},
                  {1.0f, 1.0f, 1.0f, 0.8f}, "Circle");
    handle->raycastTarget = false;
    auto* stick = root->gameObject->AddComponent<Joystick>();
    stick->background = bg->rectTransform();
    stick->handle = handle->rectTransform();
    return stick;
}

TouchField* MakeTouchField(std::string name, RectTransform* parent, const UiPlace& place) {
    // Fully transparent, but still a graphic, which gives touches something to land on.
    Image* area = MakeImage(std::move(name), parent, place, glm::vec4(0.0f));
    return area->gameObject->AddComponent<TouchField>();
}

HeldButton* MakeHeldButton(std::string name, RectTransform* parent, const UiPlace& place) {
    Image* image = MakeImage(std::move(name), parent, place);
    return image->gameObject->AddComponent<HeldButton>();
}

// Builds three nested objects: the view with its backdrop and ScrollRect, a Viewport that masks,
// and the Content that moves. Callers put their rows under the returned scroll's content.
ScrollRect* MakeScrollView(std::string name, RectTransform* parent, const UiPlace& place,
                           float contentHeight) {
    Image* view = MakeImage(std::move(name), parent, place, {0.0f, 0.0f, 0.0f, 0.3f});
    RectTransform* viewport =
        MakeRect("Viewport", view->rectTransform(), {Anchor::Stretch, {}, {}});
    viewport->gameObject->AddComponent<RectMask>();
    // Anchor::Top sets the pivot at the top edge, and SetAnchors below leaves it there. Content
    // shorter than the viewport therefore rests at the top when clamped.
    RectTransform* content =
        MakeRect("Content", viewport, {Anchor::Top, {}, {0.0f, contentHeight}});
    // Keeps the sizeDelta of (0, contentHeight): the x anchors now span the parent, so a viewport
    // 400 wide gives a width of 400, while the equal y anchors leave the height at contentHeight.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});  // as wide as the viewport
    auto* scroll = view->gameObject->AddComponent<ScrollRect>();
    scroll->viewport = viewport;
    scroll->content = content;
    scroll->horizontal = false;
    return scroll;
}

}  // namespace engine
