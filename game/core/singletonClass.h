// singletonClass: a component placed in scenes that does nothing; kept so they still load.
#pragma once

#include "engine/Component.h"

namespace game {

class singletonClass : public engine::Behaviour {};

}  // namespace game
