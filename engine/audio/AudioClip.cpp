/*
 * Makes silent clips and works out a clip's frame count and duration from its buffer size, channel
 * count and rate.
 */
#include "engine/audio/AudioClip.h"

#include <cassert>
#include <utility>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    assert(lengthSamples >= 0 && channels > 0 && frequency > 0);
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->channels = channels;
    clip->frequency = frequency;
    clip->samples.assign(static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels), 0.0f);
    return clip;
}

// Integer division drops an incomplete last frame: 5 samples in 2 channels count as 2 frames. No
// channels gives 0.
int AudioClip::samplesPerChannel() const {
    return channels > 0 ? static_cast<int>(samples.size() / static_cast<size_t>(channels)) : 0;
}

float AudioClip::length() const {
    return frequency > 0 ? static_cast<float>(samplesPerChannel()) / static_cast<float>(frequency)
                         : 0.0f;
}

}  // namespace engine
