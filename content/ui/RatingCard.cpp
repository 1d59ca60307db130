/*
 * Asks the player to rate the game and hands the yes or no back to whoever asked. ShowCard stores
 * the callback and opens the card; a button calls Answer, which closes it and passes the choice
 * on. BuildServices creates the card hidden and wires both buttons, along with the scene's other
 * services.
 */
#include "content/ui/RatingCard.h"

#include "content/Build.h"
#include "content/ui/AdCards.h"
#include "content/ui/Hud.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/services/Analytics_Mediator.h"
#include "game/services/ReviewManagerHandle.h"
#include "game/ui/generalSettings.h"

namespace content {

namespace {

using engine::Anchor;

constexpr glm::vec4 kLaterColor{0.80f, 0.82f, 0.86f, 1.0f};

}  // namespace

// Holds one callback at a time: a second call before an answer replaces the first.
void RatingCard::ShowCard(std::function<void(bool rate)> answered) {
    answered_ = std::move(answered);
    if (card)
        card->SetActive(true);
}

void RatingCard::Answer(bool rate) {
    if (card)
        card->SetActive(false);
    if (!rate)
        if (auto* settings = engine::FindObjectOfType<game::generalSettings>())
            settings->rateMenuClosed();
    // The member is emptied before the call, so a callback that opens the card again keeps its new
    // callback, and a repeated answer finds nothing to call.
    std::function<void(bool)> answered = std::move(answered_);
    answered_ = nullptr;
    if (answered)
        answered(rate);
}

bool RatingCard::showing() const {
    return card && card->activeSelf();
}

void RatingCard::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("card", card);
}

void BuildServices() {
    Build::Object("Analytics_Mediator").Add<game::Analytics_Mediator>();
    Build review = Build::Object("ReviewManager");
    review.Add<game::ReviewManagerHandle>();

    engine::Canvas* canvas = engine::MakeCanvas("Canvas_Rating", 15);
    canvas->matchWidthOrHeight = 1.0f;
    canvas->transform->SetParent(review.transform(), false);
    // Sits on the canvas, not on the shade it switches, so it stays active while the card is
    // hidden.
    auto* rating = canvas->gameObject->AddComponent<RatingCard>();
    engine::Image* shade = engine::MakePanel("RatingCard", engine::RootOf(canvas), hud::kShade);
    engine::Image* box = engine::MakeImage("Box", shade->rectTransform(),
                                           {Anchor::Center, {0, 0}, {1200, 640}}, hud::kPanel);
    engine::RectTransform* b = box->rectTransform();
    engine::MakeText("Title", b, "<b>Enjoying Dayshift?</b>", {Anchor::Top, {0, -50}, {1100, 110}},
                     64);
    engine::Text* body =
        engine::MakeText("Body", b, "A rating on the store helps other players find the game.",
                         {Anchor::Top, {0, -190}, {1100, 150}}, 44);
    body->alignment = engine::TextAnchor::UpperCenter;
    // Centred at 280 and 480 wide, it spans 40 to 520; its mirror image leaves a gap of 80.
    engine::Button* rate =
        engine::MakeButton("RateNowButton", b, "Rate now", {Anchor::Bottom, {280, 70}, {480, 160}});
    rate->gameObject->GetComponent<engine::Image>()->color = hud::kButton;
    engine::Button* later = engine::MakeButton("RateLaterButton", b, "No, thanks",
                                               {Anchor::Bottom, {-280, 70}, {480, 160}});
    later->gameObject->GetComponent<engine::Image>()->color = kLaterColor;
    for (engine::Button* button : {rate, later})
        button->gameObject->GetComponentInChildren<engine::Text>(true)->fontSize = 52;
    // The box is a child of the shade, so one switch hides both.
    rating->card = shade->gameObject;
    shade->gameObject->SetActive(false);
    Bind(rate->onClick, rating, &RatingCard::Answer, true);
    Bind(later->onClick, rating, &RatingCard::Answer, false);

    BuildAdManager();
}

}  // namespace content
