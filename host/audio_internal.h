// What the mixer asks of SDL (the device and the WAV reader) and of the synthesiser.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace host::audio {

// Opens SDL's audio device, which then pulls MixAudio; false when it cannot.
bool OpenDevice();
void CloseDevice();
// Reads a WAV file and converts it to the mixer's format; false when it does not decode. With
// `inFile`, a file already in that format is not copied: `*inFile` and `*length` then give its
// frames where they stand in `data`, and `frames` stays empty.
bool DecodeWav(const void* data, uint32_t size, std::vector<int16_t>& frames,
               const int16_t** inFile = nullptr, size_t* length = nullptr);

// The General MIDI synthesiser the tunes drive.
class Synth {
 public:
  // nullptr when the synthesiser or its font cannot be made.
  static std::unique_ptr<Synth> Create(const char* soundFont);
  virtual ~Synth() = default;
  virtual void Reset() = 0;
  virtual void Send(uint8_t status, uint8_t data1, uint8_t data2) = 0;
  virtual void Silence() = 0;
  // Adds `frames` frames, scaled by `gain` (full scale 1.0), to `mix`.
  virtual void Render(int32_t* mix, int frames, float gain) = 0;
};

}  // namespace host::audio
