// AdCards: the desktop ad network's screens: the consent question and the full-screen cards.
//
// They sit on a canvas of their own above every other ("Canvas_Ads"), under the ads manager's
// object, so they survive scene loads with it. The consent dialog ("ConsentDialog") says what
// is asked in plain words, with "ConsentAcceptButton" and "ConsentDeclineButton". A card
// ("AdCard") shows the other mode or another recipe; its close button ("AdCloseButton")
// appears after `closeDelay` seconds, a countdown standing in its place until then. A
// rewarded card runs its bar for `watchSeconds`; closing it before the end pays nothing. The
// waits count real time, so a paused game does not hold a card open.
#pragma once

#include <functional>
#include <string>

#include "platform/Ads.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace content {

class AdCards final : public platform::AdScreens {
public:
    double closeDelay = 3.0;
    double watchSeconds = 5.0;
    engine::GameObject* consentDialog = nullptr;
    engine::GameObject* card = nullptr;
    engine::Text* cardTitle = nullptr;
    engine::Text* cardBody = nullptr;
    engine::Text* cardCountdown = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Image* watchBar = nullptr;  // rewarded cards only

    void AskConsent(std::function<void(bool accepted)> answered) override;
    void ShowCard(platform::AdFormat format, bool personalised, std::function<void()> opened,
                  std::function<void()> watched, std::function<void()> closed) override;

    // The consent buttons' answers.
    void Answer(bool accepted);
    // The close button.
    void Close();
    // Whether a card is up.
    bool showing() const { return showing_; }

    void Update() override;

    void VisitReferences(engine::ReferenceVisitor& v) override;

    // What a card says: the other mode, or the next recipe to try. A personalised card is
    // picked from the player's progress; otherwise the cards take turns.
    struct Pitch {
        std::string title;
        std::string body;
    };
    static Pitch PickPitch(bool personalised, int turn);

private:
    std::function<void(bool)> answered_;
    std::function<void()> watched_;
    std::function<void()> closed_;
    platform::AdFormat format_ = platform::AdFormat::Interstitial;
    bool showing_ = false;
    bool watchedToEnd_ = false;
    double shownFor_ = 0.0;
    int turn_ = 0;
};

// Builds the ads manager's object ("AdManager": AdManager_Intersititial, its consent
// controller, AdsRespnseHandle bound to it, and the cards). In a later scene the copy
// destroys itself and the first one stays.
void BuildAdManager();

}  // namespace content
