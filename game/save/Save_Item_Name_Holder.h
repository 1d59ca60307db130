// Save_Item_Name_Holder: an empty marker the save objects carry.
#pragma once

#include "engine/Component.h"

namespace game {

class Save_Item_Name_Holder final : public engine::Behaviour {};

}  // namespace game
