/*
 * Turns the two lock lists into JSON text and back, and joins them into a table. Reading takes two
 * stages: Read_Lock_Lists checks the type and range of single values, then Zip_Lock_Lists checks
 * what must hold between them, equal length and no repeated recipe. A caller needs both, since the
 * first alone accepts lists of unequal length. Nothing is kept between calls, and a refusal comes
 * back as a failed Status or Result with its reason.
 */
#include "game/save/RecipeLockFile.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/Json.h"

namespace game {

namespace {

using engine::Json;
using engine::Status;

// Writer and reader share these keys. After a rename, the reader would treat that list in files
// already written as absent.
constexpr char kAll[] = "All_Recipes_InOrder";
constexpr char kRecords[] = "LockUnlock_Recipes_InOrder";

// Checks the range in long long before narrowing to the enum: with 10 recipes, 0 to 9 pass while
// -1 and 10 fail. `out` is written only on success.
bool ReadRecipe(const Json& j, Recipe& out) {
    if (!j.is_number_integer())
        return false;
    const auto v = j.get<long long>();
    if (v < 0 || v >= static_cast<long long>(kRecipeNames.size()))
        return false;
    out = static_cast<Recipe>(v);
    return true;
}

}  // namespace

// Recipes are stored as their enum numbers, so the order of the enum is part of the file format: a
// value inserted in the middle would change what saved files mean.
std::string Write_Lock_Lists(const Recipe_Lock_Lists& lists) {
    Json all = Json::array();
    for (Recipe r : lists.All_Recipes_InOrder)
        all.push_back(static_cast<int>(r));
    Json records = Json::array();
    for (const Recipe_Data_For_Saving& d : lists.LockUnlock_Recipes_InOrder) {
        Json record = Json::object();
        record["Is_Locked"] = d.Is_Locked;
        record["Recipe_ID"] = d.Recipe_ID;
        record["R_Unlock"] = static_cast<int>(d.R_Unlock);
        records.push_back(std::move(record));
    }
    Json root = Json::object();
    root[kAll] = std::move(all);
    root[kRecords] = std::move(records);
    return engine::DumpJson(root);
}

Status Read_Lock_Lists(std::string_view text, Recipe_Lock_Lists& lists) {
    auto parsed = engine::ParseJson(text);
    if (!parsed)
        return Status::Fail(parsed.error());
    const Json& root = parsed.value();
    if (!root.is_object())
        return Status::Fail("the text is not an object");
    // All reading goes into this copy, which replaces `lists` only at the very end, so each early
    // return leaves the caller's lists untouched.
    Recipe_Lock_Lists read = lists;
    if (auto it = root.find(kAll); it != root.end()) {
        if (!it->is_array())
            return Status::Fail(fmt::format("{} is not a list", kAll));
        // Without this the text's entries would be added after the ones copied from the caller.
        read.All_Recipes_InOrder.clear();
        for (const Json& v : *it) {
            Recipe r{};
            // The refused value is cut to 40 characters, so a large nested one cannot swamp the
            // message.
            if (!ReadRecipe(v, r))
                return Status::Fail(fmt::format("{} holds {}, not a recipe number", kAll,
                                                engine::DumpJson(v).substr(0, 40)));
            read.All_Recipes_InOrder.push_back(r);
        }
    }
    if (auto it = root.find(kRecords); it != root.end()) {
        if (!it->is_array())
            return Status::Fail(fmt::format("{} is not a list", kRecords));
        read.LockUnlock_Recipes_InOrder.clear();
        for (const Json& v : *it) {
            if (!v.is_object())
                return Status::Fail(fmt::format("{} holds a value that is not a record", kRecords));
            Recipe_Data_For_Saving d;
            // A member a record lacks keeps the record's default, as fields absent from the
            // text do.
            if (auto m = v.find("Is_Locked"); m != v.end()) {
                if (!m->is_boolean())
                    return Status::Fail("Is_Locked is not true or false");
                d.Is_Locked = m->get<bool>();
            }
            if (auto m = v.find("Recipe_ID"); m != v.end()) {
                // The type test comes first so that get never runs on a value that is not an
                // integer, and the range is tested before the narrowing to int.
                if (!m->is_number_integer() || m->get<long long>() < 0 ||
                    m->get<long long>() >= static_cast<long long>(kRecipeNames.size()))
                    return Status::Fail("Recipe_ID is not a recipe number");
                d.Recipe_ID = m->get<int>();
            }
            if (auto m = v.find("R_Unlock"); m != v.end()) {
                if (!ReadRecipe(*m, d.R_Unlock))
                    return Status::Fail("R_Unlock is not a recipe number");
            }
            read.LockUnlock_Recipes_InOrder.push_back(d);
        }
    }
    lists = std::move(read);
    return Status::Ok();
}

engine::Result<Recipe_Lock_Table> Zip_Lock_Lists(const Recipe_Lock_Lists& lists) {
    using Out = engine::Result<Recipe_Lock_Table>;
    // Must come before the loop, which indexes the records by the number of recipes.
    if (lists.All_Recipes_InOrder.size() != lists.LockUnlock_Recipes_InOrder.size())
        return Out::Fail(fmt::format("{} recipes but {} records", lists.All_Recipes_InOrder.size(),
                                     lists.LockUnlock_Recipes_InOrder.size()));
    Recipe_Lock_Table table;
    for (std::size_t i = 0; i < lists.All_Recipes_InOrder.size(); ++i) {
        const Recipe key = lists.All_Recipes_InOrder[i];
        // The table is a plain vector that would accept a repeated key, so each one is searched
        // for among the entries so far: recipes 0, 1, 0 fail at the third.
        const bool twice = std::any_of(table.begin(), table.end(),
                                       [key](const auto& entry) { return entry.first == key; });
        if (twice)
            return Out::Fail(fmt::format("{} is listed twice", RecipeName(key)));
        table.emplace_back(key, lists.LockUnlock_Recipes_InOrder[i]);
    }
    return table;
}

}  // namespace game
