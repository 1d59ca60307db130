#include <gtest/gtest.h>

#include "platform/Device.h"
