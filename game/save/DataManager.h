// DataManager: saves and loads the recipe lock table in "LockUnlock_Recipes_Info".
//
// The file is written with the data folder's atomic replace, so a crash or a full disk leaves
// the old table or the new one, never none. Start_Lock_Table is the cooking menu's start-up:
// load the file when there is one; on a first run (or when the file cannot be read back as a
// table, which is then moved aside, never deleted) build it from the default table and the
// recipe reached so far ("Level_Id_String_Pref"), and write it.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Result.h"

namespace game {

class Level_Encoder;
class RecipesSavedData;

class DataManager final : public engine::Behaviour {
public:
    RecipesSavedData* data = nullptr;  // the table to save and load; the menu assigns it
    std::string file;                  // "LockUnlock_Recipes_Info"
    Level_Encoder* _Level_Encoder = nullptr;

    DataManager();

    // Takes the file name from the cooking holder, and an encoder of its own when none is set.
    void Awake() override;

    // Writes the table to the file; false (with a log line) when it could not be written.
    bool Save();
    // Reads the file into the table; false, leaving the table as it was, when the file cannot
    // be read or is not a lock table (the reason is logged).
    bool Load();
    // The cooking menu's start-up of the lock table (see above).
    void Start_Lock_Table();

    // Where `FileName` lives in the data folder.
    std::string GetDataPath(const std::string& FileName) const;
    // Replaces the file's whole text with `json`, atomically.
    engine::Status WriterToFile(const std::string& FileName, const std::string& json);
    // The file's whole text; empty (with one error line) when it is missing or unreadable.
    std::string ReadFromFile(const std::string& FileName);
    // Whether `FileName` exists (logged either way).
    bool Is_File_Exist(const std::string& FileName);
    // Deletes FileName + ".txt" when present.
    void Remove_Item_Permanently(const std::string& FileName);

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void Build_First_Table();
};

}  // namespace game
