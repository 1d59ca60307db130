/*
 * Builds the settings canvas and answers its buttons, working directly on the stored preferences.
 * BuildSettingsPanel creates the widgets, hands the component the ones that change later, wires
 * the buttons and leaves the panel off. A press on a minus or plus goes to Step, which stores a
 * clamped percentage; ApplyAll then reads the stored values back and pushes them to the audio
 * groups, the cameras and the text, and Refresh rewrites the labels. The component keeps no copy
 * of a setting, so the preferences are what counts. A reset asks first, then erases the progress
 * and loads the menu scene.
 */
#include "content/menu/SettingsPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "content/Build.h"
#include "content/scenes/Scenes.h"
#include "content/ui/Hud.h"
#include "content/ui/StoreLinks.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/audio/AudioListener.h"
#include "engine/controllers/FirstPersonController.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/PrefKeys.h"
#include "game/core/StaticVariables_Cooking.h"
#include "game/ui/generalSettings.h"
#include "platform/Ads.h"
#include "platform/Device.h"

namespace content {

namespace {

using engine::Anchor;
using engine::RectTransform;
using Setting = SettingsPanel::Setting;

// Alpha is 1, so the open panel fully covers whatever is drawn behind it.
constexpr glm::vec4 kBackground{0.08f, 0.10f, 0.16f, 1.0f};
constexpr glm::vec4 kPlain{0.80f, 0.82f, 0.86f, 1.0f};
constexpr glm::vec4 kDanger{0.96f, 0.58f, 0.52f, 1.0f};
// Rows from the top of the screen, in canvas units of a 1080-high layout; a row is a button
// 160 high (53 dp) and a gap.
constexpr float kFirstRow = 190.0f;
// 160 for the button and 15 for the gap. Row 4 is placed at 190 + 4 * 175 = 890; a sixth row would
// land at 1065, with only 15 of the 1080 units left.
constexpr float kRowPitch = 175.0f;
constexpr float kRowHeight = 160.0f;
constexpr float kColumn = 370.0f;  // each column's middle from the screen's middle
// With the middles 370 either side of the centre, this width leaves 60 units between the columns
// and makes the pair 1420 wide.
constexpr float kColumnWidth = 680.0f;

// A range has to contain 100, because Value falls back to it for a key that was never stored. Both
// ends should also be whole steps away from 100, as in 100, 115, 130 for the text size; otherwise
// clamping at an end would shift the later values off the grid.
struct Range {
    const char* key;
    const char* label;
    int low, high, step;
};

// Every setting is a percentage; 100 is the game as made.
constexpr Range kRanges[SettingsPanel::kSettings] = {
    {game::PrefKeys::Music_Volume, "Music", 0, 100, 10},
    {game::PrefKeys::Effects_Volume, "Effects", 0, 100, 10},
    {game::PrefKeys::Look_Sensitivity, "Look speed", 50, 200, 25},
    {game::PrefKeys::Text_Size, "Text size", 100, 130, 15},
};

// The enum value is the index, so kRanges, kNames and the values array must all keep the order of
// Setting.
const Range& RangeOf(Setting s) {
    return kRanges[static_cast<std::size_t>(s)];
}

// Negative because y grows upwards from the top anchor: row 0 gives -190, row 2 gives -(190 + 350)
// = -540.
float RowY(int row) {
    return -(kFirstRow + kRowPitch * static_cast<float>(row));
}

engine::Button* RowButton(const char* name, RectTransform* parent, const char* label, float x,
                          int row, float width, const glm::vec4& color, int fontSize = 48) {
    engine::Button* b =
        engine::MakeButton(name, parent, label, {Anchor::Top, {x, RowY(row)}, {width, kRowHeight}});
    b->gameObject->GetComponent<engine::Image>()->color = color;
    b->gameObject->GetComponentInChildren<engine::Text>(true)->fontSize = fontSize;
    return b;
}

// The keys of the player's progress, each back to its first-run value.
void EraseProgress() {
    using namespace game::PrefKeys;
    // A key that was never written stays absent instead of gaining a 0, so a default passed when
    // reading it still holds. The four settings' keys and DontShowMeAgain are not in the list and
    // keep their values.
    for (const char* key :
         {currentLevel, unlockedMax, Level_Id_String_Pref, SubLevel_Id_String_Pref,
          Can_Play_Tutorial, Tutorial_Recipe_Actiavtion_Pref, Tutorial_Actiavtion_Pref, babyClothes,
          myClothID, PreviousDress})
        if (engine::PlayerPrefs::HasKey(key))
            engine::PlayerPrefs::SetInt(key, 0);
    // The recipe menu builds a fresh lock table when it finds none.
    const std::string& table = game::StaticVariables_Cooking::File_Name_LockUnlock_Recipes_Info;
    // Without a files folder, or without the table in it, there is nothing to delete. A failed
    // delete is logged and does not stop the reset.
    if (!engine::Files::Folder().empty() && engine::Files::Exists(table))
        if (engine::Status st = engine::Files::Delete(table); !st)
            engine::LogError("SETTINGS: cannot remove the recipe table: {}", st.error());
    engine::Log("SETTINGS: progress erased");
}

}  // namespace

// The actions without arguments are registered by name. Step needs a setting and a direction, so
// its buttons call it through lambdas instead.
SettingsPanel::SettingsPanel() {
    Expose("Open", &SettingsPanel::Open);
    Expose("Close", &SettingsPanel::Close);
    Expose("ToggleConsent", &SettingsPanel::ToggleConsent);
    Expose("ResetProgress", &SettingsPanel::ResetProgress);
}

// The clamp covers a stored number outside the range: a text size of 200 is read as 130, while the
// preference itself stays at 200 until the next Step.
int SettingsPanel::Value(Setting setting) {
    const Range& r = RangeOf(setting);
    return std::clamp(engine::PlayerPrefs::GetInt(r.key, 100), r.low, r.high);
}

// Reads all four values itself, so Awake and Step can share it. A stored 70 becomes 0.7. The look
// speed goes to both camera controllers, so it stays the same in either view.
void SettingsPanel::ApplyAll() {
    auto fraction = [](Setting s) { return static_cast<float>(Value(s)) / 100.0f; };
    engine::AudioListener::SetGroupVolume(engine::AudioGroup::Music, fraction(Setting::Music));
    engine::AudioListener::SetGroupVolume(engine::AudioGroup::Effects, fraction(Setting::Effects));
    engine::ThirdPersonCamera::lookScale = fraction(Setting::Look);
    engine::FirstPersonController::lookScale = fraction(Setting::Look);
    engine::Text::sizeScale = fraction(Setting::TextSize);
}

void SettingsPanel::Awake() {
    ApplyAll();
    Refresh();
}

// The labels are rewritten before the panel shows, since the consent answer may have changed while
// it was closed. A question left showing at the last Close is switched off here.
void SettingsPanel::Open() {
    Refresh();
    if (resetQuestion)
        resetQuestion->SetActive(false);
    if (panel)
        panel->SetActive(true);
}

void SettingsPanel::Close() {
    if (panel)
        panel->SetActive(false);
}

void SettingsPanel::Step(Setting setting, int direction) {
    const Range& r = RangeOf(setting);
    // Clamped after the step, so a press at an end changes nothing: music at 100 goes to 110 and
    // back to 100. Look speed at 100 stepped down gives 75.
    const int value = std::clamp(Value(setting) + direction * r.step, r.low, r.high);
    engine::PlayerPrefs::SetInt(r.key, value);
    ApplyAll();
    Refresh();
}

void SettingsPanel::ToggleConsent() {
    platform::Ads& ads = platform::Ads::Get();
    // An unanswered choice counts as false, so the first press gives true; after that true and
    // false alternate.
    ads.SetConsent(!ads.consent().value_or(false));
    Refresh();
}

// The erasing comes before the load, so that the menu scene starts from the cleared progress.
void SettingsPanel::ResetProgress() {
    EraseProgress();
    if (resetQuestion)
        resetQuestion->SetActive(false);
    Close();
    // Every screen that shows progress is built afresh from the menu.
    engine::SceneManager::LoadScene(kMenuScene);
}

// Skips labels that are null, so it can run before the panel is completely built. Music stored as
// 70 reads "Music 70%".
void SettingsPanel::Refresh() {
    for (std::size_t k = 0; k < kSettings; ++k)
        if (values[k])
            values[k]->text =
                fmt::format("{} {}%", kRanges[k].label, Value(static_cast<Setting>(k)));
    if (consentLabel) {
        // Three states: an empty optional means no answer yet, which the label keeps apart from a
        // refusal.
        const std::optional<bool> consent = platform::Ads::Get().consent();
        consentLabel->text = fmt::format("Personalised cards: {}",
                                         !consent ? "not asked" : (*consent ? "On" : "Off"));
    }
}

// Only the panel is required; the methods that use the label and the question do without them when
// they are null.
void SettingsPanel::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("panel", panel);
    v.Optional("consentLabel", consentLabel);
    v.Optional("resetQuestion", resetQuestion);
}

SettingsPanel* BuildSettingsPanel() {
    engine::Canvas* canvas = engine::MakeCanvas("Canvas_Settings", 12);
    canvas->matchWidthOrHeight = 1.0f;
    RectTransform* root = engine::RootOf(canvas);
    // The component sits on the canvas object, while Open and Close switch only the panel beneath
    // it.
    auto* settings = canvas->gameObject->AddComponent<SettingsPanel>();
    auto* links = canvas->gameObject->AddComponent<game::generalSettings>();
    links->privacyPolicyUrl = kPrivacyPolicyUrl;
    links->developerPageUrl = kDeveloperPageUrl;

    engine::Image* panel = engine::MakePanel("SettingsPanel", root, kBackground);
    RectTransform* p = panel->rectTransform();
    settings->panel = panel->gameObject;
    engine::MakeText("Title", p, "<b>Settings</b>", {Anchor::Top, {0, -40}, {900, 120}}, 72);
    engine::Button* close = engine::MakeButton("SettingsCloseButton", p, "<b>X</b>",
                                               {Anchor::TopRight, {-30, -30}, {160, 160}});
    close->gameObject->GetComponent<engine::Image>()->sprite = "Circle";
    close->gameObject->GetComponent<engine::Image>()->color = kPlain;
    close->gameObject->GetComponentInChildren<engine::Text>(true)->fontSize = 56;
    Bind(close->onClick, settings, &SettingsPanel::Close);

    // Left: the four values, each between its minus and its plus.
    static constexpr const char* kNames[SettingsPanel::kSettings] = {"Music", "Effects", "Look",
                                                                     "TextSize"};
    const float left = -kColumn;
    // Pushes the small buttons to the column's edges: (680 - 160) / 2 = 260, so minus stands at
    // -630 and plus at -110. That leaves 360 between them, and the value's 340 keeps 10 clear on
    // each side.
    const float side = (kColumnWidth - kRowHeight) * 0.5f;
    for (std::size_t k = 0; k < SettingsPanel::kSettings; ++k) {
        const int row = static_cast<int>(k);
        const auto setting = static_cast<Setting>(k);
        engine::Button* minus = RowButton(fmt::format("{}Down", kNames[k]).c_str(), p, "-",
                                          left - side, row, kRowHeight, hud::kButton, 72);
        engine::Button* plus = RowButton(fmt::format("{}Up", kNames[k]).c_str(), p, "+",
                                         left + side, row, kRowHeight, hud::kButton, 72);
        // Created empty; Refresh fills in the text.
        settings->values[k] = engine::MakeText(
            fmt::format("{}Value", kNames[k]), p, "",
            {Anchor::Top, {left, RowY(row)}, {kColumnWidth - 2 * kRowHeight - 20, kRowHeight}}, 44);
        // The setting is captured by copy, because the loop's variable is gone by the time a
        // button is pressed.
        minus->onClick.AddConfigured([settings, setting] { settings->Step(setting, -1); });
        plus->onClick.AddConfigured([settings, setting] { settings->Step(setting, +1); });
    }
    engine::Button* done =
        RowButton("SettingsDoneButton", p, "Done", left, 4, kColumnWidth, kPlain);
    Bind(done->onClick, settings, &SettingsPanel::Close);

    // Right: the consent choice, the links and the reset.
    const float right = kColumn;
    engine::Button* consent =
        RowButton("ConsentToggleButton", p, "", right, 0, kColumnWidth, hud::kButton, 44);
    settings->consentLabel = consent->gameObject->GetComponentInChildren<engine::Text>(true);
    Bind(consent->onClick, settings, &SettingsPanel::ToggleConsent);
    engine::Button* rate = RowButton("RateUsButton", p, "Rate us", right, 1, kColumnWidth, kPlain);
    Bind(rate->onClick, links, &game::generalSettings::rateUs);
    // The store's card asks once; a player who answered it and asks again gets the store page.
    rate->onClick.AddConfigured([] {
        // The flag reads as 0 when never stored, so until it holds 1 a press is answered by rateUs
        // alone.
        if (engine::PlayerPrefs::GetInt(game::PrefKeys::DontShowMeAgain, 0) == 1)
            platform::Device::Get().OpenURL(kStorePageUrl);
    });
    engine::Button* privacy =
        RowButton("PrivacyPolicyButton", p, "Privacy policy", right, 2, kColumnWidth, kPlain);
    Bind(privacy->onClick, links, &game::generalSettings::PrivacyPolicyBtn);
    engine::Button* apps =
        RowButton("MoreAppsButton", p, "More apps", right, 3, kColumnWidth, kPlain);
    Bind(apps->onClick, links, &game::generalSettings::MoreApps);
    engine::Button* reset =
        RowButton("ResetProgressButton", p, "Reset progress", right, 4, kColumnWidth, kDanger);

    // The question before anything is erased.
    engine::Image* shade = engine::MakePanel("ResetQuestion", p, hud::kShade);
    engine::Image* box = engine::MakeImage("Box", shade->rectTransform(),
                                           {Anchor::Center, {0, 0}, {1200, 640}}, hud::kPanel);
    RectTransform* b = box->rectTransform();
    engine::MakeText("Title", b, "<b>Erase all progress?</b>", {Anchor::Top, {0, -50}, {1100, 110}},
                     64);
    engine::Text* body = engine::MakeText(
        "Body", b, "Levels, recipes and tutorials start again from the first. Settings stay.",
        {Anchor::Top, {0, -190}, {1100, 150}}, 44);
    body->alignment = engine::TextAnchor::UpperCenter;
    // Two 480-wide buttons with their middles 560 apart leave 80 units between Erase and Keep it.
    engine::Button* yes =
        engine::MakeButton("ResetYesButton", b, "Erase", {Anchor::Bottom, {280, 70}, {480, 160}});
    yes->gameObject->GetComponent<engine::Image>()->color = kDanger;
    engine::Button* no =
        engine::MakeButton("ResetNoButton", b, "Keep it", {Anchor::Bottom, {-280, 70}, {480, 160}});
    no->gameObject->GetComponent<engine::Image>()->color = kPlain;
    for (engine::Button* button : {yes, no})
        button->gameObject->GetComponentInChildren<engine::Text>(true)->fontSize = 52;
    settings->resetQuestion = shade->gameObject;
    engine::GameObject* question = shade->gameObject;
    // The reset button only shows the question; Erase is the one button wired to ResetProgress.
    reset->onClick.AddConfigured([question] { question->SetActive(true); });
    no->onClick.AddConfigured([question] { question->SetActive(false); });
    Bind(yes->onClick, settings, &SettingsPanel::ResetProgress);
    question->SetActive(false);
    panel->gameObject->SetActive(false);
    return settings;
}

// The panel must already be built, as the button is bound to it here. The x offset changes sign
// with the corner so that the button moves inwards from either edge.
engine::Button* AddSettingsButton(RectTransform* parent, SettingsPanel* panel, bool topLeft) {
    engine::Button* b = engine::MakeButton("SettingsButton", parent, "Settings",
                                           {topLeft ? Anchor::TopLeft : Anchor::TopRight,
                                            {topLeft ? 25.0f : -25.0f, -25.0f},
                                            {300, 150}});
    b->gameObject->GetComponent<engine::Image>()->color = kPlain;
    b->gameObject->GetComponentInChildren<engine::Text>(true)->fontSize = 44;
    Bind(b->onClick, panel, &SettingsPanel::Open);
    return b;
}

}  // namespace content
