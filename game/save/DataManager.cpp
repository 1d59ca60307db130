/*
 * Moves the recipe lock table between the data component and a text file, with the encoder's two
 * lists as the step between. Save encodes the table into the lists, turns them into JSON and
 * writes it; Load goes the other way and replaces the table only after its checks have passed.
 * Start_Lock_Table chooses between loading and building a first table. Both data and an encoder
 * must be set before Save or Load can succeed; Awake supplies the encoder.
 */
#include "game/save/DataManager.h"

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/core/StaticVariables_Cooking.h"
#include "game/save/Level_Encoder.h"
#include "game/save/RecipeLockFile.h"
#include "game/save/RecipesSavedData.h"

namespace game {

DataManager::DataManager() : file(StaticVariables_Cooking::File_Name_LockUnlock_Recipes_Info) {
    Expose("Start_Lock_Table", &DataManager::Start_Lock_Table);
}

void DataManager::Awake() {
    // Assigned again here, so a name put in the field between construction and Awake is replaced.
    file = StaticVariables_Cooking::File_Name_LockUnlock_Recipes_Info;
    if (!_Level_Encoder)
        _Level_Encoder = gameObject->AddComponent<Level_Encoder>();
}

bool DataManager::Save() {
    if (!data || !_Level_Encoder) {
        engine::LogError("SAVE: the lock table cannot be saved: {} is not set",
                         data ? "_Level_Encoder" : "data");
        return false;
    }
    // Rebuilds both lists from the table, so changes made only to the encoder's lists are lost
    // here.
    _Level_Encoder->Encoding(data->Recipes_Save_Data);
    const std::string json = Write_Lock_Lists(
        {_Level_Encoder->All_Recipes_InOrder, _Level_Encoder->LockUnlock_Recipes_InOrder});
    const engine::Status written = WriterToFile(file, json);
    if (!written)
        engine::LogError("SAVE: {} could not be written: {}", engine::EscapeControl(file),
                         written.error());
    return written.ok();
}

bool DataManager::Load() {
    if (!data || !_Level_Encoder) {
        engine::LogError("SAVE: the lock table cannot be loaded: {} is not set",
                         data ? "_Level_Encoder" : "data");
        return false;
    }
    const std::string text = ReadFromFile(file);
    // Copies, because a check further down may still fail and the encoder must then keep its
    // lists. They start filled since Read_Lock_Lists leaves a list alone when the text lacks its
    // member.
    Recipe_Lock_Lists lists{_Level_Encoder->All_Recipes_InOrder,
                            _Level_Encoder->LockUnlock_Recipes_InOrder};
    const engine::Status read = Read_Lock_Lists(text, lists);
    // Zipping serves as the check for unequal lengths and repeated recipes; its table is dropped,
    // as Decoding builds the same one from the lists. A read error is passed on, so one log line
    // below covers both stages.
    auto table =
        read ? Zip_Lock_Lists(lists) : engine::Result<Recipe_Lock_Table>::Fail(read.error());
    if (!table) {
        engine::LogError("SAVE: {} is not a recipe lock table ({})", engine::EscapeControl(file),
                         table.error());
        return false;
    }
    _Level_Encoder->All_Recipes_InOrder = lists.All_Recipes_InOrder;
    _Level_Encoder->LockUnlock_Recipes_InOrder = lists.LockUnlock_Recipes_InOrder;
    data->Recipes_Save_Data = _Level_Encoder->Decoding();
    return true;
}

void DataManager::Start_Lock_Table() {
    if (!data) {
        engine::LogError("SAVE: the lock table cannot start: data is not set");
        return;
    }
    if (Is_File_Exist(file)) {
        if (Load())
            return;
        // A file that does not read back as a table would leave the menu empty: keep it for
        // whoever wants to look, and start again as on a first run.
        auto moved = engine::Files::MoveAside(file);
        if (moved)
            engine::Log("SAVE: the unreadable lock table was kept as {}", moved.value());
        else
            engine::LogError("SAVE: the unreadable lock table could not be moved aside: {}",
                             moved.error());
        // Set explicitly so that the rebuild does not depend on what the table held. With no file
        // at all this is skipped, and the table already in data is used.
        data->Recipes_Save_Data = RecipesSavedData::Default_Table();
    }
    Build_First_Table();
}

void DataManager::Build_First_Table() {
    const int reached = engine::PlayerPrefs::GetInt(PrefKeys::Level_Id_String_Pref, 0);
    for (auto& [recipe, record] : data->Recipes_Save_Data) {
        if (!record.Is_Locked || reached == 0)
            continue;
        // With the default table and reached = 3, recipes 1 to 3 open and 4 onward stay locked.
        // Open records are skipped above, so none is locked again.
        record.Is_Locked = reached < record.Recipe_ID;
    }
    // Written at once, so that the next start finds a file to load.
    Save();
}

std::string DataManager::GetDataPath(const std::string& FileName) const {
    return (engine::Files::Folder() / FileName).string();
}

engine::Status DataManager::WriterToFile(const std::string& FileName, const std::string& json) {
    return engine::Files::Write(FileName, json);
}

std::string DataManager::ReadFromFile(const std::string& FileName) {
    engine::Log("SAVE: Name={}", engine::EscapeControl(FileName));
    // Asked first so that the log tells a missing file from one that failed to read.
    if (!engine::Files::Exists(FileName)) {
        engine::LogError("SAVE: File not found={}", engine::EscapeControl(FileName));
        return {};
    }
    auto text = engine::Files::Read(FileName);
    if (!text) {
        engine::LogError("SAVE: {} could not be read: {}", engine::EscapeControl(FileName),
                         text.error());
        return {};
    }
    return text.value();
}

bool DataManager::Is_File_Exist(const std::string& FileName) {
    const bool exists = engine::Files::Exists(FileName);
    // A plain line: every start asks, and a first start's missing file is no failure.
    engine::Log("SAVE: Path {} {}", engine::EscapeControl(FileName),
                exists ? "exist" : "Doesn't exist");
    return exists;
}

void DataManager::Remove_Item_Permanently(const std::string& FileName) {
    // The suffix is added here: "a" removes "a.txt", while "a.txt" would look for "a.txt.txt".
    const std::string name = FileName + ".txt";
    if (engine::Files::Exists(name))
        engine::Files::Delete(name);
}

void DataManager::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("data", data);
    // Optional, because Awake adds an encoder when none is set.
    v.Optional("_Level_Encoder", _Level_Encoder);
}

}  // namespace game
