// DemoScene: the smallest scene that shows every part of the frontend: a floor, three boxes, a
// camera, a light and a canvas with a "Pick" button, a title and a joystick.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace frontend::test {

// Plain pointers to the parts a test wants to reach, null until Build fills them; the struct frees
// nothing, so they must not be used once the scene's objects are gone.
struct DemoScene {
    engine::Camera* camera = nullptr;
    engine::MeshRenderer* box = nullptr;  // the red box in the middle
    engine::Button* pick = nullptr;
    engine::Text* title = nullptr;
    engine::Joystick* stick = nullptr;

    static constexpr glm::vec4 kSky{0.1f, 0.15f, 0.3f, 1.0f};

    // Creates a named object with one mesh and a single material of the given colour, and hands
    // back the renderer so that Build can keep it.
    static engine::MeshRenderer* Solid(const char* name, engine::Mesh mesh, glm::vec3 at,
                                       glm::vec4 color) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->mesh = mesh;
        r->materials = {engine::MakeMaterial(name, color)};
        return r;
    }

    // Makes everything between BeginConstruction and EndConstruction, so each object is fully set
    // up before construction ends. Create takes no world, so the one passed here has to be the
    // world it creates into.
    static DemoScene Build(engine::World& world) {
        DemoScene s;
        world.BeginConstruction();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 2, -6});
        // Placed first, then aimed, since the direction depends on the position: 1.5 down over 6
        // forward, about 14 degrees below level.
        cam->transform()->LookAt(glm::vec3(0, 0.5f, 0));
        s.camera = cam->AddComponent<engine::Camera>();
        // Pixels that no object covers show kSky, a known colour.
        s.camera->clearFlags = engine::CameraClear::SolidColor;
        s.camera->backgroundColor = kSky;
        engine::GameObject* sun = engine::GameObject::Create("Sun");
        sun->transform()->SetEulerAngles({50, 30, 0});
        sun->AddComponent<engine::Light>();

        Solid("Floor", engine::Mesh::Plane(10, 10), {0, 0, 0}, {0.5f, 0.5f, 0.5f, 1});
        // Sits exactly at the point the camera looks at, so it appears in the middle of the view.
        s.box = Solid("Red Box", engine::Mesh::Box(), {0, 0.5f, 0}, {0.9f, 0.1f, 0.1f, 1});
        Solid("Green Box", engine::Mesh::Box(), {-2.2f, 0.5f, 1}, {0.1f, 0.8f, 0.2f, 1});
        Solid("Blue Ball", engine::Mesh::Sphere(), {2.2f, 0.5f, 1}, {0.2f, 0.3f, 0.9f, 1});

        engine::Canvas* canvas = engine::MakeCanvas("Canvas");
        engine::RectTransform* root = engine::RootOf(canvas);
        // Offsets run inwards from the anchor: 80 left and 80 up from the bottom right corner.
        s.pick = engine::MakeButton("Pick", root, "Pick",
                                    {engine::Anchor::BottomRight, {-80, 80}, {260, 130}});
        // Relies on MakeButton putting the Image on the button's own object.
        s.pick->gameObject->GetComponent<engine::Image>()->color = {1.0f, 0.85f, 0.1f, 1.0f};
        s.title = engine::MakeText("Title", root, "Hello <b>Dayshift</b>",
                                   {engine::Anchor::Top, {0, -40}, {900, 100}}, 56);
        s.stick =
            engine::MakeJoystick("Stick", root, {engine::Anchor::BottomLeft, {80, 80}, {300, 300}});
        world.EndConstruction();
        return s;
    }
};

}  // namespace frontend::test
