#include "platform/Device.h"
