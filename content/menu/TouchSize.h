// TouchSize: how big things are for a finger.
//
// The game is made for phones held sideways. The window stands for the smallest phone it is
// made for, whatever its size: a screen 360 dp on its short side (640 x 360 dp at 16:9,
// 480 x 360 dp at 4:3, 840 x 360 dp at 21:9). So one dp is the short side / 360: a 640x360
// window shows that phone at one point per dp, 1280x720 at two, 480x270 at three quarters. A
// button a finger can hit is at least 48 dp each way.
#pragma once

#include <algorithm>
#include <glm/glm.hpp>

namespace content {

inline constexpr float kPhoneShortSideDp = 360.0f;
inline constexpr float kMinTouchDp = 48.0f;

// Screen pixels per dp on a screen of `screen` pixels.
inline float PixelsPerDp(const glm::vec2& screen) {
    return std::min(screen.x, screen.y) / kPhoneShortSideDp;
}

}  // namespace content
