/*
 * Runs the kitchen HUD as a set of panels picked by index, at most one shown at a time, with the
 * interaction panel and Is_FPS_Enabled following whether the state is FPS. Button handlers, many
 * of them exposed by name, pass presses on to the game manager, set the time scale or load the
 * gameplay scene. Pausing saves the current state and resuming returns to it. Prompts, typed
 * dialogue and the progress panel are coroutines that spread their work over frames. Objects left
 * unset in a scene are skipped.
 */
#include "game/ui/UI_Handler.h"

#include <fmt/format.h>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/Item_Sound_Behaviour.h"
#include "game/core/PrefKeys.h"
#include "game/core/StaticVariables_Cooking.h"
#include "game/interaction/Custom_Animator.h"
#include "game/interaction/GameManager.h"
#include "game/ui/Objective_FewSec.h"
#include "platform/Device.h"

namespace game {

namespace {
constexpr double kPromptSeconds = 3.0;
constexpr double kTypeSecondsPerChar = 0.005;
// Time for the progress bar to go from empty to full: a frame of 0.02 s adds 0.004, so it takes
// about 250 such frames.
constexpr float kProgressSeconds = 5.0f;
constexpr double kProgressSettleSeconds = 0.5;

void ShowText(engine::Text* text, bool shown) {
    if (text)
        text->gameObject->SetActive(shown);
}
}  // namespace

UI_Handler::UI_Handler() {
    // The cast picks the int overload, so a call by name swaps the panel without changing the
    // stored state.
    Expose("UI_Update", static_cast<void (UI_Handler::*)(int)>(&UI_Handler::UI_Update));
    Expose("Update_UI_To_Defulat", &UI_Handler::Update_UI_To_Defulat);
    Expose("Open_Button_Activate", &UI_Handler::Open_Button_Activate);
    Expose("Drag_button_Activate", &UI_Handler::Drag_button_Activate);
    Expose("Unlock_Button_Activate", &UI_Handler::Unlock_Button_Activate);
    Expose("Hit_Buttom_Activate", &UI_Handler::Hit_Buttom_Activate);
    Expose("Close_Button_Pressed", &UI_Handler::Close_Button_Pressed);
    Expose("Pick_Button_Pressed", &UI_Handler::Pick_Button_Pressed);
    Expose("Throw_Button_Pressed", &UI_Handler::Throw_Button_Pressed);
    Expose("Hold_Button_Released", &UI_Handler::Hold_Button_Released);
    Expose("Drag_In_Pressed", &UI_Handler::Drag_In_Pressed);
    Expose("UnDrag_Button_Pressed", &UI_Handler::UnDrag_Button_Pressed);
    Expose("Exit_Info_Gameplay", &UI_Handler::Exit_Info_Gameplay);
    Expose("Pause_Gameplay", &UI_Handler::Pause_Gameplay);
    Expose("Pause_Menu_Resume", &UI_Handler::Pause_Menu_Resume);
    Expose("Pause_Menu_Restart", &UI_Handler::Pause_Menu_Restart);
    Expose("Lev_Fail_Menu_Restart", &UI_Handler::Lev_Fail_Menu_Restart);
    Expose("Lev_Comp_Menu_Next", &UI_Handler::Lev_Comp_Menu_Next);
    Expose("Pause_Menu_Home", &UI_Handler::Pause_Menu_Home);
    Expose("Lev_Comp_Menu_Home", &UI_Handler::Lev_Comp_Menu_Home);
    Expose("Lev_Fail_Menu_Home", &UI_Handler::Lev_Fail_Menu_Home);
    Expose("RateUS_RateUsNow", &UI_Handler::RateUS_RateUsNow);
    Expose("RateUS_NewAskMeAgain", &UI_Handler::RateUS_NewAskMeAgain);
    Expose("Clean_ButtonPressed", &UI_Handler::Clean_ButtonPressed);
    Expose("Hold_button_Pressed", &UI_Handler::Hold_button_Pressed);
    Expose("Next_Instruction_Pressed", &UI_Handler::Next_Instruction_Pressed);
    Expose("Internet_Connection_TryAgain", &UI_Handler::Internet_Connection_TryAgain);
    Expose("UI_Surgery_Update", &UI_Handler::UI_Surgery_Update);
    Expose("Objective_Update", &UI_Handler::Objective_Update);
    Expose("XRay_Delay_Activater", &UI_Handler::XRay_Delay_Activater);
}

// A pause leaves the time scale at 0, so it is put back to 1 before the HUD starts from None.
void UI_Handler::OnEnable() {
    engine::Time::SetTimeScale(1.0f);
    UI_Update(UI_Enum::None);
}

void UI_Handler::Show(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// An index outside the list hides every listed panel. None has the value 4, so entry 4 must have
// no object if None is to show nothing.
void UI_Handler::Show_Panel(int index) {
    for (int i = 0; i < static_cast<int>(UI_Panels.size()); ++i)
        Show(UI_Panels[static_cast<std::size_t>(i)].Mian_UI_Panel, i == index);
}

// The full state change: it records the state that Pause_Gameplay later saves and publishes the
// FPS flag. FPS, for example, shows the interaction panel together with entry 0.
void UI_Handler::UI_Update(UI_Enum Set_This_UI) {
    Set_UI = Set_This_UI;
    const bool fps = Set_This_UI == UI_Enum::FPS;
    StaticVariables_Cooking::Is_FPS_Enabled = fps;
    Show(Intraction_Panel, fps);
    Show_Panel(static_cast<int>(Set_This_UI));
}

// Swaps the panel alone. Set_UI, Is_FPS_Enabled and the interaction panel keep their values, so a
// pause after this call saves the earlier state.
void UI_Handler::UI_Update(int Set_This_UI) {
    Show_Panel(Set_This_UI);
}

void UI_Handler::Update_UI_To_Defulat() {
    UI_Update(UI_Enum::FPS);
}

// The button is offered when the item now hit is tagged "Interact_Able", or when the game manager
// holds a custom animator, whatever was hit. Without a game manager it is hidden.
void UI_Handler::Open_Button_Activate() {
    bool offer = false;
    if (_GameManager)
        offer = (_GameManager->Current_Hit_Item &&
                 _GameManager->Current_Hit_Item->CompareTag("Interact_Able")) ||
                _GameManager->_Custom_Animator != nullptr;
    Show(Open_Button, offer);
}

// Open and close are hidden even when Is_True is false, so that call clears the three buttons
// together.
void UI_Handler::Pick_Button_Activate(bool Is_True) {
    Show(Open_Button, false);
    Show(Close_Button, false);
    Show(Pick_Button, Is_True);
}

void UI_Handler::Throw_Button_Activater(bool Is_true) {
    Show(Throw_Button, Is_true);
}

void UI_Handler::GarbageClean_Buttom_Activate(bool Activate) {
    Show(Garbage_clean_Button, Activate);
}

void UI_Handler::Drag_button_Activate() {
    Show(Drag_Button, true);
}

void UI_Handler::Unlock_Button_Activate() {}

void UI_Handler::Hit_Buttom_Activate() {}

// The game manager gets the pressed button's object; the open button goes away whatever comes of
// the call.
void UI_Handler::Open_Button_Pressed(engine::GameObject* this_Button) {
    if (_GameManager)
        _GameManager->Unlocking_Door(this_Button);
    Show(Open_Button, false);
}

// Closes through the animator the game manager holds at the time of the press, and hides the
// button even when there is none.
void UI_Handler::Close_Button_Pressed() {
    if (_GameManager && _GameManager->_Custom_Animator)
        _GameManager->_Custom_Animator->Close_Anim();
    Show(Close_Button, false);
}

void UI_Handler::Pick_Button_Pressed() {
    if (_GameManager)
        _GameManager->Pick_Object();
    Play_Button_Sound(true);
}

void UI_Handler::Throw_Button_Pressed() {
    if (_GameManager)
        _GameManager->Drop_Item();
    Play_Button_Sound(true);
}

// Letting go ends the hold and empties the bar, whose Image is looked up on the object at each
// release.
void UI_Handler::Hold_Button_Released() {
    Is_Holding_Unlock_Button = false;
    if (Door_Unlock_Bar)
        if (auto* bar = Door_Unlock_Bar->GetComponent<engine::Image>())
            bar->SetFillAmount(0.0f);
}

void UI_Handler::Drag_In_Pressed() {
    Show(Drag_Button, false);
    Show(UnDrag_Button, true);
}

void UI_Handler::UnDrag_Button_Pressed() {
    Show(UnDrag_Button, false);
}

// Shows the last objective again. The button is handed over first because Show_Objective hides
// whatever _Button holds, and the banner's routine switches it back on when its wait ends.
void UI_Handler::Info_Gameplay(engine::GameObject* this_Button) {
    Play_Button_Sound(true);
    if (!_Objective_FewSec)
        return;
    _Objective_FewSec->_Button = this_Button;
    _Objective_FewSec->Show_Objective(_Objective_FewSec->lastObj_text);
}

void UI_Handler::Exit_Info_Gameplay() {
    engine::Time::SetTimeScale(1.0f);
    UI_Update(UI_Enum::FPS);
}

void UI_Handler::Pause_Gameplay() {
    Play_Button_Sound(true);
    // Saved before UI_Update, which overwrites Set_UI with Pause.
    UIStateBeforePause = Set_UI;
    engine::Time::SetTimeScale(0.0f);
    UI_Update(UI_Enum::Pause);
}

void UI_Handler::Pause_Menu_Resume() {
    Play_Button_Sound(true);
    engine::Time::SetTimeScale(1.0f);
    // Goes through the full state change, so a pause taken in FPS brings back the interaction
    // panel and the FPS flag along with panel 0.
    UI_Update(UIStateBeforePause);
}

void UI_Handler::Pause_Menu_Restart() {
    Play_Button_Sound(true);
    engine::Time::SetTimeScale(1.0f);
    engine::SceneManager::LoadScene(Gameplay_Scene);
}

void UI_Handler::Lev_Fail_Menu_Restart() {
    Pause_Menu_Restart();
}

void UI_Handler::Lev_Comp_Menu_Next() {
    Play_Button_Sound(true);
    engine::Time::SetTimeScale(1.0f);
    // While the case is unfinished the gameplay scene is loaded again. Once it is complete the
    // flag is cleared instead, and no scene is loaded here.
    if (!StaticVariables_Cooking::IsCaseCompleted)
        engine::SceneManager::LoadScene(Gameplay_Scene);
    else
        StaticVariables_Cooking::IsCaseCompleted = false;
}

void UI_Handler::Pause_Menu_Home() {
    Play_Button_Sound(true);
    engine::Time::SetTimeScale(1.0f);
}

void UI_Handler::Lev_Comp_Menu_Home() {
    Pause_Menu_Home();
}

void UI_Handler::Lev_Fail_Menu_Home() {
    Pause_Menu_Home();
}

void UI_Handler::RateUS_RateUsNow() {
    platform::Device::Get().OpenURL(Store_Page_Url);
    Show(RateUsDialog_Panel, false);
    // Stored as soon as the store page has been asked for, whether or not the player leaves a
    // rating.
    engine::PlayerPrefs::SetInt(PrefKeys::DontShowMeAgain, 1);
}

void UI_Handler::RateUS_NewAskMeAgain() {
    engine::PlayerPrefs::SetInt(PrefKeys::DontShowMeAgain, 1);
    Show(RateUsDialog_Panel, false);
}

void UI_Handler::Clean_ButtonPressed() {}
void UI_Handler::Hold_button_Pressed() {}
void UI_Handler::Next_Instruction_Pressed() {}
void UI_Handler::Internet_Connection_TryAgain() {}
void UI_Handler::UI_Surgery_Update() {}

// `Check` selects the sound: true plays the click, false the warning. With no sound player
// instance, nothing is played.
void UI_Handler::Play_Button_Sound(bool Check) {
    if (Item_Sound_Behaviour* player = Item_Sound_Behaviour::Instance())
        player->Play_Sound(Check ? All_Intrection_Sounds::click : All_Intrection_Sounds::Warning,
                           false, true);
}

// Finds line Level_ID of case MainCase_ID. The case is checked first because its list gives the
// limit for the level. With two cases, case id 2 is logged as an error and the old text stays.
void UI_Handler::Objective_Update() {
    const int caseId = StaticVariables_Cooking::MainCase_ID;
    const int levelId = StaticVariables_Cooking::Level_ID;
    if (!Objective_Info_Text)
        return;
    if (caseId < 0 || caseId >= static_cast<int>(All_Objective_Texts.size())) {
        engine::LogError("UI: no objective texts for case {}", caseId);
        return;
    }
    const auto& lines = All_Objective_Texts[static_cast<std::size_t>(caseId)].Objective;
    if (levelId < 0 || levelId >= static_cast<int>(lines.size())) {
        engine::LogError("UI: no objective text for case {} level {}", caseId, levelId);
        return;
    }
    Objective_Info_Text->text = lines[static_cast<std::size_t>(levelId)];
}

// The stairs indicator and the mini map take turns. The text is written on both paths, so a caller
// switching the indicator off replaces the instructions too, with an empty string if it passes
// one.
void UI_Handler::Stairs_Indicator_Enabler(bool _Enable, std::string _text, bool Is_Up) {
    if (_Enable) {
        Show(UpStairs_Image, Is_Up);
        Show(DownStairs_Image, !Is_Up);
        Show(Stairs_Indicator, true);
        Show(MiniMap_Canvas, false);
    } else {
        Show(Stairs_Indicator, false);
        Show(MiniMap_Canvas, true);
    }
    if (Stairs_Instructions)
        Stairs_Instructions->text = std::move(_text);
}

engine::Routine UI_Handler::Show_Prompt_text(std::string reason) {
    // The text object's own active flag serves as the lock: a prompt asked for while another is up
    // is dropped, not queued.
    if (!Prompt_Text || Prompt_Text->gameObject->activeSelf())
        co_return;
    Prompt_Text->text = std::move(reason);
    ShowText(Prompt_Text, true);
    co_await engine::wait_seconds(kPromptSeconds);
    ShowText(Prompt_Text, false);
}

// Types the line one char per wait, so 200 chars ask for 1 s of waits in total, with the voice
// playing from the first to the last; DialogDelay is added after that.
engine::Routine UI_Handler::TypeTextReal(std::string dialouge, float DialogDelay, bool skipNext) {
    if (!Dialog_Text)
        co_return;
    auto* voice = Dialog_Text->gameObject->GetComponent<engine::AudioSource>();
    Dialog_Text->text.clear();
    if (voice)
        voice->Play();
    for (char c : dialouge) {
        // Inside the loop, so a button switched on in mid-line goes off again with the next char.
        // An empty line skips this and leaves the button as it was.
        Show(Next_Dialog_Button, false);
        Dialog_Text->text += c;
        co_await engine::wait_seconds(kTypeSecondsPerChar);
    }
    if (voice)
        voice->Stop();
    co_await engine::wait_seconds(DialogDelay);
    // Comes after the typing and the delay, so this routine offers the next line only once the
    // whole text has been up for DialogDelay.
    if (!skipNext)
        Show(Next_Dialog_Button, true);
}

void UI_Handler::XRay_Delay_Activater(std::string WorkInstruction) {
    if (Xray_Discription)
        Xray_Discription->text = std::move(WorkInstruction);
    // The routine loops while the fill is below 1, so a bar still full from an earlier run would
    // end it at once if it were not emptied before the start.
    if (Xray_delay_Fill_Image)
        Xray_delay_Fill_Image->SetFillAmount(0.0f);
    UI_Update(UI_Enum::XRay_Delay_Panel);
    StartCoroutine(XRay_Delay());
}

engine::Routine UI_Handler::XRay_Delay() {
    if (!Xray_delay_Fill_Image)
        co_return;
    while (Xray_delay_Fill_Image->fillAmount() < 1.0f) {
        // The bar's fill is itself the timer; no separate elapsed time is kept, so changing the
        // fill from elsewhere changes how long the panel lasts.
        Xray_delay_Fill_Image->SetFillAmount(Xray_delay_Fill_Image->fillAmount() +
                                             engine::Time::deltaTime() / kProgressSeconds);
        // A percentage with at most one decimal: thousandths rounded half to even.
        const float percent =
            std::nearbyint(Xray_delay_Fill_Image->fillAmount() * 1000.0f) / 1000.0f * 100.0f;
        // A fill of 0.3337 rounds to 334 thousandths, which reads as about 33.4 percent.
        if (Xray_Progress)
            Xray_Progress->text = fmt::format("Progress : {} %", percent);
        co_await engine::next_frame();
    }
    // Passes through None first, so the interaction panel and the FPS flag come back after the
    // settle time and not in the frame the bar fills.
    UI_Update(UI_Enum::None);
    co_await engine::wait_seconds(kProgressSettleSeconds);
    UI_Update(UI_Enum::FPS);
}

// The references are reported as optional, in keeping with the null checks made before the methods
// above use them.
void UI_Handler::VisitReferences(engine::ReferenceVisitor& v) {
    v.Optional("_Objective_FewSec", _Objective_FewSec);
    v.Optional("_Timer_Scripts", _Timer_Scripts);
    v.Optional("Intraction_Panel", Intraction_Panel);
    v.Optional("Open_Button", Open_Button);
    v.Optional("Close_Button", Close_Button);
    v.Optional("Pick_Button", Pick_Button);
    v.Optional("Throw_Button", Throw_Button);
    v.Optional("Objective_Info_Text", Objective_Info_Text);
    v.Optional("Dialog_Text", Dialog_Text);
    v.Optional("Prompt_Text", Prompt_Text);
    v.Optional("Pick_up_prompt_text", Pick_up_prompt_text);
}

}  // namespace game
