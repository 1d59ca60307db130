/*
 * Checks the range of an image's fill amount and the part of a rect that a filled image shows. The
 * amount is kept whatever the image type is, but it affects the rect only once the type is Filled.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/World.h"

namespace engine {
namespace {

class ImageTest : public ::testing::Test {
protected:
    World world;
    Image* image = GameObject::Create("Bar")->AddComponent<Image>();
};

TEST_F(ImageTest, FillAmountIsClampedToZeroOne) {
    struct Case {
        float set;
        float read;
    };
    // NaN is expected to read as 0. Comparisons with NaN are false, so a clamp built on
    // comparisons alone can let it through.
    const Case cases[] = {{-1.0f, 0.0f},  {0.0f, 0.0f},
                          {0.25f, 0.25f}, {1.0f, 1.0f},
                          {5.0f, 1.0f},   {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        image->SetFillAmount(c.set);
        EXPECT_EQ(image->fillAmount(), c.read);
    }
}

TEST_F(ImageTest, LinearFillShowsPartOfTheRectFromItsOrigin) {
    const UiRect full{{0, 0}, {100, 20}};
    image->SetFillAmount(0.25f);
    EXPECT_EQ(image->FilledRect(full), full) << "a simple image is always whole";
    image->type = ImageType::Filled;
    // A quarter of the width of 100 is 25. From the end origin the piece starts at 100 - 25 = 75,
    // and a vertical fill takes a quarter of the height instead, 20 * 0.25 = 5.
    EXPECT_EQ(image->FilledRect(full), (UiRect{{0, 0}, {25, 20}}));
    image->fillOrigin = FillOrigin::End;
    EXPECT_EQ(image->FilledRect(full), (UiRect{{75, 0}, {25, 20}}));
    image->fillMethod = FillMethod::Vertical;
    image->fillOrigin = FillOrigin::Start;
    EXPECT_EQ(image->FilledRect(full), (UiRect{{0, 0}, {100, 5}}));
}

}  // namespace
}  // namespace engine
