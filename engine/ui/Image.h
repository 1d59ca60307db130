// Image: a graphic that shows a sprite (by asset name; empty = a plain coloured rectangle).
//
// A Filled image shows only `fillAmount` (0..1) of itself: bars and countdown rings. The
// amount is clamped when set, so callers may pass a time in seconds and get a full bar for
// anything of 1 or more. Horizontal fills grow from the left (FillOrigin::Start) or the right,
// vertical ones from the bottom or the top, radial ones clockwise or not from the top.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

enum class ImageType : std::uint8_t { Simple, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
enum class FillOrigin : std::uint8_t { Start, End };

class Image final : public Graphic {
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    // Sets the shown fraction, clamped to 0..1 (NaN reads as 0).
    void SetFillAmount(float amount);
    // The part of `full` a linear fill shows (all of it for simple and radial images).
    UiRect FilledRect(const UiRect& full) const;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
