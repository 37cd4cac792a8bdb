#pragma once

#include <functional>
#include <string>

namespace TF50::Test {

/// The sample, from -1 to 1, of a channel at a time in seconds.
using Signal = std::function<float(double seconds, int channel)>;

/// The same sine wave on every channel.
Signal Sine(double hertz = 440.0, float amplitude = 0.5f);

struct OggSound {
    double seconds = 0.2;
    int sampleRate = 44100;
    int channels = 2;
    Signal signal = Sine();
};

/// The bytes of an Ogg Vorbis file.
std::string EncodeOgg(const OggSound& sound = {});

} // namespace TF50::Test
