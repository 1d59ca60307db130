// UI_Enum: the kitchen HUD's panel states; the value is also the index of the state's panel in
// UI_Handler::UI_Panels, so the order here is content's order too.
#pragma once

namespace game {

enum class UI_Enum : int {
    FPS = 0,  // normal play: the interaction panel
    Pause = 1,
    Level_Complete = 2,
    Level_Fail = 3,
    None = 4,  // no panel
    Level_Info = 5,
    Fail_Image = 6,
    Dialog_Panel = 7,
    XRay_Delay_Panel = 8,  // the progress panel
    Surgery_Panel = 9,     // no behaviour of its own
};

}  // namespace game
