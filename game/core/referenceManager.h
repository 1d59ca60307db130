// referenceManager: the hub through which level scripts reach the shared world.
//
// One lives in the gameplay scene. It is a plain record: content sets every field and code
// never changes them. Fields are grouped by the levels that use them; Fields() lists every
// one with its group, which is also the order VisitReferences reports them in. Only the shared
// rig and the environment switch are needed by every level, so only those two groups count as
// required for the scene checker; the others are reported as optional.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
class MeshRenderer;
class SkinnedMeshRenderer;
class Text;
class Transform;
}  // namespace engine

namespace game {

class IKControl;
class OffDiningTableProps;
class PickObject;
class Recipe_Manager;
class narrationHandler;

class referenceManager : public engine::Behaviour {
public:
    using GameObject = engine::GameObject;
    using Objects = std::vector<engine::GameObject*>;

    // --- Shared rig and interface
    GameObject* thirdPerson = nullptr;
    GameObject* thirdPersonCam = nullptr;
    GameObject* fpsController = nullptr;
    GameObject* fpsNonDrag = nullptr;
    GameObject* homeLady = nullptr;
    GameObject* officeLady = nullptr;
    GameObject* chefLady = nullptr;
    GameObject* receptionistBoy = nullptr;
    GameObject* receptionistLady = nullptr;
    GameObject* instructionsPanel = nullptr;
    GameObject* narrationBox = nullptr;
    engine::Text* dialogueText = nullptr;
    narrationHandler* NH = nullptr;
    GameObject* pauseButton = nullptr;
    GameObject* Canvas_Cooking = nullptr;
    GameObject* Canvas_WM = nullptr;
    GameObject* successPanel = nullptr;
    GameObject* pausePanel = nullptr;
    IKControl* _IK = nullptr;
    GameObject* bedRoomDoor = nullptr;
    GameObject* washRoomDoor = nullptr;

    // --- Environment switch
    GameObject* Cooking_Data = nullptr;
    GameObject* Working_Women_Data = nullptr;
    Recipe_Manager* _Recipe_Manager = nullptr;
    GameObject* staticProps = nullptr;

    // --- Bathroom (first level)
    GameObject* washAram = nullptr;
    GameObject* ToothPaste = nullptr;
    GameObject* TeethBrush = nullptr;
    GameObject* BrushLadyHand = nullptr;
    GameObject* pasteLadyHand = nullptr;
    GameObject* toothPasteTHand = nullptr;
    GameObject* BrushTHand = nullptr;
    GameObject* Level1Aram = nullptr;

    // --- Breakfast
    PickObject* UnTosstedHandIk = nullptr;
    PickObject* knifeTomatoIk = nullptr;
    PickObject* PlateHandik = nullptr;
    PickObject* milkShakeIk = nullptr;
    GameObject* Timer = nullptr;
    GameObject* toaster = nullptr;
    GameObject* toasterToast = nullptr;
    GameObject* untoastedhand = nullptr;
    GameObject* toasterToast1 = nullptr;
    GameObject* toasterToast2 = nullptr;
    engine::MeshRenderer* plateTableIndicator = nullptr;
    GameObject* fridgeDoor = nullptr;
    GameObject* JamBottle = nullptr;
    GameObject* jamBottleShelf = nullptr;
    GameObject* jamWithoutCap = nullptr;
    GameObject* jamHand = nullptr;
    GameObject* knifeHand = nullptr;
    GameObject* ToastedHand1 = nullptr;
    GameObject* ToastedHand2 = nullptr;
    GameObject* jamApplied = nullptr;
    GameObject* ShakeHand = nullptr;
    GameObject* plateHand = nullptr;
    GameObject* knifeIk = nullptr;
    engine::Animation* knifeAnim = nullptr;

    // --- Dish washing and feeding bottle
    GameObject* handGlass = nullptr;
    GameObject* plateHandEmpty = nullptr;
    GameObject* plateHandSink = nullptr;
    GameObject* GlassHandSink = nullptr;
    GameObject* sinkCam = nullptr;
    GameObject* SpongeIkSink = nullptr;
    GameObject* plateIkSink = nullptr;
    GameObject* GlassIkSink = nullptr;
    GameObject* SpongeHand = nullptr;
    engine::Transform* shakeIk = nullptr;
    engine::Transform* plateIk = nullptr;
    IKControl* sinkCamIkcontroller = nullptr;
    GameObject* feederSinkHand = nullptr;
    GameObject* feederHand = nullptr;
    GameObject* SinkplateIk = nullptr;
    GameObject* spongeIk = nullptr;
    GameObject* glassik = nullptr;
    GameObject* spongeHand = nullptr;
    IKControl* SinkCamIkControl = nullptr;
    GameObject* feederHandObject = nullptr;
    engine::Transform* ikAnimation = nullptr;

    // --- Dressing
    engine::Transform* DressIk = nullptr;
    GameObject* oDressHand = nullptr;
    GameObject* oDressHand2 = nullptr;
    GameObject* LadyHandDress = nullptr;
    engine::Animation* bedDoor = nullptr;
    engine::Animation* washDoor = nullptr;
    GameObject* cupBoardDoor = nullptr;
    GameObject* LadyHandDressImage = nullptr;
    GameObject* OfficeLadyHandImage = nullptr;
    GameObject* officeladyHandSuit = nullptr;

    // --- Baby care
    engine::Transform* DiaperIk = nullptr;
    GameObject* roombaby = nullptr;
    GameObject* babyDiaper = nullptr;
    GameObject* DiaperHand = nullptr;
    GameObject* CupBoardShirt1 = nullptr;
    GameObject* CupBoardShirt2 = nullptr;
    GameObject* handShirt1 = nullptr;
    GameObject* handShirt2 = nullptr;
    GameObject* babyBody = nullptr;
    GameObject* babyPyjamas = nullptr;
    engine::SkinnedMeshRenderer* babyMeshRederer = nullptr;
    engine::SkinnedMeshRenderer* MomArmRendderer = nullptr;
    engine::AudioSource* babyCry = nullptr;
    engine::AudioSource* BabyLaugh = nullptr;
    GameObject* trashBinDoor = nullptr;
    GameObject* CupBoardDoor = nullptr;
    GameObject* TrashBinDoor = nullptr;
    GameObject* DrawerDoor = nullptr;
    IKControl* diaperpickIK = nullptr;
    GameObject* newDiaperHand = nullptr;
    engine::Transform* IkObject = nullptr;
    GameObject* changingTable = nullptr;
    GameObject* changingTableBaby = nullptr;
    GameObject* changingTableBabyPyjamas = nullptr;
    GameObject* changingTableBabyHandPyjamas = nullptr;
    GameObject* TrashCan = nullptr;
    Objects bodyParts;
    engine::SkinnedMeshRenderer* babydirtydiaper = nullptr;
    GameObject* playerHandDiaper = nullptr;
    GameObject* Powder = nullptr;
    GameObject* handpowder = nullptr;
    Objects drawDiaper;
    GameObject* diaperPlaceindicator = nullptr;

    // --- Leaving and coming home with the baby
    GameObject* cotRoom = nullptr;
    GameObject* babyCotRoom = nullptr;
    GameObject* HandCotFeeder = nullptr;
    GameObject* babyHand = nullptr;
    GameObject* cotFeeder = nullptr;
    GameObject* mainDoor = nullptr;
    PickObject* KeyPickIk = nullptr;
    GameObject* cotHand = nullptr;
    GameObject* cotIk = nullptr;
    GameObject* changingTableCot = nullptr;
    GameObject* changingTablecotFeeder = nullptr;
    GameObject* handFeeder = nullptr;
    engine::Transform* pickBabyRightIk = nullptr;
    engine::Transform* pickBabyLeftIk = nullptr;

    // --- Car and day-care
    GameObject* car = nullptr;
    GameObject* newCar = nullptr;
    GameObject* carStandingOutModel = nullptr;
    GameObject* Sit_Module = nullptr;
    GameObject* carTapButton = nullptr;
    GameObject* carDoorFrontRight = nullptr;
    GameObject* carDoorFrontLeft = nullptr;
    GameObject* cotCarObj = nullptr;
    GameObject* cotBaby = nullptr;
    engine::Transform* carEntryPos = nullptr;
    engine::Transform* CarDropPosition = nullptr;
    GameObject* carsittingPos = nullptr;
    GameObject* carOfficeLady = nullptr;
    GameObject* carOffilceLadyAnim = nullptr;
    engine::Collider* LeftUpCollider = nullptr;
    engine::Collider* rightUPCollider = nullptr;
    engine::Collider* backLeftCollider = nullptr;
    engine::Collider* BackRightCollider = nullptr;
    GameObject* dayCareGirl = nullptr;
    GameObject* cotCounter = nullptr;
    GameObject* counterBaby = nullptr;
    GameObject* mainDoorDayCare = nullptr;
    engine::Animation* dayCareDoor = nullptr;
    GameObject* dayCareGirlHandBaby = nullptr;
    GameObject* deskBaby = nullptr;
    OffDiningTableProps* dinningProp = nullptr;

    // --- Road segments
    GameObject* House_Daycare = nullptr;
    GameObject* DayCare_Hotel = nullptr;
    GameObject* Hotel_Home = nullptr;
    GameObject* Home_Hotel = nullptr;
    GameObject* Hotel_DayCare = nullptr;
    GameObject* DayCare_Home = nullptr;

    // --- Hotel
    PickObject* idcardPickIk = nullptr;
    GameObject* dummy_KitchenWall = nullptr;
    GameObject* Hotel = nullptr;
    GameObject* newWorkingMother = nullptr;
    GameObject* chef_Suit = nullptr;
    GameObject* card_In_Hand = nullptr;
    GameObject* Chef_OutFit_Obj = nullptr;
    GameObject* Chef_OutFit_Image = nullptr;
    GameObject* OfficeLady_OutFit_Obj = nullptr;
    GameObject* OfficeLady_OutFit_Image = nullptr;
    Objects Kitchen_Props;
    GameObject* KitchenDoor_Dummy_L = nullptr;
    GameObject* KitchenDoor_Dummy_R = nullptr;

    // --- Home cooking
    engine::Transform* HandUncoockedChicken = nullptr;
    engine::Transform* HandSalt = nullptr;
    GameObject* fridgelowerDoor = nullptr;
    engine::Transform* ChickenPickLeftIk = nullptr;
    engine::Transform* ChickenPickRightIk = nullptr;

    // One reference field and the group it belongs to.
    struct Field {
        std::string_view name;
        std::string_view group;
    };

    // Every reference field, in declaration order, with its group.
    static std::span<const Field> Fields();
    // The group of a field ("Shared rig and interface", "Bathroom (first level)"...), or ""
    // for a name that is not a field.
    static std::string_view GroupOf(std::string_view field);
    // True for the groups every level needs (the scene checker reports them as required).
    static bool IsRequiredGroup(std::string_view group);

    // The cached one, else the first active referenceManager of the loaded scenes, else nullptr.
    static referenceManager* Instance();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    static engine::Ref<referenceManager> instance;
};

}  // namespace game
