// Sight: what the autoplay bot sees of the game, read the way a player reads the screen.
//
// A glance looks only at what is drawn: the objective banner's text, the objects that glow
// (their renderers' material lists end with the glow material), the placement targets shown
// (objects tagged as receivers with a drawn part), which HUD buttons are up, where the stick
// and the look area can be touched, and whether the success dialogue shows. It never looks at
// a script's fields. Things are found by the names and tags the HUD and the kitchen give them,
// which are what a player learns to recognise: "the pan glows", "the Pick button is up".
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/render/Mesh.h"

namespace engine {
class Camera;
class GameObject;
class PointerRouter;
class Renderer;
class Text;
class World;
}  // namespace engine

namespace app {

// The HUD's action buttons: the kitchen's four and the story levels' one.
enum class Offer : std::uint8_t { Pick, Place, Open, Close, Use };
inline constexpr std::size_t kOfferCount = 5;

// What a thing on screen is for, by the tag it carries (Usable: a story item).
enum class Kind : std::uint8_t { Pickable, Receiver, Switch, Usable, Other };

// A thing on screen: a glowing object or a shown placement target. A target with no drawn
// part of its own (the delivery window's opening) is seen as the station it belongs to: the
// drawn parts of its parent, among them the highlight that comes on when it is ready.
struct Seen {
    engine::Ref<engine::GameObject> object;  // the tagged object its drawn parts belong to
    Kind kind = Kind::Other;
    bool glowing = false;
    int parts = 0;          // drawn renderers
    engine::Bounds bounds;  // around its drawn parts, world space
};

// One frame as a player sees it.
struct Glance {
    std::string objective;  // the banner's text; empty while no banner shows
    std::vector<Seen> things;
    // Each action button while it is shown, else nullptr (Fingers::Tap checks that a tap would
    // land on it).
    std::array<engine::GameObject*, kOfferCount> buttons{};
    engine::GameObject* lookArea = nullptr;       // the touchable look area, if any
    engine::GameObject* stick = nullptr;          // the touchable movement stick, if any
    bool success = false;                         // the success dialogue shows
    engine::GameObject* narrationNext = nullptr;  // the narration box's Next, while it shows
    engine::GameObject* race = nullptr;           // the car's race button, while it shows
    bool goalShown = false;                       // the goal marker floats somewhere
    glm::vec3 goal{0.0f};                         // where it floats
    std::vector<glm::vec3> footprints;            // shown footprints, nearest first
    engine::GameObject* pointed = nullptr;        // the button a hint's hand points at
    bool playerShown = false;                     // the player's own figure is drawn
    glm::vec3 player{0.0f};                       // where she stands (under her figure)
    // What pops up over the game, while a tap would reach it: the consent question's two
    // answers, an ad card's close button (once it is there) and the rating card's "no".
    engine::GameObject* consentAccept = nullptr;
    engine::GameObject* consentDecline = nullptr;
    engine::GameObject* adClose = nullptr;
    engine::GameObject* ratingLater = nullptr;

    engine::GameObject* button(Offer o) const { return buttons[static_cast<std::size_t>(o)]; }
};

// The names and tags a glance goes by (the game's own words).
struct SightNames {
    std::string glowMaterial = "GlowShader";
    std::string banner = "Objective_Banner";
    std::string bannerText = "Objective_Text";
    std::string success = "SuccessDialogue";
    std::string lookArea = "LookArea";
    std::string stick = "MoveJoystick";
    std::array<std::string, kOfferCount> buttons = {"Pick_Button", "Place_Button", "Open_Button",
                                                    "Close_Button", "Action"};
    std::string storyBanner = "InstructionsPanel";
    std::string storyBannerText = "DialogueText";
    std::string narrationNext = "NarrationNextButton";
    std::string race = "RaceButton";
    std::string goalMarker = "GoalMarker";
    std::string footprint = "Footprint";  // followed by its number, nearest first
    std::string consentAccept = "ConsentAcceptButton";
    std::string consentDecline = "ConsentDeclineButton";
    std::string adClose = "AdCloseButton";
    std::string ratingLater = "RateLaterButton";
    std::string playerTag = "Player";
    // Hint hands: each points with its origin at the button to press.
    std::array<std::string, 2> hintHands = {"Tutorial_Hand", "InstRead_Hand_Gesture"};
    std::string pickTag = "Pick_Able";
    std::string receiveTag = "Receive_Able";
    std::array<std::string, 2> switchTags = {"Open_Able", "Interact_Able"};
    std::array<std::string, 3> storyTags = {"pickable", "engage", "interactable"};
};

// Looking is cheap because a sight keeps an index of the scene (every renderer with the thing
// it belongs to, the objects of the names it looks for, the banner's text, each target's
// station) and rebuilds it every `reindexEvery` looks, so objects made later are seen within
// that many frames.
class Sight {
public:
    explicit Sight(SightNames names = {}, int reindexEvery = 120);

    // Looks at the current frame as `camera` draws it; touchability is asked of `router`.
    Glance Look(const engine::World& world, const engine::Camera& camera,
                const engine::PointerRouter& router);

    // What a tag says a thing is for.
    Kind KindOfTag(const std::string& tag) const;

    const SightNames& names() const { return names_; }

private:
    struct Part {
        engine::Ref<engine::Renderer> renderer;
        engine::Ref<engine::GameObject> owner;  // the tagged object it belongs to
        Kind kind = Kind::Other;
    };
    // A target and what its station draws (for targets with nothing drawn of their own).
    struct Receiver {
        engine::Ref<engine::GameObject> object;
        std::vector<engine::Ref<engine::Renderer>> station;
    };
    // The banner and the text on it.
    struct Banner {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Text> text;
    };
    struct Index {
        std::vector<Part> parts;
        std::vector<Receiver> receivers;
        std::vector<Banner> banners;
        std::vector<engine::Ref<engine::GameObject>> successes;
        std::vector<engine::Ref<engine::GameObject>> lookAreas;
        std::vector<engine::Ref<engine::GameObject>> sticks;
        std::array<std::vector<engine::Ref<engine::GameObject>>, kOfferCount> buttons;
        std::vector<engine::Ref<engine::GameObject>> narrationNexts;
        std::vector<engine::Ref<engine::GameObject>> races;
        std::vector<engine::Ref<engine::GameObject>> goalMarkers;
        std::vector<engine::Ref<engine::GameObject>> footprints;  // in number order
        std::vector<engine::Ref<engine::Renderer>> player;        // the player's figure
        std::vector<engine::Ref<engine::GameObject>> consentAccepts, consentDeclines, adCloses,
            ratingLaters;
        std::vector<engine::Ref<engine::GameObject>> hintHands;
        std::vector<engine::Ref<engine::GameObject>> allButtons;  // every button widget
    };

    void Reindex(const engine::World& world);
    bool Glows(const engine::Renderer& r) const;

    SightNames names_;
    int reindexEvery_;
    int looks_ = 0;
    Index index_;
    // The look area and stick in use, kept while they stay shown (until the next index).
    engine::Ref<engine::GameObject> lookArea_;
    engine::Ref<engine::GameObject> stick_;
};

}  // namespace app
