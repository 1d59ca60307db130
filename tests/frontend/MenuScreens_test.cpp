// The menu's screens in a real window at every phone shape from 4:3 to 21:9, at the smallest
// height the window allows and at 720: every widget inside the screen, every button big
// enough for a finger, and the level tiles showing their number, name and lock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/bot/MenuPlay.h"
#include "content/LevelTable.h"
#include "content/menu/TouchSize.h"
#include "content/scenes/Scenes.h"
#include "content/ui/AdCards.h"
#include "content/ui/RatingCard.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/Frontend.h"
#include "game/ui/UI_Handler_MainMenu.h"
#include "tests/frontend/Contrast.h"
#include "tests/frontend/SdlEvents.h"
#include "tests/frontend/XvfbDisplay.h"

namespace frontend::test {
namespace {

struct Shape {
    const char* name;
    int width, height;
};

// The window's smallest side is 160 points; each shape at that height and at 720.
constexpr Shape kShapes[] = {
    {"4x3-small", 214, 160},  {"16x9-small", 284, 160}, {"19.5x9-small", 347, 160},
    {"21x9-small", 374, 160}, {"4x3", 960, 720},        {"16x9", 1280, 720},
    {"19.5x9", 1560, 720},    {"21x9", 1680, 720},
};

engine::GameObject* Named(engine::GameObject* go, const std::string& name) {
    if (go->name == name)
        return go;
    for (engine::Transform* child : go->transform()->children())
        if (engine::GameObject* found = Named(child->gameObject, name))
            return found;
    return nullptr;
}

// The first object of that name in the loaded scenes (the kept one too), inactive ones included.
engine::GameObject* Named(const std::string& name) {
    engine::GameObject* found = nullptr;
    engine::World::Get().ForEachObject([&](engine::GameObject& go) {
        if (!found && !go.IsDestroyed() && go.name == name)
            found = &go;
    });
    if (found)
        return found;
    // The ad screens live with the ads manager, outside the scene.
    for (content::AdCards* cards : engine::FindObjectsOfType<content::AdCards>())
        if (engine::GameObject* go = Named(cards->gameObject, name))
            return go;
    return nullptr;
}

class MenuScreens : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        XvfbDisplay& x = XvfbDisplay::Get();
        if (!x.available())
            GTEST_SKIP() << "no X server for window tests: " << x.problem();
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        content::RegisterScenes();
        WindowOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        // Offscreen, so a window wider than the test's X screen is still drawn whole.
        options.mode = WindowMode::Hidden;
        options.vsync = false;
        options.sound = false;
        auto opened = Session::Open(world, options);
        ASSERT_TRUE(opened) << opened.error();
        session = std::move(opened.value());
        world.LoadSceneImmediately(content::kMenuScene);
    }
    void TearDown() override { session.reset(); }

    void Frames(int n, const std::string& shot) {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(session->Frame(1.0 / 60.0, i == n - 1 ? Capture::Yes : Capture::No));
        if (const char* dir = std::getenv("DAYSHIFT_SHOT_DIR"))
            (void)session->SaveScreenshot(std::filesystem::path(dir) /
                                          (shot + "-" + GetParam().name + ".png"));
    }

    // Every drawn widget of `panel` lies inside the screen; every button is at least 48 dp
    // each way. Returns the number of buttons seen.
    // Widgets below `scrolled` (a scroll view's content) are checked only where the view
    // shows them: buttons a tap reaches, nothing for the screen's edges.
    int CheckFits(const char* panel, const char* scrolled = nullptr) {
        engine::GameObject* root = Named(panel);
        EXPECT_NE(root, nullptr) << panel;
        if (!root)
            return 0;
        const glm::vec2 screen(session->drawableSize());
        const float dp = content::PixelsPerDp(screen);
        engine::GameObject* list = scrolled ? Named(scrolled) : nullptr;
        auto inList = [list](const engine::GameObject* go) {
            for (const engine::Transform* t = go->transform(); list && t; t = t->parent())
                if (t->gameObject == list)
                    return true;
            return false;
        };
        const auto& router = world.Service<engine::PointerRouter>();
        for (engine::Graphic* g : root->GetComponentsInChildren<engine::Graphic>()) {
            if (inList(g->gameObject))
                continue;
            const engine::UiRect r = engine::PointerRouter::RectOf(g->rectTransform());
            const glm::vec2 lo = r.min, hi = r.max();
            EXPECT_TRUE(lo.x >= -0.5f && lo.y >= -0.5f && hi.x <= screen.x + 0.5f &&
                        hi.y <= screen.y + 0.5f)
                << g->gameObject->name << " (" << lo.x << ", " << lo.y << ") to (" << hi.x << ", "
                << hi.y << ") is not inside " << screen.x << "x" << screen.y;
        }
        int buttons = 0;
        for (engine::Button* b : root->GetComponentsInChildren<engine::Button>()) {
            if (inList(b->gameObject) && !router.IsReachable(b->gameObject))
                continue;
            const engine::UiRect r =
                engine::PointerRouter::RectOf(b->gameObject->GetComponent<engine::RectTransform>());
            EXPECT_GE(r.size.x / dp, content::kMinTouchDp) << b->gameObject->name;
            EXPECT_GE(r.size.y / dp, content::kMinTouchDp) << b->gameObject->name;
            ++buttons;
        }
        return buttons;
    }

    // Every text shown under `panel` asks for 12 sp at least (36 units of the 1080 layout) and
    // reads against what is drawn behind it: the frame drawn with and without the glyphs, and
    // where they differ the text's colour keeps 4.5:1 against the pixel behind.
    // Texts below `scrolled` (a scroll view's content) may be scrolled out of sight: they are
    // checked where they are drawn.
    void CheckTexts(const char* panel, const char* scrolled = nullptr) {
        engine::GameObject* root = Named(panel);
        ASSERT_NE(root, nullptr) << panel;
        engine::GameObject* list = scrolled ? Named(scrolled) : nullptr;
        auto inList = [list](const engine::GameObject* go) {
            for (const engine::Transform* t = go->transform(); list && t; t = t->parent())
                if (t->gameObject == list)
                    return true;
            return false;
        };
        std::vector<engine::Text*> shown;
        for (engine::Text* t : root->GetComponentsInChildren<engine::Text>())
            if (!t->plainText().empty() && t->drawColor().a > 0.01f)
                shown.push_back(t);
        ASSERT_FALSE(shown.empty()) << panel;
        ASSERT_TRUE(session->Frame(0.0, Capture::Yes));
        const std::vector<std::uint8_t> with = session->capturedPixels();
        session->ShowGlyphs(false);
        ASSERT_TRUE(session->Frame(0.0, Capture::Yes));
        const std::vector<std::uint8_t> behind = session->capturedPixels();
        session->ShowGlyphs(true);
        const glm::ivec2 size = session->drawableSize();
        auto at = [&](const std::vector<std::uint8_t>& px, int x, int y) {
            const size_t i = (static_cast<size_t>(size.y - 1 - y) * static_cast<size_t>(size.x) +
                              static_cast<size_t>(x)) *
                             4;
            return glm::ivec3(px[i], px[i + 1], px[i + 2]);
        };
        for (engine::Text* t : shown) {
            EXPECT_GE(t->fontSize, 36) << t->plainText();
            const engine::UiRect r = engine::PointerRouter::RectOf(t->rectTransform());
            // Two pixels in from the rectangle's edges, where the widget's own edge is drawn.
            const glm::ivec2 lo = glm::max(glm::ivec2(r.min) + 2, glm::ivec2(0));
            const glm::ivec2 hi = glm::min(glm::ivec2(r.max()) - 3, size - 1);
            float worst = 21.0f;
            int ink = 0;
            glm::ivec2 worstAt{0};
            glm::ivec3 worstUnder{0};
            for (int y = lo.y; y <= hi.y; ++y)
                for (int x = lo.x; x <= hi.x; ++x) {
                    const glm::ivec3 a = at(with, x, y), b = at(behind, x, y);
                    if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 6)
                        continue;
                    ++ink;
                    const glm::vec3 under = glm::vec3(b) / 255.0f;
                    const float ratio = ContrastRatio(Over(t->drawColor(), under), under);
                    if (ratio < worst) {
                        worst = ratio;
                        worstAt = {x, y};
                        worstUnder = b;
                    }
                }
            if (!inList(t->gameObject)) {
                EXPECT_GT(ink, 0) << "'" << t->plainText() << "' is drawn";
            }
            EXPECT_GE(worst, 4.5f)
                << "'" << t->plainText() << "' in " << panel << " at " << worstAt.x << ", "
                << worstAt.y << " over " << worstUnder.r << " " << worstUnder.g << " "
                << worstUnder.b << " rect " << lo.x << "," << lo.y << " " << hi.x << "," << hi.y;
        }
    }

    void Tap(const char* name) {
        engine::GameObject* widget = Named(name);
        ASSERT_NE(widget, nullptr) << name;
        world.Service<engine::PointerRouter>().Tap(engine::PointerRouter::CenterOf(widget));
    }

    engine::World world;
    std::unique_ptr<Session> session;
};

TEST_P(MenuScreens, EveryScreenFitsAndEveryButtonTakesAFinger) {
    Frames(3, "menu-home");
    // Story, Recipes, Tap to continue, Rate us, Quit, More apps, the music switch and Settings.
    EXPECT_EQ(CheckFits("HomePanel"), 8);
    CheckTexts("HomePanel");
    Tap("PlayButton");
    Frames(3, "menu-levels");
    // A tile for every level, the lock overlays of all but the first (a fresh game), and Back.
    EXPECT_EQ(CheckFits("LevelSelectionPanel"), 2 * content::TotalLevels());
}

// The cooking mode's screens, in the order a player meets them.
TEST_P(MenuScreens, CookingScreensFitAndRead) {
    auto* menu = game::UI_Handler_MainMenu::Instance();
    ASSERT_NE(menu, nullptr);
    const struct {
        const char* shot;
        const char* panel;
        const char* scrolled;
        int buttons;
        std::function<void()> open;
    } screens[] = {
        {"menu-recipes", "RecipeSelectionPanel", "Content", -1, [&] { Tap("RecipesButton"); }},
        {"menu-ingredients", "RecipeIngredientsPanel", nullptr, 2, [&] { Tap("Coffee_Card"); }},
        {"menu-loading", "RecipeLoadingPanel", nullptr, 0,
         [&] {
             menu->UI_Update(game::UI_MainMenu_Enum::LoadingScreen);
             menu->Loading_Progress_text->text = game::UI_Handler_MainMenu::Loading_Text(0.5f);
         }},
        {"menu-manager", "ManagerDialogPanel", nullptr, 1,
         [&] {
             menu->UI_Update(game::UI_MainMenu_Enum::Manager_Dialog_Panel);
             menu->Show_Next_Dialog();
         }},
    };
    Frames(2, "menu-front");
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.panel);
        screen.open();
        Frames(90, screen.shot);
        const int buttons = CheckFits(screen.panel, screen.scrolled);
        if (screen.buttons >= 0)
            EXPECT_EQ(buttons, screen.buttons);
        else
            EXPECT_GE(buttons, 4) << "Back and the cards in view";
        CheckTexts(screen.panel, screen.scrolled);
    }
}

// The settings panel, its reset question, the consent question, the rating card and both kinds
// of ad card: inside the screen, buttons for a finger, texts of 12 sp that read.
TEST_P(MenuScreens, ServicePanelsFitTakeAFingerAndRead) {
    struct Case {
        const char* panel;
        int buttons;
        std::function<void()> open, close;
    };
    auto* cards = engine::FindObjectOfType<content::AdCards>();
    auto* rating = engine::FindObjectOfType<content::RatingCard>();
    ASSERT_NE(cards, nullptr);
    ASSERT_NE(rating, nullptr);
    auto card = [&](platform::AdFormat format) {
        return [this, cards, format] {
            cards->ShowCard(format, false, {}, {}, {});
            for (int i = 0; i < 60 * 6; ++i)  // past the close delay and a rewarded card's end
                ASSERT_TRUE(session->Frame(1.0 / 60.0));
        };
    };
    const Case cases[] = {
        {"SettingsPanel", 15, [&] { Tap("SettingsButton"); }, {}},
        {"ResetQuestion", 2, [&] { Tap("ResetProgressButton"); },
         [&] {
             Tap("ResetNoButton");
             Tap("SettingsCloseButton");
         }},
        {"ConsentDialog", 2, [&] { cards->AskConsent([](bool) {}); },
         [&] { cards->Answer(false); }},
        {"RatingCard", 2, [&] { rating->ShowCard([](bool) {}); }, [&] { rating->Answer(false); }},
        {"AdCard", 1, card(platform::AdFormat::Interstitial), [&] { cards->Close(); }},
        {"AdCard", 1, card(platform::AdFormat::Rewarded), [&] { cards->Close(); }},
    };
    Frames(2, "menu-home");
    int shot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        c.open();
        Frames(3, std::string("services-") + c.panel + std::to_string(shot++));
        EXPECT_EQ(CheckFits(c.panel), c.buttons);
        CheckTexts(c.panel);
        if (c.close)
            c.close();
        Frames(2, "menu-after");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuScreens, ::testing::ValuesIn(kShapes), [](const auto& shape) {
    std::string n = shape.param.name;
    for (char& c : n)
        if (c == '.' || c == '-')
            c = '_';
    return n;
});

// The kitchen manager talking over the kitchen, in a window the size of the README's pictures
// and the smallest phone shape: the bot walks in from the front page through the coffee.
class ManagerOverKitchen : public MenuScreens {};

TEST_P(ManagerOverKitchen, LinesReadOverTheKitchenAndTheLedView) {
    // The bot's first look comes before the first frame sets the screen's size.
    engine::Camera::screenSize = glm::vec2(session->drawableSize());
    app::MenuPlay bot(world);
    auto play = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 60 * 60 && !done(); ++frame) {
            ASSERT_NE(bot.Step(), app::MenuStage::Stuck)
                << "stuck in " << static_cast<int>(bot.stuckIn()) << " with "
                << bot.trip().cards.size() << " cards seen";
            ASSERT_TRUE(session->Frame(1.0 / 60.0));
        }
        ASSERT_TRUE(done());
    };
    // The bot taps Next as soon as it shows; the pictures are taken before it does.
    auto nextShown = [] {
        engine::GameObject* next = Named("DialogNextButton");
        return next && next->activeInHierarchy();
    };
    auto untilNextShows = [&] {
        for (int frame = 0; frame < 60 * 10 && !nextShown(); ++frame)
            ASSERT_TRUE(session->Frame(1.0 / 60.0));
        ASSERT_TRUE(nextShown());
    };
    play([&] { return bot.stage() == app::MenuStage::Dialog; });
    untilNextShows();
    Frames(1, "manager-kitchen");
    EXPECT_EQ(CheckFits("ManagerDialogPanel"), 1) << "Next";
    CheckTexts("ManagerDialogPanel");
    engine::GameObject* led = Named("LED_Cam");
    ASSERT_NE(led, nullptr);
    EXPECT_FALSE(led->activeInHierarchy());

    play([&] { return bot.trip().managerLines.size() == 3; });
    untilNextShows();
    Frames(1, "manager-led");
    EXPECT_TRUE(led->activeInHierarchy()) << "the fourth line is about the recipe screen";
    CheckTexts("ManagerDialogPanel");
}

INSTANTIATE_TEST_SUITE_P(Windows, ManagerOverKitchen,
                         ::testing::Values(Shape{"1280x720", 1280, 720},
                                           Shape{"480x270", 480, 270}),
                         [](const auto& shape) { return std::string("w") + shape.param.name; });

// A click on Quit, as a desktop player makes it, ends the window's run after that frame.
TEST(MenuQuit, ClickingQuitEndsTheRun) {
    XvfbDisplay& x = XvfbDisplay::Get();
    if (!x.available())
        GTEST_SKIP() << "no X server for window tests: " << x.problem();
    engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
    engine::World world;
    content::RegisterScenes();
    WindowOptions options;
    options.width = 640;
    options.height = 360;
    options.vsync = false;
    options.sound = false;
    auto opened = Session::Open(world, options);
    ASSERT_TRUE(opened) << opened.error();
    Session& session = *opened.value();
    world.LoadSceneImmediately(content::kMenuScene);
    ASSERT_TRUE(session.Frame(1.0 / 60.0));
    // Window points from the drawable's pixels (y down).
    const glm::vec2 at = engine::PointerRouter::CenterOf(Named("QuitButton"));
    const glm::vec2 perPoint = glm::vec2(session.windowSize()) / glm::vec2(session.drawableSize());
    const glm::ivec2 point(static_cast<int>(at.x * perPoint.x),
                           session.windowSize().y - static_cast<int>(at.y * perPoint.y));
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, point);
    ASSERT_TRUE(session.Frame(1.0 / 60.0));
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, point);
    bool open = true;
    for (int i = 0; i < 3 && open; ++i)
        open = session.Frame(1.0 / 60.0);
    EXPECT_FALSE(open) << "the run ends once Quit is clicked";
    EXPECT_TRUE(world.quitRequested());
}

// Full screen on a display with no window manager (as Xvfb): the window covers the screen and
// the menu is laid out and drawn for the screen's size, not the windowed size asked for.
TEST(MenuFullscreen, IsLaidOutAndDrawnForTheWholeScreen) {
    XvfbDisplay& x = XvfbDisplay::Get();
    if (!x.available())
        GTEST_SKIP() << "no X server for window tests: " << x.problem();
    engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
    engine::World world;
    content::RegisterScenes();
    WindowOptions options;
    options.width = 640;
    options.height = 360;
    options.mode = WindowMode::Fullscreen;
    options.vsync = false;
    options.sound = false;
    auto opened = Session::Open(world, options);
    ASSERT_TRUE(opened) << opened.error();
    Session& session = *opened.value();
    world.LoadSceneImmediately(content::kMenuScene);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(session.Frame(1.0 / 60.0, i == 2 ? Capture::Yes : Capture::No));
    const glm::ivec2 size = session.drawableSize();
    EXPECT_EQ(size, glm::ivec2(1280, 720)) << "the test server's screen";
    EXPECT_EQ(glm::ivec2(engine::Camera::screenSize), size);
    // The panel's colour reaches the far corners of the frame.
    const std::vector<std::uint8_t>& px = session.capturedPixels();
    ASSERT_EQ(px.size(), static_cast<size_t>(size.x * size.y * 4));
    for (glm::ivec2 p :
         {glm::ivec2(2, 2), glm::ivec2(size.x - 3, 2), glm::ivec2(size.x - 3, size.y - 3)}) {
        const size_t i =
            (static_cast<size_t>(p.y) * static_cast<size_t>(size.x) + static_cast<size_t>(p.x)) * 4;
        // Outside the surface a read gives clear black; the panel is opaque dark blue.
        EXPECT_EQ(px[i + 3], 255) << p.x << ", " << p.y << " is drawn";
        EXPECT_GT(px[i + 2], px[i] + 20) << p.x << ", " << p.y << " is the panel's blue";
    }
    const engine::UiRect quit =
        engine::PointerRouter::RectOf(Named("QuitButton")->GetComponent<engine::RectTransform>());
    EXPECT_NEAR(quit.center().x, size.x * 0.5f, 1.0f) << "centred in the whole screen";
}

}  // namespace
}  // namespace frontend::test
