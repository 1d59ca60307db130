/*
 * Holds one ordered listing of referenceManager's fields and uses it for two jobs. ListFields
 * drives a lister object through the groups and their fields: TableLister turns that walk into the
 * name and group table behind Fields and GroupOf, while VisitLister turns it into set or unset
 * reports about one component. IsRequiredGroup links the two halves, because the group title alone
 * decides whether an unset field is reported as optional. Instance finds the component lazily and
 * can return nullptr.
 */
#include "game/core/referenceManager.h"

#include <string>
#include <vector>

#include "engine/World.h"
#include "game/core/Singleton.h"

namespace game {

namespace {

using RM = referenceManager;

// These two titles are constants because ListFields opens groups with them and IsRequiredGroup
// compares against them; sharing the text means a reworded title still matches in both places.
constexpr std::string_view kSharedRig = "Shared rig and interface";
constexpr std::string_view kEnvironmentSwitch = "Environment switch";

// The one listing of the fields: each group opens with Group, then its fields in order.
// Fields() and VisitReferences both walk it, so the two never disagree.
template <class L>
void ListFields(L& l) {
    // L needs a Group(title) and an Item(name, member pointer). A lister remembers the last title
    // it was given, so an Item belongs to whichever Group call came before it, and moving a line
    // across a Group call changes the field's group and possibly whether it is required.
    l.Group(kSharedRig);
    l.Item("thirdPerson", &RM::thirdPerson);
    l.Item("thirdPersonCam", &RM::thirdPersonCam);
    l.Item("fpsController", &RM::fpsController);
    l.Item("fpsNonDrag", &RM::fpsNonDrag);
    l.Item("homeLady", &RM::homeLady);
    l.Item("officeLady", &RM::officeLady);
    l.Item("chefLady", &RM::chefLady);
    l.Item("receptionistBoy", &RM::receptionistBoy);
    l.Item("receptionistLady", &RM::receptionistLady);
    l.Item("instructionsPanel", &RM::instructionsPanel);
    l.Item("narrationBox", &RM::narrationBox);
    l.Item("dialogueText", &RM::dialogueText);
    l.Item("NH", &RM::NH);
    l.Item("pauseButton", &RM::pauseButton);
    l.Item("Canvas_Cooking", &RM::Canvas_Cooking);
    l.Item("Canvas_WM", &RM::Canvas_WM);
    l.Item("successPanel", &RM::successPanel);
    l.Item("pausePanel", &RM::pausePanel);
    l.Item("_IK", &RM::_IK);
    l.Item("bedRoomDoor", &RM::bedRoomDoor);
    l.Item("washRoomDoor", &RM::washRoomDoor);
    // This is the second and last group that IsRequiredGroup accepts. A field added here is
    // reported as required in each scene that is checked.
    l.Group(kEnvironmentSwitch);
    l.Item("Cooking_Data", &RM::Cooking_Data);
    l.Item("Working_Women_Data", &RM::Working_Women_Data);
    l.Item("_Recipe_Manager", &RM::_Recipe_Manager);
    l.Item("staticProps", &RM::staticProps);
    // From here to the end of the listing no title matches IsRequiredGroup, so an unset field is
    // reported with optional set to true.
    l.Group("Bathroom (first level)");
    l.Item("washAram", &RM::washAram);
    l.Item("ToothPaste", &RM::ToothPaste);
    l.Item("TeethBrush", &RM::TeethBrush);
    l.Item("BrushLadyHand", &RM::BrushLadyHand);
    l.Item("pasteLadyHand", &RM::pasteLadyHand);
    l.Item("toothPasteTHand", &RM::toothPasteTHand);
    l.Item("BrushTHand", &RM::BrushTHand);
    l.Item("Level1Aram", &RM::Level1Aram);
    l.Group("Breakfast");
    l.Item("UnTosstedHandIk", &RM::UnTosstedHandIk);
    l.Item("knifeTomatoIk", &RM::knifeTomatoIk);
    l.Item("PlateHandik", &RM::PlateHandik);
    l.Item("milkShakeIk", &RM::milkShakeIk);
    l.Item("Timer", &RM::Timer);
    l.Item("toaster", &RM::toaster);
    l.Item("toasterToast", &RM::toasterToast);
    l.Item("untoastedhand", &RM::untoastedhand);
    l.Item("toasterToast1", &RM::toasterToast1);
    l.Item("toasterToast2", &RM::toasterToast2);
    l.Item("plateTableIndicator", &RM::plateTableIndicator);
    l.Item("fridgeDoor", &RM::fridgeDoor);
    l.Item("JamBottle", &RM::JamBottle);
    l.Item("jamBottleShelf", &RM::jamBottleShelf);
    l.Item("jamWithoutCap", &RM::jamWithoutCap);
    l.Item("jamHand", &RM::jamHand);
    l.Item("knifeHand", &RM::knifeHand);
    l.Item("ToastedHand1", &RM::ToastedHand1);
    l.Item("ToastedHand2", &RM::ToastedHand2);
    l.Item("jamApplied", &RM::jamApplied);
    l.Item("ShakeHand", &RM::ShakeHand);
    l.Item("plateHand", &RM::plateHand);
    l.Item("knifeIk", &RM::knifeIk);
    l.Item("knifeAnim", &RM::knifeAnim);
    l.Group("Dish washing and feeding bottle");
    l.Item("handGlass", &RM::handGlass);
    l.Item("plateHandEmpty", &RM::plateHandEmpty);
    l.Item("plateHandSink", &RM::plateHandSink);
    l.Item("GlassHandSink", &RM::GlassHandSink);
    l.Item("sinkCam", &RM::sinkCam);
    l.Item("SpongeIkSink", &RM::SpongeIkSink);
    l.Item("plateIkSink", &RM::plateIkSink);
    l.Item("GlassIkSink", &RM::GlassIkSink);
    l.Item("SpongeHand", &RM::SpongeHand);
    l.Item("shakeIk", &RM::shakeIk);
    l.Item("plateIk", &RM::plateIk);
    l.Item("sinkCamIkcontroller", &RM::sinkCamIkcontroller);
    l.Item("feederSinkHand", &RM::feederSinkHand);
    l.Item("feederHand", &RM::feederHand);
    l.Item("SinkplateIk", &RM::SinkplateIk);
    l.Item("spongeIk", &RM::spongeIk);
    l.Item("glassik", &RM::glassik);
    // Differs from SpongeHand above only in the case of its first letter. They are separate
    // fields, and both need their own line.
    l.Item("spongeHand", &RM::spongeHand);
    l.Item("SinkCamIkControl", &RM::SinkCamIkControl);
    l.Item("feederHandObject", &RM::feederHandObject);
    l.Item("ikAnimation", &RM::ikAnimation);
    l.Group("Dressing");
    l.Item("DressIk", &RM::DressIk);
    l.Item("oDressHand", &RM::oDressHand);
    l.Item("oDressHand2", &RM::oDressHand2);
    l.Item("LadyHandDress", &RM::LadyHandDress);
    l.Item("bedDoor", &RM::bedDoor);
    l.Item("washDoor", &RM::washDoor);
    l.Item("cupBoardDoor", &RM::cupBoardDoor);
    l.Item("LadyHandDressImage", &RM::LadyHandDressImage);
    l.Item("OfficeLadyHandImage", &RM::OfficeLadyHandImage);
    l.Item("officeladyHandSuit", &RM::officeladyHandSuit);
    l.Group("Baby care");
    l.Item("DiaperIk", &RM::DiaperIk);
    l.Item("roombaby", &RM::roombaby);
    l.Item("babyDiaper", &RM::babyDiaper);
    l.Item("DiaperHand", &RM::DiaperHand);
    l.Item("CupBoardShirt1", &RM::CupBoardShirt1);
    l.Item("CupBoardShirt2", &RM::CupBoardShirt2);
    l.Item("handShirt1", &RM::handShirt1);
    l.Item("handShirt2", &RM::handShirt2);
    l.Item("babyBody", &RM::babyBody);
    l.Item("babyPyjamas", &RM::babyPyjamas);
    l.Item("babyMeshRederer", &RM::babyMeshRederer);
    l.Item("MomArmRendderer", &RM::MomArmRendderer);
    l.Item("babyCry", &RM::babyCry);
    l.Item("BabyLaugh", &RM::BabyLaugh);
    l.Item("trashBinDoor", &RM::trashBinDoor);
    // Not the cupBoardDoor of the Dressing group: names are compared with case, so
    // GroupOf("CupBoardDoor") gives "Baby care" and GroupOf("cupBoardDoor") gives "Dressing".
    l.Item("CupBoardDoor", &RM::CupBoardDoor);
    l.Item("TrashBinDoor", &RM::TrashBinDoor);
    l.Item("DrawerDoor", &RM::DrawerDoor);
    l.Item("diaperpickIK", &RM::diaperpickIK);
    l.Item("newDiaperHand", &RM::newDiaperHand);
    l.Item("IkObject", &RM::IkObject);
    l.Item("changingTable", &RM::changingTable);
    l.Item("changingTableBaby", &RM::changingTableBaby);
    l.Item("changingTableBabyPyjamas", &RM::changingTableBabyPyjamas);
    l.Item("changingTableBabyHandPyjamas", &RM::changingTableBabyHandPyjamas);
    l.Item("TrashCan", &RM::TrashCan);
    l.Item("bodyParts", &RM::bodyParts);
    l.Item("babydirtydiaper", &RM::babydirtydiaper);
    l.Item("playerHandDiaper", &RM::playerHandDiaper);
    l.Item("Powder", &RM::Powder);
    l.Item("handpowder", &RM::handpowder);
    l.Item("drawDiaper", &RM::drawDiaper);
    l.Item("diaperPlaceindicator", &RM::diaperPlaceindicator);
    l.Group("Leaving and coming home with the baby");
    l.Item("cotRoom", &RM::cotRoom);
    l.Item("babyCotRoom", &RM::babyCotRoom);
    l.Item("HandCotFeeder", &RM::HandCotFeeder);
    l.Item("babyHand", &RM::babyHand);
    l.Item("cotFeeder", &RM::cotFeeder);
    l.Item("mainDoor", &RM::mainDoor);
    l.Item("KeyPickIk", &RM::KeyPickIk);
    l.Item("cotHand", &RM::cotHand);
    l.Item("cotIk", &RM::cotIk);
    l.Item("changingTableCot", &RM::changingTableCot);
    l.Item("changingTablecotFeeder", &RM::changingTablecotFeeder);
    l.Item("handFeeder", &RM::handFeeder);
    l.Item("pickBabyRightIk", &RM::pickBabyRightIk);
    l.Item("pickBabyLeftIk", &RM::pickBabyLeftIk);
    l.Group("Car and day-care");
    l.Item("car", &RM::car);
    l.Item("newCar", &RM::newCar);
    l.Item("carStandingOutModel", &RM::carStandingOutModel);
    l.Item("Sit_Module", &RM::Sit_Module);
    l.Item("carTapButton", &RM::carTapButton);
    l.Item("carDoorFrontRight", &RM::carDoorFrontRight);
    l.Item("carDoorFrontLeft", &RM::carDoorFrontLeft);
    l.Item("cotCarObj", &RM::cotCarObj);
    l.Item("cotBaby", &RM::cotBaby);
    l.Item("carEntryPos", &RM::carEntryPos);
    l.Item("CarDropPosition", &RM::CarDropPosition);
    l.Item("carsittingPos", &RM::carsittingPos);
    l.Item("carOfficeLady", &RM::carOfficeLady);
    l.Item("carOffilceLadyAnim", &RM::carOffilceLadyAnim);
    l.Item("LeftUpCollider", &RM::LeftUpCollider);
    l.Item("rightUPCollider", &RM::rightUPCollider);
    l.Item("backLeftCollider", &RM::backLeftCollider);
    l.Item("BackRightCollider", &RM::BackRightCollider);
    l.Item("dayCareGirl", &RM::dayCareGirl);
    l.Item("cotCounter", &RM::cotCounter);
    l.Item("counterBaby", &RM::counterBaby);
    l.Item("mainDoorDayCare", &RM::mainDoorDayCare);
    l.Item("dayCareDoor", &RM::dayCareDoor);
    l.Item("dayCareGirlHandBaby", &RM::dayCareGirlHandBaby);
    l.Item("deskBaby", &RM::deskBaby);
    l.Item("dinningProp", &RM::dinningProp);
    l.Group("Road segments");
    l.Item("House_Daycare", &RM::House_Daycare);
    l.Item("DayCare_Hotel", &RM::DayCare_Hotel);
    l.Item("Hotel_Home", &RM::Hotel_Home);
    l.Item("Home_Hotel", &RM::Home_Hotel);
    l.Item("Hotel_DayCare", &RM::Hotel_DayCare);
    l.Item("DayCare_Home", &RM::DayCare_Home);
    l.Group("Hotel");
    l.Item("idcardPickIk", &RM::idcardPickIk);
    l.Item("dummy_KitchenWall", &RM::dummy_KitchenWall);
    // The field name and the group title are the same text here. GroupOf matches field names only,
    // so asking for "Hotel" finds this entry and returns the title of its group.
    l.Item("Hotel", &RM::Hotel);
    l.Item("newWorkingMother", &RM::newWorkingMother);
    l.Item("chef_Suit", &RM::chef_Suit);
    l.Item("card_In_Hand", &RM::card_In_Hand);
    l.Item("Chef_OutFit_Obj", &RM::Chef_OutFit_Obj);
    l.Item("Chef_OutFit_Image", &RM::Chef_OutFit_Image);
    l.Item("OfficeLady_OutFit_Obj", &RM::OfficeLady_OutFit_Obj);
    l.Item("OfficeLady_OutFit_Image", &RM::OfficeLady_OutFit_Image);
    l.Item("Kitchen_Props", &RM::Kitchen_Props);
    l.Item("KitchenDoor_Dummy_L", &RM::KitchenDoor_Dummy_L);
    l.Item("KitchenDoor_Dummy_R", &RM::KitchenDoor_Dummy_R);
    l.Group("Home cooking");
    l.Item("HandUncoockedChicken", &RM::HandUncoockedChicken);
    l.Item("HandSalt", &RM::HandSalt);
    l.Item("fridgelowerDoor", &RM::fridgelowerDoor);
    l.Item("ChickenPickLeftIk", &RM::ChickenPickLeftIk);
    l.Item("ChickenPickRightIk", &RM::ChickenPickRightIk);
}

// Collects the listing into the name / group table.
struct TableLister {
    // Filled in listing order, which is therefore the order callers of Fields see.
    std::vector<RM::Field> fields;
    // The title from the latest Group call, copied into each entry that follows. The titles are
    // string literals or constants, so the view stays valid after the lister is gone.
    std::string_view group;

    void Group(std::string_view g) { group = g; }
    template <class M>
    void Item(std::string_view name, M RM::*) {
        // The member pointer is left unnamed because the table needs no component to read from;
        // the template parameter M lets a field of any type through.
        fields.push_back({name, group});
    }
};

// Reports the listing's fields of one referenceManager to a scene checker's visitor.
struct VisitLister {
    // Both references are borrowed, so a lister must not outlive the component or the visitor.
    // VisitReferences keeps it on the stack for a single walk.
    const RM& self;
    engine::ReferenceVisitor& visitor;
    // Holds for all items up to the next Group call. An item listed before the first Group would
    // count as required.
    bool optional = false;

    // The decision is made once per group: "Breakfast" sets optional to true, "Environment switch"
    // sets it to false.
    void Group(std::string_view g) { optional = !RM::IsRequiredGroup(g); }
    template <class T>
    void Item(std::string_view name, T* RM::*member) {
        // The second argument says whether the pointer is set; the visitor gets the name and this
        // flag, not the object itself.
        visitor.Visit(name, self.*member != nullptr, optional);
    }
    template <class T>
    void Item(std::string_view name, std::vector<T*> RM::*member) {
        // A list gets one report for the whole of it, and a single null entry makes it unset: two
        // set entries and one null give false. An empty list gives true, since there is no entry
        // to fail the test.
        bool all = true;
        for (const T* entry : self.*member)
            all = all && entry != nullptr;
        visitor.Visit(name, all, optional);
    }
};

}  // namespace

// The cache behind Instance, one for the whole program. It reads empty when the component is freed
// with its scene, which makes the next Instance call search again.
engine::Ref<referenceManager> referenceManager::instance;

std::span<const referenceManager::Field> referenceManager::Fields() {
    // Built on the first call and kept until the program ends, so the returned span and the views
    // taken from it stay valid. It depends on the listing alone, not on a scene or an instance.
    static const std::vector<Field> table = [] {
        TableLister lister;
        ListFields(lister);
        return lister.fields;
    }();
    return table;
}

std::string_view referenceManager::GroupOf(std::string_view field) {
    // A linear search for an exact, case-sensitive match; the first hit wins, so each name should
    // be listed once.
    for (const Field& f : Fields())
        if (f.name == field)
            return f.group;
    // An unknown name gives an empty view, which IsRequiredGroup answers with false. Callers that
    // must tell a misspelt name from an optional field have to test for empty first.
    return {};
}

bool referenceManager::IsRequiredGroup(std::string_view group) {
    // Compares the text, not the address, so a title obtained from GroupOf or Fields works as well
    // as the constants.
    return group == kSharedRig || group == kEnvironmentSwitch;
}

referenceManager* referenceManager::Instance() {
    // Searches the loaded scenes only while the cache is empty. The result is nullptr when they
    // hold no active referenceManager, so callers need to check it.
    return LazyInstance(instance);
}

void referenceManager::VisitReferences(engine::ReferenceVisitor& v) {
    // Walks the same listing as Fields, now with this component's values, so a field added to
    // ListFields is reported here with no further change. Its type must be a pointer or a vector
    // of pointers, as VisitLister has no Item for anything else and the build would fail.
    VisitLister lister{*this, v};
    ListFields(lister);
}

}  // namespace game
