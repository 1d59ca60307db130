/*
 * Checks that a clip's length is frames over rate, whatever the channel count: 22050 / 44100 = 0.5
 * s.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(AudioClip, LengthComesFromFramesAndRate) {
    const auto stereo = AudioClip::Create("hum", 22050, 2, 44100);
    EXPECT_EQ(stereo->samples.size(), 44100u);
    EXPECT_EQ(stereo->samplesPerChannel(), 22050);
    EXPECT_FLOAT_EQ(stereo->length(), 0.5f);
}

}  // namespace
