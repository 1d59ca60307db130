// MenuPlay: the bot going from the menu's front page to the kitchen, as a player does.
//
// It taps Recipes, reads every recipe card (dragging the list up until no new card shows,
// then back down to the one it wants), taps the recipe it was asked for, reads the ingredients and
// taps Start, watches the loading bar, and taps Next through the kitchen manager's lines until
// the manager is done. It reads only what MenuSight sees and acts only through its fingers,
// one step before each frame. A screen that stays the same for `stuckSeconds` ends the trip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/bot/Fingers.h"
#include "app/bot/MenuSight.h"

namespace engine {
class World;
}

namespace app {

enum class MenuStage : std::uint8_t { Front, Cards, Ingredients, Loading, Dialog, Done, Stuck };

struct SeenCard {
    std::string label;
    bool locked = false;
};

// What the trip saw, in order.
struct MenuTrip {
    std::vector<SeenCard> cards;
    std::vector<std::string> ingredients;   // the texts of the recipe's screen
    std::vector<std::string> loading;       // each new "Loading : ..." text
    std::vector<std::string> managerLines;  // each line once fully typed
};

struct MenuPlaySettings {
    std::string recipe = "Coffee";  // the card to cook: the start of its label
    std::string recipes = "Recipes";
    std::string start = "Start";
    std::string next = "Next";
    std::string loadingPrefix = "Loading :";
    std::string dialogText = "DialogText";  // the manager's line
    double stuckSeconds = 30.0;
    std::string list = "RecipeList";  // the scroll view the cards are dragged in
    // One drag moves the finger this share of the list's height (from its middle, so it never
    // has to lift and land again, which would tap a card), over `dragFrames` frames.
    float dragShare = 0.35f;
    int dragFrames = 12;
};

class MenuPlay {
public:
    explicit MenuPlay(engine::World& world, MenuPlaySettings settings = {});
    MenuPlay(const MenuPlay&) = delete;
    MenuPlay& operator=(const MenuPlay&) = delete;

    // Looks and moves the fingers for this frame; call before each World::Tick.
    MenuStage Step();

    MenuStage stage() const { return stage_; }
    // The stage it got stuck in (meaningful once stage() is Stuck).
    MenuStage stuckIn() const { return stuckIn_; }
    const MenuTrip& trip() const { return trip_; }

private:
    void Cards(const std::vector<MenuButton>& buttons);
    void Note(const std::vector<MenuButton>& buttons);
    void Move(MenuStage next);
    std::string DialogLine() const;

    engine::World& world_;
    MenuPlaySettings settings_;
    MenuSight sight_;
    Fingers fingers_;
    MenuStage stage_ = MenuStage::Front;
    MenuStage stuckIn_ = MenuStage::Front;
    MenuTrip trip_;
    std::uint64_t frames_ = 0;
    std::uint64_t stageFrames_ = 0;
    // Scrolling the cards: the finger's frames left in this drag, which way, and how many
    // drags in a row showed nothing new.
    int dragLeft_ = 0;
    float dragWay_ = 1.0f;
    int dullDrags_ = 0;
    std::size_t cardsBefore_ = 0;
    bool listRead_ = false;
    int settle_ = 0;  // frames to wait before the next look
};

// Runs the trip on the world's current scene (the menu) for at most `maxFrames` frames of
// 1/60 s, ticking the world; returns what it saw and where it ended.
MenuStage CookFromMenu(engine::World& world, const MenuPlaySettings& settings,
                       std::uint64_t maxFrames, MenuTrip* trip = nullptr);

}  // namespace app
