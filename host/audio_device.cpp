// SDL's side of the sound: the output device and the WAV reader and converter.
#include <SDL.h>

#include <cstring>

#include "host/audio.h"
#include "host/audio_internal.h"

namespace host::audio {
namespace {

// Joins the mixer to SDL at both ends: Pull passes the device's buffer to MixAudio, and DecodeWav
// turns a WAV file into frames the mixer can add up. DecodeWav lets SDL parse the file first, then
// either finds the same bytes in the caller's memory or converts a copy. OpenDevice and
// CloseDevice share the device id, where 0 means closed, so a repeated call of either does
// nothing.
SDL_AudioDeviceID device = 0;

// Runs on SDL's audio thread. SDL counts bytes and the mixer counts frames: 2048 bytes are 1024
// mono frames.
void Pull(void*, Uint8* stream, int bytes) {
  MixAudio(reinterpret_cast<int16_t*>(stream), bytes / static_cast<int>(sizeof(int16_t)));
}

// Where the decoded bytes stand in the file itself: the start of its data chunk when that begins
// with exactly these bytes, suitably aligned; nullptr otherwise.
const int16_t* FramesInFile(const void* data, uint32_t size, const Uint8* decoded, Uint32 length) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  auto word = [&](uint64_t at) {
    return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
           uint32_t{bytes[at + 3]} << 24;
  };
  if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
    return nullptr;
  // The offsets are 64-bit, so a huge chunk size ends the walk instead of wrapping round.
  for (uint64_t at = 12; at + 8 <= size;) {
    const uint64_t chunk = word(at + 4);
    if (std::memcmp(bytes + at, "data", 4) == 0) {
      const uint8_t* start = bytes + at + 8;
      // Comparing the bytes proves that SDL handed the data through unchanged; only then can the
      // file's own memory stand in for the decoded buffer.
      if (chunk < length || at + 8 + length > size ||
          reinterpret_cast<uintptr_t>(start) % alignof(int16_t) != 0 ||
          std::memcmp(start, decoded, length) != 0)
        return nullptr;
      return reinterpret_cast<const int16_t*>(start);
    }
    // Chunks are padded to an even length: one of 5 bytes moves the walk on by 8 + 5 + 1 = 14.
    at += 8 + chunk + (chunk & 1);
  }
  return nullptr;
}

}  // namespace

bool OpenDevice() {
  if (device) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want;
  SDL_zero(want);
  want.freq = kAudioRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = Pull;
  SDL_AudioSpec have;
  // With no format changes allowed, SDL converts for the hardware itself, so Pull can rely on the
  // format asked for and `have` needs no check.
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void CloseDevice() {
  if (!device) return;
  SDL_CloseAudioDevice(device);
  device = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool DecodeWav(const void* data, uint32_t size, std::vector<int16_t>& frames,
               const int16_t** inFile, size_t* inFileLength) {
  frames.clear();
  // SDL takes the size as an int, hence the upper limit.
  if (!data || size == 0 || size > 0x7FFFFFFF) return false;
  // A file whose chunks claim more than it holds is refused, not cut.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return false;
  SDL_AudioSpec wavFormat;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) return false;
  // 16-bit stereo gives 16 / 8 * 2 = 4 bytes a frame. The play length at the mixer's rate is
  // worked out from this before any conversion memory is allocated.
  const uint32_t frameBytes = SDL_AUDIO_BITSIZE(wavFormat.format) / 8 * wavFormat.channels;
  if (frameBytes == 0 || wavFormat.freq <= 0 ||
      uint64_t{length} / frameBytes * kAudioRate / static_cast<uint64_t>(wavFormat.freq) >
          kMaxSampleFrames) {
    SDL_FreeWAV(buffer);
    return false;
  }
  bool ok = false;
  SDL_AudioCVT cvt;
  const int built = wavFormat.channels > 0
                        ? SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels,
                                            wavFormat.freq, AUDIO_S16SYS, 1, kAudioRate)
                        : -1;
  // A build result of 0 means that no conversion is needed, the one case in which the file's bytes
  // can be played as they are.
  const int16_t* own = built == 0 && inFile && length >= sizeof(int16_t)
                           ? FramesInFile(data, size, buffer, length)
                           : nullptr;
  if (own) {
    *inFile = own;
    *inFileLength = length / sizeof(int16_t);
    ok = true;
  } else if (built >= 0 &&
      length <= 0x7FFFFFFF / static_cast<Uint32>(cvt.len_mult ? cvt.len_mult : 1)) {
    // SDL converts in place, so the buffer must have room for the largest intermediate stage,
    // len_mult times the input.
    std::vector<Uint8> work(static_cast<size_t>(length) * (cvt.len_mult ? cvt.len_mult : 1));
    std::memcpy(work.data(), buffer, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (!cvt.needed || SDL_ConvertAudio(&cvt) == 0) {
      int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
      frames.resize(static_cast<size_t>(bytes) / sizeof(int16_t));
      std::memcpy(frames.data(), work.data(), frames.size() * sizeof(int16_t));
      // An empty result counts as a failure; MixPcm needs at least one frame to make progress.
      ok = !frames.empty();
    }
  }
  SDL_FreeWAV(buffer);
  if (!ok) frames.clear();
  return ok;
}

}  // namespace host::audio
