#include "game/ui/FadeText.h"
