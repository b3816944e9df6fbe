/*
 * Builds WAV files in memory: WavFile turns float samples into 16-bit ones and passes them to
 * WavFile16, which writes the header and the data.
 */
#include "tools/wav_writer.h"

#include <algorithm>
#include <cmath>

namespace tools {

Bytes WavFile16(const std::vector<int16_t>& samples, int rate, int channels) {
  uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  Bytes b;
  PutText(b, "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 200 bytes of samples give 236.
  Put32(b, 36 + data);
  PutText(b, "WAVEfmt ");
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, channels);
  Put32(b, rate);
  Put32(b, rate * channels * 2);
  Put16(b, channels * 2);
  Put16(b, 16);
  PutText(b, "data");
  Put32(b, data);
  for (int16_t s : samples) Put16(b, static_cast<uint16_t>(s));
  return b;
}

Bytes WavFile(const std::vector<float>& samples) {
  // Clamping comes before scaling, so 1.5 becomes 32767 and cannot overflow 16 bits.
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lrint(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  return WavFile16(pcm, kWavRate, 1);
}

}  // namespace tools
