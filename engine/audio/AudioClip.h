// AudioClip: a named piece of sound, shared by every source that plays it.
//
// Clips are made in code (the game synthesises its tones and noises); there are no sound files.
// Samples are floats in [-1, 1], interleaved by channel. A clip is immutable once handed to a
// source, so sources and the frontend share it through AudioClipPtr without copying.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    std::string name;
    int frequency = 44100;  // samples per second per channel
    int channels = 1;
    std::vector<float> samples;  // interleaved: frame f, channel c is samples[f * channels + c]

    // A silent clip of `lengthSamples` frames, to be filled by the caller.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);

    // Frames per channel.
    int samplesPerChannel() const;
    // Duration in seconds at normal pitch.
    float length() const;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
