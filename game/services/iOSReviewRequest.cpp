#include "game/services/iOSReviewRequest.h"
