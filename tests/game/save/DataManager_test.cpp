/*
 * Checks how a recipe lock table is created, loaded, rebuilt and saved, using real files in a
 * temporary folder and preferences held in memory. A test prepares the file or the preference
 * first, then runs the start-up, which reads both, and compares the resulting table and the file's
 * exact bytes. A missing file gives a fresh table, a valid one is used as it is, and a damaged one
 * is moved aside before the rebuild. The last test covers the encoder alone, without touching the
 * disk.
 */
#include "game/save/DataManager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "game/core/PrefKeys.h"
#include "game/save/Level_Encoder.h"
#include "game/save/RecipesSavedData.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Also the start of the name given to a damaged file that is kept aside, which is how those copies
// are found below.
constexpr char kFile[] = "LockUnlock_Recipes_Info";

// The file a first run writes with an empty preference store, byte for byte.
const std::string kFirstRunFile =
    R"({"All_Recipes_InOrder":[0,1,2,3,4,5,6,7],"LockUnlock_Recipes_InOrder":[)"
    R"({"Is_Locked":false,"Recipe_ID":0,"R_Unlock":1},{"Is_Locked":true,"Recipe_ID":1,"R_Unlock":2},)"
    R"({"Is_Locked":true,"Recipe_ID":2,"R_Unlock":3},{"Is_Locked":true,"Recipe_ID":3,"R_Unlock":4},)"
    R"({"Is_Locked":true,"Recipe_ID":4,"R_Unlock":5},{"Is_Locked":true,"Recipe_ID":5,"R_Unlock":6},)"
    R"({"Is_Locked":true,"Recipe_ID":6,"R_Unlock":7},{"Is_Locked":true,"Recipe_ID":7,"R_Unlock":7}]})";

// Gives each test its own empty folder and preference store, so no test sees another's saved
// table.
class LockTable : public ::testing::Test {
protected:
    LockTable() : log(engine::LogCapture::Quiet) {
        std::string pattern = (fs::temp_directory_path() / "dayshift-locks-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable string, and the pattern holds
        // the real folder name only after this call.
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        engine::Files::UseFolder(folder);
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
    }
    ~LockTable() override {
        // The writer calls are set through a static function and outlive the fixture, so a
        // replaced rename would otherwise fail the writes of later tests.
        engine::Files::UseWriterCalls(engine::Files::SystemWriterCalls());
        fs::remove_all(folder);
    }

    // A new menu start: a fresh table holder and manager, then the start-up.
    RecipesSavedData* Start() {
        engine::GameObject* go = engine::GameObject::Create("DataManager");
        auto* table = go->AddComponent<RecipesSavedData>();
        auto* manager = go->AddComponent<DataManager>();
        // The manager needs its table before the start-up runs, since that is where the loaded or
        // rebuilt records are found afterwards.
        manager->data = table;
        manager->Start_Lock_Table();
        return table;
    }
    // A file that can't be opened gives an empty string. Binary mode keeps the comparison byte for
    // byte.
    std::string FileText() const {
        std::ifstream in(folder / kFile, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void WriteFile(const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before a start-up reads it.
        std::ofstream(folder / kFile, std::ios::binary) << text;
    }
    // Directory order is unspecified, so callers should not depend on which copy comes first when
    // there are several.
    std::vector<std::string> AsideFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().starts_with(std::string(kFile) + ".corrupt-"))
                out.push_back(e.path().filename().string());
        return out;
    }
    // Flags follow the table's own order, not the recipe numbers.
    static std::vector<bool> Locks(const RecipesSavedData& t) {
        std::vector<bool> out;
        for (const auto& [recipe, record] : t.Recipes_Save_Data)
            out.push_back(record.Is_Locked);
        return out;
    }

    engine::LogCapture log;
    engine::World world;
    fs::path folder;
};

TEST_F(LockTable, AFirstRunWritesTheDefaultTableUnlockedUpToTheRecipeReached) {
    struct Case {
        int reached;  // "Level_Id_String_Pref"
        std::vector<bool> locks;
    };
    // The value reached is the last unlocked recipe, counted from 0: reaching 3 unlocks recipes 0
    // to 3 and leaves 4 to 7 locked.
    const Case cases[] = {
        {0, {false, true, true, true, true, true, true, true}},
        {3, {false, false, false, false, true, true, true, true}},
        {7, {false, false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reached " << c.reached);
        // Removing the file makes each case a first run. Otherwise the table written by the case
        // before would be loaded and the new preference ignored.
        fs::remove(folder / kFile);
        engine::PlayerPrefs::SetInt(PrefKeys::Level_Id_String_Pref, c.reached);
        const RecipesSavedData* table = Start();
        EXPECT_EQ(Locks(*table), c.locks);
        // The expected text has just recipe 0 unlocked, so it fits this case alone.
        if (c.reached == 0) {
            EXPECT_EQ(FileText(), kFirstRunFile);
        }
        EXPECT_EQ(FileText().find('\n'), std::string::npos) << "one line";
    }
}

TEST_F(LockTable, ALaterRunLoadsTheFileAndNeverRewritesIt) {
    // Spaces a rewrite would drop: the text staying as it was shows nothing wrote it.
    const std::string saved =
        R"({ "All_Recipes_InOrder": [0, 1, 2], "LockUnlock_Recipes_InOrder": [)"
        R"({"Is_Locked": false, "Recipe_ID": 0, "R_Unlock": 1},)"
        R"({"Is_Locked": false, "Recipe_ID": 1, "R_Unlock": 2},)"
        R"({"Is_Locked": true, "Recipe_ID": 2, "R_Unlock": 3}] })";
    WriteFile(saved);
    // A rebuild with this value would give eight unlocked recipes. Getting three, the last still
    // locked, shows that the file decided.
    engine::PlayerPrefs::SetInt(PrefKeys::Level_Id_String_Pref, 7);
    const RecipesSavedData* table = Start();
    EXPECT_EQ(Locks(*table), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(FileText(), saved);
    EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(LockTable, DeletingTheFileRebuildsItOnTheNextStart) {
    Start();
    // A one-recipe table replaces the first one before the deletion, so ending up with eight shows
    // a real rebuild and not a leftover.
    WriteFile(
        R"({"All_Recipes_InOrder":[0],"LockUnlock_Recipes_InOrder":[{"Is_Locked":false,"Recipe_ID":0,"R_Unlock":1}]})");
    fs::remove(folder / kFile);
    const RecipesSavedData* table = Start();
    EXPECT_EQ(table->Recipes_Save_Data.size(), 8u);
    EXPECT_EQ(FileText(), kFirstRunFile);
}

TEST_F(LockTable, AFileThatIsNotATableIsKeptAsideAndTheTableRebuilt) {
    // The cases fail at different depths: some are not JSON at all, while others parse but have a
    // wrong shape, type or recipe. Recipe 9, for instance, lies outside the range 0 to 7.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", "LOCKED!"},
        {"truncated", kFirstRunFile.substr(0, kFirstRunFile.size() / 2)},
        {"lists of unequal length",
         R"({"All_Recipes_InOrder":[0,1],"LockUnlock_Recipes_InOrder":[{"Is_Locked":false,"Recipe_ID":0,"R_Unlock":1}]})"},
        {"a recipe listed twice",
         R"({"All_Recipes_InOrder":[0,0],"LockUnlock_Recipes_InOrder":[{"Is_Locked":false,"Recipe_ID":0,"R_Unlock":1},{"Is_Locked":true,"Recipe_ID":0,"R_Unlock":1}]})"},
        {"a recipe out of range",
         R"({"All_Recipes_InOrder":[9],"LockUnlock_Recipes_InOrder":[{"Is_Locked":false,"Recipe_ID":0,"R_Unlock":1}]})"},
        {"a wrong type",
         R"({"All_Recipes_InOrder":[0],"LockUnlock_Recipes_InOrder":[{"Is_Locked":"no","Recipe_ID":0,"R_Unlock":1}]})"},
        {"not an object", "[0,1,2]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the copies of earlier cases so that the count of one below belongs to this case.
        for (const std::string& old : AsideFiles())
            fs::remove(folder / old);
        WriteFile(c.text);
        log.Clear();
        const RecipesSavedData* table = Start();
        EXPECT_EQ(table->Recipes_Save_Data, RecipesSavedData::Default_Table());
        EXPECT_EQ(FileText(), kFirstRunFile);
        const std::vector<std::string> aside = AsideFiles();
        // Stops the test here if no copy exists, because front() on an empty vector is undefined.
        ASSERT_EQ(aside.size(), 1u);
        std::ifstream in(folder / aside.front(), std::ios::binary);
        std::stringstream kept;
        kept << in.rdbuf();
        EXPECT_EQ(kept.str(), c.text) << "the damaged file is kept as it was";
        EXPECT_EQ(log.Count("is not a recipe lock table"), 1u);
    }
}

TEST_F(LockTable, AFailedWriteLeavesTheOldFileWhole) {
    Start();
    // Starts from the real calls and replaces just rename, so the other steps run normally. The
    // swap comes after Start(), which needs a working rename to write the first file.
    engine::WriterCalls calls = engine::Files::SystemWriterCalls();
    calls.rename = [](const char*, const char*) {
        errno = ENOSPC;
        return -1;
    };
    engine::Files::UseWriterCalls(calls);
    engine::GameObject* go = engine::GameObject::Create("DataManager");
    auto* table = go->AddComponent<RecipesSavedData>();
    auto* manager = go->AddComponent<DataManager>();
    manager->data = table;
    // Changes the records so that a write that got through would leave a file different from the
    // first one.
    for (auto& [recipe, record] : table->Recipes_Save_Data)
        record.Is_Locked = false;
    EXPECT_FALSE(manager->Save());
    EXPECT_EQ(FileText(), kFirstRunFile);
    EXPECT_EQ(log.Count("could not be written"), 1u);
}

TEST(Level_Encoder, EncodingThenDecodingGivesTheTableBackInItsOrder) {
    engine::World world;
    auto* encoder = engine::GameObject::Create("Encoder")->AddComponent<Level_Encoder>();
    Recipe_Lock_Table table = RecipesSavedData::Default_Table();
    // Swapping two entries takes the table out of recipe order, so an encoder that sorted by
    // recipe would fail the checks below.
    std::swap(table[0], table[5]);
    // The encoder keeps the result in its own fields, and Decoding() rebuilds the table from them,
    // so this call has to come first.
    encoder->Encoding(table);
    EXPECT_EQ(encoder->All_Recipes_InOrder.size(), 8u);
    EXPECT_EQ(encoder->All_Recipes_InOrder.front(), Recipe::Pizza_Fajita);
    EXPECT_EQ(encoder->Decoding(), table);
}

}  // namespace
}  // namespace game
