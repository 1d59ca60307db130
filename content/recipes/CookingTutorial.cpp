#include "content/recipes/CookingTutorial.h"

#include <cstdint>

#include "content/Build.h"
#include "content/recipes/CoffeeRecipe.h"
#include "content/ui/Hud.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/StaticVariables_Cooking.h"
#include "game/interaction/Delivery_Receiver.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/Hand_Follow_3D_Target.h"
#include "game/interaction/Hand_Movement.h"
#include "game/interaction/InvokeWithDelay.h"
#include "game/recipes/Coffee_Recipie.h"
#include "game/tutorial/CoffeeRecipe_Tutorial.h"
#include "game/tutorial/Look_Hint_Trigger.h"
#include "game/tutorial/Tutorial_Handler1.h"
#include "game/tutorial/Tutorial_LED_Interaction.h"
#include "game/tutorial/Tutorial_Refrences.h"
#include "game/ui/UI_Handler.h"

namespace content {

namespace {

using engine::Anchor;
using engine::RectTransform;

constexpr glm::vec4 kHintGold{1.0f, 0.84f, 0.25f, 1.0f};
// The drawn hand stands left of the point it names, its fingertip on the point's left edge,
// so it never covers the button (buttons are 210 units across).
constexpr float kHandOffset = 120.0f;

// A pointing hand whose origin is the point it names: a palm with its finger reaching right
// to that point, drawn wholly to its left so it never covers what it points at.
enum class Points : std::uint8_t { Right, Up };

RectTransform* PointingHand(RectTransform* parent, const char* name, Points way = Points::Right) {
    RectTransform* hand = engine::MakeRect(name, parent, {Anchor::Center, {}, {10, 10}});
    // Laid out pointing right; pointing up turns each part's place and size a quarter.
    auto part = [&](const char* partName, glm::vec2 at, glm::vec2 size, const glm::vec4& color,
                    bool round) {
        if (way == Points::Up) {
            at = {-at.y, at.x};
            size = {size.y, size.x};
        }
        engine::Image* image = engine::MakeImage(partName, hand, {Anchor::Center, at, size}, color);
        image->raycastTarget = false;
        if (round)
            image->sprite = "Circle";
    };
    const glm::vec4 outline{0.10f, 0.08f, 0.05f, 1.0f};
    part("Finger_Outline", {-kHandOffset * 0.5f, 0}, {kHandOffset + 6.0f, 40}, outline, false);
    part("Palm_Outline", {-kHandOffset - 20.0f, -8}, {96, 96}, outline, true);
    part("Finger", {-kHandOffset * 0.5f, 0}, {kHandOffset, 28}, kHintGold, false);
    part("Palm", {-kHandOffset - 20.0f, -8}, {84, 84}, kHintGold, true);
    part("Nail", {-14, 0}, {16, 16}, {1.0f, 0.95f, 0.8f, 1.0f}, true);
    return hand;
}

engine::Transform* TransformOf(engine::GameObject* go) {
    return go ? go->transform() : nullptr;
}

}  // namespace

void BuildCookingTutorial(engine::GameObject* root, const Hud& hud, game::GameManager* hub,
                          engine::GameObject* coffeeRoot, engine::GameObject* recipeScreen) {
    auto* coffee = coffeeRoot ? coffeeRoot->GetComponent<game::Coffee_Recipie>() : nullptr;
    game::UI_Handler* ui = hud.uiHandler;
    if (!root || !coffee || !ui || !hub)
        return;
    auto* canvas = hud.cookingCanvas->GetComponent<engine::Canvas>();
    RectTransform* canvasRoot = engine::RootOf(canvas);
    RectTransform* hints =
        engine::MakeRect("Cooking_Tutorial_Hints", canvasRoot, {Anchor::Stretch, {}, {}});

    Build tutorial(root);
    auto* refs = tutorial.Add<game::Tutorial_Refrences>();
    auto* coffeeTutorial = tutorial.Add<game::CoffeeRecipe_Tutorial>();
    coffee->_CoffeeRecipe_Tutorial = coffeeTutorial;
    coffee->thirdPeron = hub->Player;
    coffee->thirdPersonCam = hub->Main_Camera ? hub->Main_Camera->gameObject : nullptr;

    // The black border and the instruction button with a hand pointing at it.
    // Under the whole HUD: it dims the kitchen, not the instruction and its button.
    engine::Image* border = engine::MakeImage("Black_Border", canvasRoot, {Anchor::Stretch, {}, {}},
                                              {0.0f, 0.0f, 0.0f, 0.55f});
    border->rectTransform()->transform->SetSiblingIndex(0);
    border->raycastTarget = false;
    border->SetEnabled(false);
    refs->Black_Border = border->gameObject;
    engine::Button* read = engine::MakeButton("InstRead_Button", hints, "I have read it",
                                              {Anchor::Bottom, {0, 120}, {460, 120}});
    read->gameObject->GetComponent<engine::Image>()->color = hud::kButton;
    read->gameObject->SetActive(false);
    refs->InstRead_Button = read->gameObject;
    // Its fingertip just inside the button's left edge.
    RectTransform* readHand =
        PointingHand(read->gameObject->GetComponent<RectTransform>(), "InstRead_Hand_Gesture");
    readHand->Place(Anchor::Left, {20, 0}, {10, 10});
    readHand->gameObject->SetActive(false);
    refs->InstRead_Hand_Gesture = readHand->gameObject;
    // The walk starts once the recipe screen has been tapped (when the screen step runs).
    read->onClick.AddConfigured([coffeeTutorial] {
        if (!game::StaticVariables_Cooking::Enable_LED_Tutorial)
            coffeeTutorial->Tutorial_Based_On_Index(-1.0f);
    });

    // The pointing hand that glides to the button to press; it starts a moment after it shows.
    RectTransform* hand = PointingHand(hints, "Tutorial_Hand");
    hand->gameObject->AddComponent<game::Hand_Movement>();
    Build(hand->gameObject).Add<game::InvokeWithDelay>([hand](game::InvokeWithDelay& go) {
        go.Is_OnStart = true;
        go.DelayTime = 0.25f;
        auto* mover = hand->gameObject->GetComponent<game::Hand_Movement>();
        go._event.AddConfigured([mover] { mover->Activate_Start_now(); });
    });
    hand->gameObject->SetActive(false);
    refs->Tutorial_Hand = hand->gameObject;
    coffee->TutorialHand = hand->gameObject;

    // The follow hint: a ring over the next thing to use with a hand pointing up at it.
    RectTransform* follow =
        engine::MakeRect("Help_Look_Around_Recipe", hints, {Anchor::Stretch, {}, {}});
    RectTransform* marker = engine::MakeRect("Marker", follow, {Anchor::Center, {}, {10, 10}});
    engine::Image* ring = engine::MakeImage("Ring", marker, {Anchor::Center, {}, {150, 150}},
                                            {1.0f, 0.84f, 0.25f, 0.22f});
    ring->sprite = "Circle";
    ring->raycastTarget = false;
    // The drawn hand hangs below the ring, its finger pointing up into it.
    RectTransform* drawn = engine::MakeRect("Hand", marker, {Anchor::Center, {}, {10, 10}});
    RectTransform* upHand = PointingHand(drawn, "Up", Points::Up);
    upHand->transform->SetLocalPosition({0, -70, 0});
    auto* follower = follow->gameObject->AddComponent<game::Hand_Follow_3D_Target>();
    follower->UI_Element = marker;
    follower->CanvasRect = canvasRoot;
    follower->dummy_Hand = drawn;
    follower->_Main_Camera =
        hub->Main_Camera ? hub->Main_Camera->gameObject->GetComponent<engine::Camera>() : nullptr;
    follower->WorldObject = TransformOf(recipeScreen);
    follow->gameObject->SetActive(false);
    refs->Help_Look_Around_Recipe = follow->gameObject;
    refs->_Hand_Follow_3D_Target = follower;

    // The joystick help over the stick.
    RectTransform* stickHelp = engine::MakeRect("JoyStick_Help_Parent", hints,
                                                {Anchor::BottomLeft, {190, 460}, {520, 90}});
    engine::Image* card =
        engine::MakeImage("JoyStick_Help", stickHelp, {Anchor::Stretch, {}, {}}, hud::kPanel);
    card->raycastTarget = false;
    engine::Text* stickText =
        engine::MakeText("Text", card->rectTransform(), "Drag the stick, follow the footprints",
                         {Anchor::Stretch, {}, {-20, -10}}, 36);
    stickText->raycastTarget = false;
    card->gameObject->SetActive(false);
    stickHelp->gameObject->SetActive(false);
    refs->JoyStick_Help = card->gameObject;
    refs->JoyStick_Help_Parent = stickHelp->gameObject;

    engine::Button* skip = engine::MakeButton("Skip_Tutorial_Button", hints, "Skip tutorial",
                                              {Anchor::TopLeft, {150, -230}, {260, 90}});
    skip->gameObject->SetActive(false);
    Bind(skip->onClick, refs, &game::Tutorial_Refrences::Skip_Tutorial);
    refs->Skip_Tutorial_Button = skip->gameObject;

    // The buttons the hand may be sent to.
    refs->PickDrop_Button = TransformOf(ui->Pick_Button);
    refs->Place_Button = TransformOf(ui->Throw_Button);
    refs->Open_Button = TransformOf(ui->Open_Button);
    refs->Interactable_Button = TransformOf(ui->Open_Button);
    refs->Look_Input = hud.cookingInput;

    // The recipe screen as a thing to use, and its step.
    Build led = Build::Object("LED", root)
                    .Tag("Interact_Able")
                    .Layer(game::GameManager::PickAble_Layer_index);
    if (recipeScreen)
        led.transform()->SetPositionAndRotation(recipeScreen->transform()->position(),
                                                recipeScreen->transform()->rotation());
    led.BoxCollider({1.6f, 0.9f, 0.2f}, ColliderUse::Trigger);
    refs->LED_Panel = led;
    // The screen itself is what glows: tagged as the thing the Open button uses.
    if (recipeScreen)
        recipeScreen->tag = "Interact_Able";
    Build screenStep = Build::Object("Tutorial_LED_Interaction", root);
    refs->_Tutorial_LED_Interaction = screenStep.Add<game::Tutorial_LED_Interaction>();
    screenStep.Off();

    // At the machine: the footprints end, cooking begins.
    Build spot = Build::Object("Machine_Spot", root);
    if (coffee->Start_Standing_Pos)
        spot.transform()->SetPosition(coffee->Start_Standing_Pos->transform()->position() +
                                      glm::vec3(0, 1.0f, 0));
    spot.BoxCollider({1.4f, 2.0f, 1.4f}, ColliderUse::Trigger);
    auto* reached = spot.Add<game::Tutorial_Handler1>();
    Bind(reached->SubTutorial_Event_End, coffeeTutorial,
         &game::CoffeeRecipe_Tutorial::Tutorial_Based_On_Counter);
    // Cooking begins with the kettle: the follow hint leaves the recipe screen for it.
    engine::Ref<engine::GameObject> kettle(coffee->Coffee_Kettle);
    reached->SubTutorial_Event_End.AddConfigured([follower, kettle] {
        if (engine::GameObject* k = kettle.get())
            follower->WorldObject = k->transform();
    });

    coffeeTutorial->_Coffee_Recipie = coffee;
    refs->_CoffeeRecipe_Tutorial = coffeeTutorial;
    coffeeTutorial->Tutorial_Obj = hints->gameObject;
    coffeeTutorial->Stand_Pos_Rot = coffee->Start_Standing_Pos;
    engine::GameObject* window =
        hub->_Delivery_Receiver ? hub->_Delivery_Receiver->Delivery_Main_Object : nullptr;
    coffeeTutorial->Next_Obj = CoffeeHintOrder(coffeeRoot, window);
    coffeeTutorial->Next_Obj.front() = led;

    tutorial.Add<game::Look_Hint_Trigger>([&](game::Look_Hint_Trigger& t) {
        t._Follow = follower;
        t._CoffeeRecipe_Tutorial = coffeeTutorial;
    });
}

}  // namespace content
