// InputBindings: which on-screen buttons the keyboard and gamepad press.
//
// The frontend does not know the game, so a key taps the first interactable button (in scene
// order) whose object name is in that key's list. Keys are SDL key names ("E", "Escape").
// A gamepad's A button acts as "E" and its Start button as "Escape".
#pragma once

#include <map>
#include <string>
#include <vector>

namespace frontend {

struct InputBindings {
    std::map<std::string, std::vector<std::string>> keyButtons{
        {"E",
         {"Pick", "Place", "Open", "Close", "Interact", "Action", "Pick_Button", "Place_Button",
          "Open_Button", "Close_Button"}},
        {"Escape", {"Pause", "PauseButton", "Pause_Button"}},
    };
    float lookPixelsPerSecond = 900.0f;  // how fast a gamepad's right stick drags the look area
    float stickDeadZone = 0.2f;
};

}  // namespace frontend
