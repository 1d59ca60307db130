// The recipe lock file's reader: any text either is refused with a reason or reads into lists
// that, when they make a table, write a text that reads back to the same lists and table.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/save/RecipeLockFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::Recipe_Lock_Lists lists;
    if (!game::Read_Lock_Lists(text, lists).ok())
        return 0;
    auto table = game::Zip_Lock_Lists(lists);
    if (!table.ok())
        return 0;
    const std::string written = game::Write_Lock_Lists(lists);
    game::Recipe_Lock_Lists again;
    if (!game::Read_Lock_Lists(written, again).ok())
        std::abort();
    auto tableAgain = game::Zip_Lock_Lists(again);
    if (!tableAgain.ok() || tableAgain.value() != table.value() ||
        game::Write_Lock_Lists(again) != written)
        std::abort();
    return 0;
}
