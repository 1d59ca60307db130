#include "game/story/clothID.h"
