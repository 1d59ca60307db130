/*
 * Shows the consent question and the full-screen cards, and reports back through callbacks handed
 * in with each request. One component holds the state of a single card: ShowCard stores the
 * callbacks and resets the clock, Update advances that clock and sets the bar, countdown and close
 * button from it, and Close ends the card. Consent runs on a shorter path, from AskConsent through
 * a button to Answer. The builder functions create the widgets once, switched off, and store
 * pointers to them in the component, so later calls only fill in text and toggle objects.
 */
#include "content/ui/AdCards.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "content/Build.h"
#include "content/LevelTable.h"
#include "content/ui/Hud.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/PrefKeys.h"
#include "game/services/AdManager_Intersititial.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/services/ConsentController.h"

namespace content {

namespace {

using engine::Anchor;
using engine::RectTransform;

constexpr glm::vec4 kCardColor{0.08f, 0.20f, 0.27f, 1.0f};
constexpr glm::vec4 kBarTrack{1.0f, 1.0f, 1.0f, 0.25f};
constexpr glm::vec4 kDeclineColor{0.80f, 0.82f, 0.86f, 1.0f};

// The button must have a Text somewhere below it, since the result of the search is used
// unchecked.
void Label(engine::Button* button, int fontSize) {
    button->gameObject->GetComponentInChildren<engine::Text>(true)->fontSize = fontSize;
}

// The question, in plain words, with its two answers side by side.
engine::GameObject* ConsentDialog(RectTransform* root, AdCards& cards) {
    // Darker than the HUD's shade: the question comes first, before anything behind it.
    engine::Image* shade = engine::MakePanel("ConsentDialog", root, {0.0f, 0.0f, 0.0f, 0.85f});
    engine::Image* box = engine::MakeImage("Box", shade->rectTransform(),
                                           {Anchor::Center, {0, 0}, {1320, 860}}, hud::kPanel);
    RectTransform* b = box->rectTransform();
    engine::MakeText("Title", b, "<b>Your privacy</b>", {Anchor::Top, {0, -50}, {1200, 110}}, 64);
    engine::Text* body = engine::MakeText(
        "Body", b,
        "Between levels Dayshift shows cards for its other mode and recipes. May it choose them "
        "from your progress in the game? Nothing is sent anywhere either way. You can change "
        "this at any time in Settings.",
        {Anchor::Top, {0, -190}, {1180, 400}}, 44);
    body->alignment = engine::TextAnchor::UpperCenter;
    engine::Button* accept = engine::MakeButton("ConsentAcceptButton", b, "Accept",
                                                {Anchor::Bottom, {300, 70}, {520, 160}});
    accept->gameObject->GetComponent<engine::Image>()->color = hud::kButton;
    Label(accept, 52);
    engine::Button* decline = engine::MakeButton("ConsentDeclineButton", b, "Decline",
                                                 {Anchor::Bottom, {-300, 70}, {520, 160}});
    decline->gameObject->GetComponent<engine::Image>()->color = kDeclineColor;
    Label(decline, 52);
    // Both buttons lead to the same method and differ only in the bound argument, so Answer is the
    // one place that hides the dialog and reports the choice.
    Bind(accept->onClick, &cards, &AdCards::Answer, true);
    Bind(decline->onClick, &cards, &AdCards::Answer, false);
    shade->gameObject->SetActive(false);
    return shade->gameObject;
}

// Fills the widget pointers in `cards` that ShowCard, Update and Close work through, so it has to
// run before a card can appear: ShowCard returns early while `card` is null.
void Card(RectTransform* root, AdCards& cards) {
    engine::Image* card = engine::MakePanel("AdCard", root, kCardColor);
    RectTransform* c = card->rectTransform();
    engine::MakeText("Tag", c, "Dayshift", {Anchor::TopLeft, {200, -40}, {320, 80}}, 40);
    cards.cardTitle = engine::MakeText("Title", c, "", {Anchor::Center, {0, 220}, {1400, 160}}, 88);
    cards.cardBody = engine::MakeText("Body", c, "", {Anchor::Center, {0, 20}, {1300, 200}}, 48);
    // Countdown and close button share the top-right corner and overlap. Update keeps exactly one
    // of them active, so a change to one's place should be matched in the other.
    cards.cardCountdown =
        engine::MakeText("Countdown", c, "", {Anchor::TopRight, {-60, -60}, {420, 110}}, 44);
    cards.closeButton =
        engine::MakeButton("AdCloseButton", c, "Close", {Anchor::TopRight, {-60, -50}, {300, 160}});
    cards.closeButton->gameObject->GetComponent<engine::Image>()->color = hud::kButton;
    Label(cards.closeButton, 48);
    Bind(cards.closeButton->onClick, &cards, &AdCards::Close);
    engine::Image* track =
        engine::MakeImage("WatchTrack", c, {Anchor::Bottom, {0, 160}, {1200, 36}}, kBarTrack);
    // The bar is a child of the track and stretches over it, which is why ShowCard can hide both
    // by switching off the bar's parent.
    cards.watchBar = engine::MakeImage("WatchBar", track->rectTransform(),
                                       {Anchor::Stretch, {}, {}}, hud::kButton);
    cards.watchBar->type = engine::ImageType::Filled;
    cards.watchBar->fillMethod = engine::FillMethod::Horizontal;
    cards.watchBar->SetFillAmount(0.0f);
    cards.card = card->gameObject;
    card->gameObject->SetActive(false);
}

}  // namespace

// Falls back to the rotating pitches when the choice is not personalised, and also when the stored
// level number has no entry or its entry is not available.
AdCards::Pitch AdCards::PickPitch(bool personalised, int turn) {
    if (personalised) {
        const int next = engine::PlayerPrefs::GetInt(game::PrefKeys::unlockedMax, 0);
        const LevelEntry* level = FindLevel(next);
        if (level && level->available) {
            const bool kitchen = level->kind == LevelKind::Kitchen;
            return {fmt::format("Up next: {}", level->name),
                    kitchen ? "Cook it step by step in the hotel kitchen."
                            : "Her day goes on at home and on the road."};
        }
    }
    static const std::array<Pitch, 3> kPitches = {{
        {"Cook in the hotel kitchen",
         "Scrambled eggs, soups, a chocolate cake: seven recipes are waiting."},
        {"Her day at home",
         "Toast, the baby's bath, the drive to day-care: play the story of her day."},
        {"Try the chocolate cake", "Bake it layer by layer in the hotel kitchen."},
    }};
    // The remainder makes the pitches repeat: turns 0, 1, 2 give the three in order, and turn 4
    // gives 4 % 3 = 1, the day at home.
    return kPitches[static_cast<std::size_t>(turn) % kPitches.size()];
}

// Holds one pending callback, so asking again before an answer replaces the earlier one.
void AdCards::AskConsent(std::function<void(bool accepted)> answered) {
    answered_ = std::move(answered);
    if (consentDialog)
        consentDialog->SetActive(true);
}

void AdCards::Answer(bool accepted) {
    if (consentDialog)
        consentDialog->SetActive(false);
    // The callback is taken out of the member before it runs. It may then call AskConsent again
    // without its new callback being wiped, and a second press finds nothing to call.
    std::function<void(bool)> answered = std::move(answered_);
    answered_ = nullptr;
    if (answered)
        answered(accepted);
}

void AdCards::ShowCard(platform::AdFormat format, bool personalised, std::function<void()> opened,
                       std::function<void()> watched, std::function<void()> closed) {
    // Both refusals come before any member is written, so a rejected request leaves the running
    // card's clock and callbacks as they were.
    if (showing_) {
        engine::Log("ADS: a card is already up; this one is not shown");
        return;
    }
    if (!card)
        return;
    format_ = format;
    watched_ = std::move(watched);
    closed_ = std::move(closed);
    showing_ = true;
    watchedToEnd_ = false;
    shownFor_ = 0.0;
    // The turn advances on personalised cards too, although their text may not use it.
    const Pitch pitch = PickPitch(personalised, turn_++);
    if (cardTitle)
        cardTitle->text = "<b>" + pitch.title + "</b>";
    const bool rewarded = format == platform::AdFormat::Rewarded;
    if (cardBody)
        cardBody->text =
            rewarded ? pitch.body + "\nWatch it to the end for your reward." : pitch.body;
    if (watchBar) {
        watchBar->SetFillAmount(0.0f);
        // Hides the whole track on cards without a reward; switching off the bar alone would leave
        // an empty strip.
        watchBar->transform->parent()->gameObject->SetActive(rewarded);
    }
    if (closeButton)
        closeButton->gameObject->SetActive(false);
    card->SetActive(true);
    // Runs one step at once so the countdown and button label are right from the first frame.
    // `showing_` has to be set by now, or Update would return without doing anything.
    Update();
    if (opened)
        opened();
}

void AdCards::Update() {
    if (!showing_)
        return;
    shownFor_ += engine::Time::unscaledDeltaTime();
    const bool rewarded = format_ == platform::AdFormat::Rewarded;
    if (rewarded) {
        // Capped at 1 because the clock keeps running after the end. With 5 seconds to watch, 2
        // seconds give 0.4 and 7 seconds still give 1.
        if (watchBar)
            watchBar->SetFillAmount(static_cast<float>(std::min(1.0, shownFor_ / watchSeconds)));
        if (!watchedToEnd_ && shownFor_ >= watchSeconds) {
            // Set before the callback and cleared only by ShowCard, so the reward is reported at
            // most once per card.
            watchedToEnd_ = true;
            if (watched_)
                watched_();
        }
    }
    // Closing and earning have separate limits. With the defaults a rewarded card offers "Skip"
    // from 3 seconds and "Close" from 5.
    const bool canClose = shownFor_ >= closeDelay;
    if (closeButton) {
        closeButton->gameObject->SetActive(canClose);
        // Closing a rewarded card early is skipping it: it pays nothing.
        closeButton->gameObject->GetComponentInChildren<engine::Text>(true)->text =
            rewarded && !watchedToEnd_ ? "Skip" : "Close";
    }
    if (cardCountdown) {
        cardCountdown->gameObject->SetActive(!canClose);
        // Rounding up keeps the count from showing 0 while the button is still hidden: with a
        // delay of 3, 0.4 seconds in gives 2.6 and shows 3, and 2.1 seconds in shows 1.
        if (!canClose)
            cardCountdown->text =
                fmt::format("Close in {}", static_cast<int>(std::ceil(closeDelay - shownFor_)));
    }
}

void AdCards::Close() {
    if (!showing_)
        return;
    // Cleared before `closed` runs, so that callback can open the next card without being refused.
    // Moving the callback out first likewise keeps it from erasing the new card's own.
    showing_ = false;
    if (card)
        card->SetActive(false);
    watched_ = nullptr;
    std::function<void()> closed = std::move(closed_);
    closed_ = nullptr;
    if (closed)
        closed();
}

// The optional widgets affect only what is displayed: the clock and the callbacks run without
// them. The close button is required because its click is what is bound to Close.
void AdCards::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("consentDialog", consentDialog);
    v.Required("card", card);
    v.Required("closeButton", closeButton);
    v.Optional("cardTitle", cardTitle);
    v.Optional("cardBody", cardBody);
    v.Optional("cardCountdown", cardCountdown);
    v.Optional("watchBar", watchBar);
}

void BuildAdManager() {
    Build manager = Build::Object("AdManager");
    auto* consent = manager.Add<game::ConsentController>();
    auto* ads = manager.Add<game::AdManager_Intersititial>();
    ads->_consentController = consent;
    auto* handler = manager.Add<game::AdsRespnseHandle>();
    game::BindAdEvents(*ads, *handler);

    engine::Canvas* canvas = engine::MakeCanvas("Canvas_Ads", 20);
    canvas->matchWidthOrHeight = 1.0f;
    canvas->transform->SetParent(manager.transform(), false);
    // The component comes before its widgets because the builders bind their buttons to it and
    // write their pointers into it.
    auto* cards = canvas->gameObject->AddComponent<AdCards>();
    RectTransform* root = engine::RootOf(canvas);
    cards->consentDialog = ConsentDialog(root, *cards);
    Card(root, *cards);
}

}  // namespace content
