// UI_Handler: the kitchen canvas: one panel per state, the interaction buttons and the menus.
//
// Exactly one panel of UI_Panels is visible, the one whose index is the state (UI_Enum); the
// interaction panel is visible only in FPS. The look ray offers the Open, Pick and Place
// buttons through the *_Activate calls and the presses go back to the hub. Pausing keeps the
// state it came from and stops scaled time, so every timed step (the progress panel, cooking
// timers, flights) holds; resume restores both. Switching the canvas on starts from no panel
// at normal speed. The typewriter, the prompt line and the progress panel are routines on
// scaled time.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/ui/LevelVise_ObjectiveText.h"
#include "game/ui/UI_Data_Class.h"
#include "game/ui/UI_Enum.h"

namespace engine {
class GameObject;
class Text;
class Image;
}  // namespace engine

namespace game {

class GameManager;
class Objective_FewSec;
class Timer_Scripts;

class UI_Handler final : public engine::Behaviour {
public:
    // The scene the restart and next buttons load.
    static inline const std::string Gameplay_Scene = "Gameplay_2";

    GameManager* _GameManager = nullptr;  // set by the hub when it starts
    Objective_FewSec* _Objective_FewSec = nullptr;
    Timer_Scripts* _Timer_Scripts = nullptr;  // kept for the recipe scripts

    UI_Enum Set_UI = UI_Enum::None;
    UI_Enum UIStateBeforePause = UI_Enum::FPS;
    std::vector<UI_Data_Class> UI_Panels;

    engine::GameObject* Intraction_Panel = nullptr;
    engine::GameObject* JoyStick = nullptr;
    engine::GameObject* DragField = nullptr;
    engine::GameObject* Pause_Button = nullptr;
    // The play controls and the action buttons, as the coffee tutorial shows and hides them.
    engine::GameObject* FPS_Control_Panel = nullptr;
    engine::GameObject* Interation_Panel = nullptr;

    engine::GameObject* Open_Button = nullptr;
    engine::GameObject* Close_Button = nullptr;
    engine::GameObject* Pick_Button = nullptr;
    engine::GameObject* Throw_Button = nullptr;  // the place button
    engine::GameObject* Garbage_clean_Button = nullptr;
    engine::GameObject* Drag_Button = nullptr;
    engine::GameObject* UnDrag_Button = nullptr;
    engine::GameObject* Door_Unlock_Bar = nullptr;  // carries a filled image

    engine::GameObject* Stairs_Indicator = nullptr;
    engine::GameObject* UpStairs_Image = nullptr;
    engine::GameObject* DownStairs_Image = nullptr;
    engine::GameObject* MiniMap_Canvas = nullptr;
    engine::Text* Stairs_Instructions = nullptr;

    engine::Text* Objective_Info_Text = nullptr;
    std::vector<LevelVise_ObjectiveText> All_Objective_Texts;

    engine::Text* Dialog_Text = nullptr;  // its object carries the typing sound's source
    engine::GameObject* Next_Dialog_Button = nullptr;

    engine::Image* Xray_delay_Fill_Image = nullptr;
    engine::Text* Xray_Discription = nullptr;
    engine::Text* Xray_Progress = nullptr;

    engine::GameObject* RateUsDialog_Panel = nullptr;
    std::string Store_Page_Url;  // opened by "rate us now"

    engine::Text* Prompt_Text = nullptr;
    engine::Text* Pick_up_prompt_text = nullptr;  // hidden by the first pick

    bool Is_Holding_Unlock_Button = false;
    bool Onetime = true;

    UI_Handler();

    // Normal speed, no panel.
    void OnEnable() override;

    // Makes `Set_This_UI` the state: its panel only, the interaction panel only in FPS.
    void UI_Update(UI_Enum Set_This_UI);
    // Shows only panel `Set_This_UI` (for wiring from content; the state is left alone).
    void UI_Update(int Set_This_UI);
    // Back to FPS.
    void Update_UI_To_Defulat();

    // Open button shown when the hub's object is "Interact_Able" or has an animator.
    void Open_Button_Activate();
    // Hides Open and Close; Pick shown or hidden.
    void Pick_Button_Activate(bool Is_True);
    // The place button shown or hidden.
    void Throw_Button_Activater(bool Is_true);
    // The garbage-clean button shown or hidden.
    void GarbageClean_Buttom_Activate(bool Activate);
    // Shows the drag button.
    void Drag_button_Activate();
    // No effect.
    void Unlock_Button_Activate();
    void Hit_Buttom_Activate();

    // The hub opens or interacts with what is under the ray; Open hidden.
    void Open_Button_Pressed(engine::GameObject* this_Button);
    // Closes the animator under the ray; Close hidden.
    void Close_Button_Pressed();
    // The hub picks what is under the ray.
    void Pick_Button_Pressed();
    // The hub places the held object.
    void Throw_Button_Pressed();
    // Lets go of the hold-to-unlock bar (fill back to 0).
    void Hold_Button_Released();
    // Swaps the drag button for the undrag button.
    void Drag_In_Pressed();
    // Hides the undrag button.
    void UnDrag_Button_Pressed();
    // Shows the last objective again on the banner, `this_Button` hidden meanwhile.
    void Info_Gameplay(engine::GameObject* this_Button);
    // Normal speed, FPS.
    void Exit_Info_Gameplay();
    // Keeps the state, stops time and shows the pause menu.
    void Pause_Gameplay();
    // Normal speed and the state from before the pause.
    void Pause_Menu_Resume();
    // Normal speed and the gameplay scene afresh.
    void Pause_Menu_Restart();
    void Lev_Fail_Menu_Restart();
    // Normal speed; reloads the gameplay scene unless the case was completed.
    void Lev_Comp_Menu_Next();
    // Normal speed (the scene change is a further entry on the same button).
    void Pause_Menu_Home();
    void Lev_Comp_Menu_Home();
    void Lev_Fail_Menu_Home();
    // Opens the store page and never asks again.
    void RateUS_RateUsNow();
    // Never asks again.
    void RateUS_NewAskMeAgain();
    // No effect.
    void Clean_ButtonPressed();
    void Hold_button_Pressed();
    void Next_Instruction_Pressed();
    void Internet_Connection_TryAgain();
    void UI_Surgery_Update();

    // The click sound (true) or the warning sound (false), once.
    void Play_Button_Sound(bool Check);

    // The objective line of the current case and level.
    void Objective_Update();
    // The stairs indicator (up or down picture) instead of the minimap, or back.
    void Stairs_Indicator_Enabler(bool _Enable, std::string _text, bool Is_Up);
    // Shows `reason` on the prompt line for 3 seconds unless a prompt is already up.
    engine::Routine Show_Prompt_text(std::string reason);
    // Types `dialouge` a character every 0.005 s, then offers the next button (unless
    // `skipNext`) after `DialogDelay` seconds.
    engine::Routine TypeTextReal(std::string dialouge, float DialogDelay, bool skipNext);
    // The progress panel: fills over 5 seconds with `WorkInstruction`, then back to FPS.
    void XRay_Delay_Activater(std::string WorkInstruction);

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    // Fills the progress bar a frame at a time.
    engine::Routine XRay_Delay();
    // Shows or hides an optional object.
    static void Show(engine::GameObject* object, bool shown);
    // Shows only panel `index`.
    void Show_Panel(int index);
};

}  // namespace game
