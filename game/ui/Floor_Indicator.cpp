#include "game/ui/Floor_Indicator.h"
