// WAV files as the game plays them: 22050 Hz, signed 16-bit, mono PCM.
#pragma once

#include <vector>

#include "tools/bytes.h"

namespace tools {

inline constexpr int kWavRate = 22050;

// A WAV file of samples in -1 to 1 (clipped).
Bytes WavFile(const std::vector<float>& samples);
// A WAV file of 16-bit samples at `rate` Hz with `channels` interleaved channels.
Bytes WavFile16(const std::vector<int16_t>& samples, int rate, int channels);

}  // namespace tools
