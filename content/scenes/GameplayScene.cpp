// The gameplay scene "Gameplay_2": the shared world, the player, the canvases, the managers,
// the kitchen's hub and recipes, and the level bootstrap with the eight pre-placed kitchen
// roots under it. The bootstrap is built last, so when it wakes and shapes the world for the
// chosen level everything it switches is already there.
#include <string>

#include "content/Build.h"
#include "content/LevelTable.h"
#include "content/levels/LevelRoots.h"
#include "content/recipes/CookingTutorial.h"
#include "content/recipes/KitchenRecipes.h"
#include "content/scenes/SceneAudio.h"
#include "content/scenes/SceneServices.h"
#include "content/scenes/Scenes.h"
#include "content/story/BabyCare.h"
#include "content/story/ChoreRooms.h"
#include "content/story/HomeChores.h"
#include "content/story/Journeys.h"
#include "content/story/StoryHud.h"
#include "content/ui/Hud.h"
#include "content/ui/KitchenHud.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/core/ConstantsClass.h"
#include "game/core/GamePlayManager.h"
#include "game/core/LevelManager.h"
#include "game/core/StaticVariables.h"
#include "game/core/StaticVariables_Cooking.h"
#include "game/core/generalSingleton.h"
#include "game/core/referenceManager.h"
#include "game/interaction/Delivery_Receiver.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/Utensils_Refrences.h"
#include "game/recipes/Recipe.h"
#include "game/recipes/Recipe_Manager.h"
#include "game/story/narrationHandler.h"

namespace content {

namespace {

// A null root gives null instead of a crash, so lookups under a part of the world that was not
// built simply come back empty.
engine::Transform* Find(engine::GameObject* root, const char* path) {
    return root ? root->transform()->Find(path) : nullptr;
}

// Null passes through here as well. A renamed or missing child therefore shows up as an empty
// field and not as an error while the scene is being built, so the paths must follow the names the
// world builders use.
engine::GameObject* FindObject(engine::GameObject* root, const char* path) {
    engine::Transform* t = Find(root, path);
    return t ? t->gameObject : nullptr;
}

// Copies pointers out of the finished world and HUD into the hub. It has to run after both are
// built and before the story builders, which are handed the hub and may read these fields.
void FillHub(game::referenceManager& hub, const SharedWorld& w, const Hud& hud,
             game::Recipe_Manager* recipes) {
    // Shared rig and interface.
    hub.thirdPerson = w.thirdPerson;
    hub.thirdPersonCam = w.thirdPersonCam;
    hub.fpsController = w.fpsController;
    hub.fpsNonDrag = hud.lookArea;
    hub.homeLady = w.homeLady;
    hub.officeLady = w.officeLady;
    hub.chefLady = w.chefLady;
    hub.receptionistBoy = w.receptionistBoy;
    hub.receptionistLady = w.receptionistLady;
    hub.instructionsPanel = hud.instructionsPanel;
    hub.narrationBox = hud.narrationBox;
    hub.NH = hud.narration;
    // This line writes to the narration handler and not to the hub, so hud.narration must not be
    // null here.
    hud.narration->controller = w.fpsController;
    hub.Timer = hud.storyTimer;  // the story countdown (breakfast toaster and later)
    hub.dialogueText = hud.dialogueText;
    hub.pauseButton = hud.pauseButton;
    hub.Canvas_Cooking = hud.cookingCanvas;
    hub.Canvas_WM = hud.homeCanvas;
    hub.successPanel = hud.successPanel;
    hub.pausePanel = hud.pausePanel;
    hub.bedRoomDoor = w.bedRoomDoor;
    hub.washRoomDoor = w.washRoomDoor;
    // Environment switch.
    hub.Cooking_Data = w.cookingData;
    hub.Working_Women_Data = w.workingWomenData;
    hub._Recipe_Manager = recipes;
    hub.staticProps = w.kitchenStaticProps;
    // What the built world already has of the level groups.
    engine::GameObject* house = w.house;
    // Paths start below the house root and go down one child per slash, so this one passes through
    // HomeKitchen and Fridge to reach the door.
    hub.fridgeDoor = FindObject(house, "HomeKitchen/Fridge/FridgeDoor");
    hub.toaster = FindObject(house, "HomeKitchen/Counter/Toaster");
    hub.cupBoardDoor = FindObject(house, "BedRoom/CupBoard/CupBoardDoor");
    // Two hub fields differ only in the case of their first letter and are kept on the same
    // object. The copy has to follow the line that fills the first one.
    hub.CupBoardDoor = hub.cupBoardDoor;
    hub.roombaby = FindObject(house, "BabyRoom/Crib/RoomBaby");
    hub.changingTable = FindObject(house, "BabyRoom/ChangingTable");
    hub.Powder = FindObject(house, "BabyRoom/ChangingTable/Powder");
    hub.TrashCan = FindObject(house, "BabyRoom/TrashBin");
    hub.cotRoom = FindObject(house, "BabyRoom/CotRoom");
    hub.mainDoor = w.mainDoor;
    hub.car = w.car;
    // This field and the next take a transform, hence Find; the neighbouring car lookups store
    // objects and use FindObject.
    hub.carEntryPos = Find(w.car, "carEntryPos");
    hub.CarDropPosition = Find(w.car, "CarDropPosition");
    hub.carsittingPos = FindObject(w.car, "carsittingPos");
    hub.cotCarObj = FindObject(w.car, "cotCarObj");
    hub.carDoorFrontLeft = FindObject(w.car, "carDoorFrontLeft");
    hub.carDoorFrontRight = FindObject(w.car, "carDoorFrontRight");
    // The array is read by position: left up, right up, back left, back right. The world builder
    // must fill it in that same order, or the hub's door colliders are swapped.
    hub.LeftUpCollider = w.carDoorColliders[0];
    hub.rightUPCollider = w.carDoorColliders[1];
    hub.backLeftCollider = w.carDoorColliders[2];
    hub.BackRightCollider = w.carDoorColliders[3];
    hub.dayCareGirl = w.dayCareGirl;
    hub.mainDoorDayCare = w.mainDoorDayCare;
    hub.cotCounter = FindObject(w.dayCare, "ReceptionDesk/CotCounter");
    hub.dinningProp = w.diningProps;
    hub.House_Daycare = w.House_Daycare;
    hub.DayCare_Hotel = w.DayCare_Hotel;
    hub.Hotel_Home = w.Hotel_Home;
    hub.Home_Hotel = w.Home_Hotel;
    hub.Hotel_DayCare = w.Hotel_DayCare;
    hub.DayCare_Home = w.DayCare_Home;
    hub.Hotel = w.hotel;
    hub.newWorkingMother = w.newWorkingMother;
    hub.dummy_KitchenWall = w.dummyKitchenWall;
    hub.chef_Suit = FindObject(w.kitchen, "Chef_Suit");
    hub.Kitchen_Props = w.kitchenProps;
    hub.KitchenDoor_Dummy_L = w.kitchenDoorL;
    hub.KitchenDoor_Dummy_R = w.kitchenDoorR;
}

// The buttons of every canvas, wired to the gameplay flow. The kitchen menus already call the
// HUD's handlers; the flow adds the way home and, after a finished level, the next one.
void WireButtons(const Hud& hud, game::GamePlayManager* flow) {
    using game::GamePlayManager;
    Bind(hud.nextButton->onClick, flow, &GamePlayManager::nextLevel);
    Bind(hud.successHomeButton->onClick, flow, &GamePlayManager::goHome);
    // The lambdas below copy this pointer. Capturing hud by reference would leave them dangling,
    // because the Hud is a local of BuildGameplayScene and is gone when the buttons are pressed.
    engine::GameObject* pausePanel = hud.pausePanel;
    Bind(hud.pauseButtonWidget->onClick, flow, &GamePlayManager::PauseGame);
    hud.pauseButtonWidget->onClick.AddConfigured([pausePanel] { pausePanel->SetActive(true); });
    hud.resumeButton->onClick.AddConfigured([pausePanel] { pausePanel->SetActive(false); });
    Bind(hud.resumeButton->onClick, flow, &GamePlayManager::ResumeGame);
    // Leaving through the pause menu binds ResumeGame ahead of the scene change, so the pause is
    // lifted as well as the menu loaded.
    Bind(hud.menuButton->onClick, flow, &GamePlayManager::ResumeGame);
    Bind(hud.menuButton->onClick, flow, &GamePlayManager::loadScene, kMenuScene);

    Bind(hud.cookingResumeButton->onClick, flow, &GamePlayManager::ResumeGame);
    for (engine::Button* home :
         {hud.cookingPauseHomeButton, hud.levelCompleteHomeButton, hud.levelFailHomeButton})
        Bind(home->onClick, flow, &GamePlayManager::loadScene, kMenuScene);
    // The day goes on: the finished kitchen level leads to the next one.
    Bind(hud.levelCompleteNextButton->onClick, flow, &GamePlayManager::nextLevel);
}

// Index 0 picks the first screen and every other value picks the second. The result is null if the
// station is not there.
engine::GameObject* LedScreen(const SharedWorld& w, int k) {
    return FindObject(w.kitchenStaticProps,
                      k == 0 ? "Stations/LED_Screen0" : "Stations/LED_Screen1");
}

// The kitchen: its interaction hub, the recipe manager's screens and HUD, and every recipe
// root, built on the stations, the utensil list and the delivery window the hotel has.
game::GameManager* BuildKitchen(const SharedWorld& w, const Hud& hud,
                                game::Recipe_Manager* recipes) {
    game::GameManager* hub = BuildKitchenHub(w.kitchenCamera, w.thirdPerson, hud);
    // The delivery window may be missing, in which case the receiver stays null, and the recipe
    // site below receives that null too.
    engine::GameObject* window = FindObject(w.kitchenStaticProps, "Stations/DeliveryWindow");
    hub->_Delivery_Receiver = window ? window->GetComponent<game::Delivery_Receiver>() : nullptr;
    // The first kitchen prop is used without a check, so the world must have built it before this
    // function runs.
    hub->_Utensils_Refrences = w.kitchenProps[0]->GetComponent<game::Utensils_Refrences>();
    hub->_Recipe_Manager = recipes;
    hub->LED_Cam = FindObject(w.kitchen, "LED_Cam");

    recipes->_UI_Handler = hud.uiHandler;
    recipes->LED_Screens = {LedScreen(w, 0), LedScreen(w, 1)};
    // The cooking tutorial's root: the coffee switches it on; the tutorial's pieces go here.
    recipes->_Tutorial_ref = Build::Object("Cooking_Tutorial", w.cookingData).Off();

    // The site bundles what the recipe builders need. Its utensils, camera and delivery receiver
    // are read back from the hub, so the hub assignments above have to come first.
    RecipeSite site;
    site.kitchen = w.kitchen->transform();
    site.recipes = Build::Object("Recipes", w.cookingData).transform();
    site.utensils = hub->_Utensils_Refrences;
    site.lookCamera = hub->Main_Camera;
    site.delivery = hub->_Delivery_Receiver;
    recipes->All_Recipies = BuildKitchenRecipes(site);
    // The tutorial needs the coffee recipe's own root, which exists only once All_Recipies is
    // filled. The loop does not stop at a match, so the list should hold a single Coffee entry;
    // with none, the tutorial root stays empty.
    for (const game::Recipe_Holder& holder : recipes->All_Recipies)
        if (holder.Recipe_Type == game::Recipe::Coffee)
            BuildCookingTutorial(recipes->_Tutorial_ref, hud, hub, holder.Recipe_Obj,
                                 LedScreen(w, 0));
    return hub;
}

}  // namespace

void BuildGameplayScene() {
    // These four shared objects are created ahead of the world, so whatever is built after them
    // can already find them.
    Build::Object("StaticVariables").Add<game::StaticVariables>();
    Build::Object("StaticVariables_Cooking").Add<game::StaticVariables_Cooking>();
    Build::Object("ConstantsClass").Add<game::ConstantsClass>();
    Build::Object("generalSingleton").Add<game::generalSingleton>();

    const SharedWorld world = BuildSharedWorld();
    BuildMainAudio();
    BuildMusicManager(game::BG_All_Audio_Clips::OT_BG);
    BuildItemSounds();
    Build::Object("AudioListener").Add<engine::AudioListener>();
    // One footsteps source serves two users: BuildHud takes it below and the gameplay flow stores
    // it later. It hangs on the player, so the world has to be built first.
    engine::AudioSource* footsteps =
        MakeSource(world.thirdPerson->transform(), "Footsteps", Looping::Once, "Footsteps");
    // The ambience root starts off while its source is set to play on awake, so the sound waits
    // until the root is switched on. The flow receives this root as BG_Sounds_Hotel.
    Build hotelAmbience = Build::Object("BG_Sounds_Hotel", world.hotel).Off();
    MakeSource(hotelAmbience.transform(), "Ambience", Looping::Loop, "HotelAmbience")->playOnAwake =
        true;
    const Hud hud = BuildHud(footsteps, world.workingWomenData->transform());

    // The recipe manager comes before the kitchen and the hub because both keep a pointer to it.
    // BuildKitchen then fills in its screens, HUD handler and recipe list.
    auto* recipes = Build::Object("Recipe_Manager").Add<game::Recipe_Manager>();
    BuildKitchen(world, hud, recipes);
    auto* hub = Build::Object("referenceManager").Add<game::referenceManager>();
    // The hub is filled before the five builders' worth of story content that follows, as each of
    // those calls takes it by reference.
    FillHub(*hub, world, hud, recipes);
    BuildStoryHud(world, hud, *hub);
    BuildHomeChores(world, *hub);
    BuildChoreRooms(world, *hub);
    BuildJourneys(world, hud, *hub);
    BuildBabyCare(world, *hub);

    auto* flow = Build::Object("GamePlayManager").Add<game::GamePlayManager>();
    flow->_SuccessDialouge = hud.successPanel;
    flow->loadingPanel = hud.loadingPanel;
    flow->mainCanvas = hud.homeCanvas;
    flow->BG_Sounds_Hotel = hotelAmbience;
    flow->Loading_Bar = hud.loadingBar;
    flow->Loading_Progress_text = hud.loadingText;
    flow->loadingRandomText = hud.loadingHint;
    flow->footstepsAudio = footsteps;
    flow->timeTakenText = hud.successTime;
    // An index that is not in the level table gives a null entry and counts as not playable, and
    // so does a listed level whose available flag is off.
    flow->Is_Level_Playable = [](int index) {
        const LevelEntry* entry = FindLevel(index);
        return entry && entry->available;
    };
    // The buttons are bound to this flow object, so it must exist first, and the HUD has to be
    // complete because every widget is used directly.
    WireButtons(hud, flow);
    BuildGameplayServices(hud);

    // The bootstrap: it stands at the origin, where template roots are placed.
    Build boot = Build::Object("LevelManager");
    boot.Add<game::LevelManager>([&](game::LevelManager& m) {
        // The count comes from the level table, so adding a level there needs no change here.
        m.totalLevels = TotalLevels();
        m.fadeScreen = hud.fadeScreen;
        m.mainDoor = world.mainDoor;
        m.babyRoom = world.babyRoom;
        m.LED_Material = MaterialOf(paint::LED);
        // Textures are appended in the order of kRecipeNames, so an index into that list also fits
        // recipeTexture. Each entry is the recipe's name behind the Recipes/ prefix, and
        // reordering the names reorders the textures with them.
        for (std::string_view name : game::kRecipeNames)
            m.recipeTexture.push_back("Recipes/" + std::string(name));
        m.Home = hud.homeInput;
        m.Cooking = hud.cookingInput;
        m.HomeEnvironment = world.homeEnvironment;
    });
    // The roots go under the bootstrap only after its fields are set. Because it stands unrotated
    // at the origin, their local positions are also their world positions.
    BuildPrePlacedRoots(*boot.go());
}

}  // namespace content
