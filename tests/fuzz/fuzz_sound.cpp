// Sound files as the game plays them: the first byte picks the way in (bit 0: a tune through
// PlayMusic, else a one-off track through PlayTrack), the rest is the file. A file that decodes
// plays through the mixer, and a tune's sequence is checked as the sequencer reads it.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "host/audio.h"
#include "host/host.h"
#include "host/xmi.h"
#include "platform/directories.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

// What the sequencer hands the synthesiser: channel messages in time order, none after the end.
void CheckSequence(const host::XmiSequence& s) {
  fuzz::Check(s.lengthTicks <= host::kXmiMaxTicks, "tune longer than the longest");
  int32_t notes = 0;
  for (size_t i = 0; i < s.events.size(); ++i) {
    const host::MidiEvent& e = s.events[i];
    fuzz::Check(e.status >= 0x80 && e.status <= 0xEF, "not a channel message");
    fuzz::Check(e.data1 < 0x80 && e.data2 < 0x80, "data byte with its top bit");
    fuzz::Check(e.tick <= s.lengthTicks, "event after the end");
    if (i > 0) fuzz::Check(s.events[i - 1].tick <= e.tick, "events out of order");
    if ((e.status & 0xF0) == 0x90) ++notes;
  }
  fuzz::Check(notes == s.noteCount, "note count");
}

}  // namespace

KV_FUZZ_TARGET(sound) {
  if (size < 1) return;
  // Any fatal report shuts sound down: it starts again for the next input.
  if (SoundOff) {
    host::HostOptions options = host::HeadlessOptions();
    options.audioDevice = false;
    host::ConfigureHost(options);
    InitSound();
  }
  fuzz::Check(!SoundOff, "sound did not start");
  std::snprintf(SfxDir, sizeof SfxDir, "c:\\sfx\\");
  SfxFfs = nullptr;
  fSfxOn = 1;
  fMusicOn = 1;
  const bool tune = data[0] & 1;
  const uint8_t* file = data + 1;
  const uint32_t length = static_cast<uint32_t>(size - 1);
  fuzz::WriteFile(tune ? "sfx/FUZZ.XMI" : "sfx/FUZZ.WAV", file, length);

  const int32_t row = tune ? kMusicSlot : kTrackSlot;
  bool ended = true;
  fuzz::Guarded([&] {
    if (tune)
      PlayMusic("FUZZ.XMI", 1);
    else
      PlayTrack(SfxDir, "FUZZ.WAV", 1, data[0] >> 1 & 3);
    ended = false;
  });
  if (ended) return;
  SfxRecord& r = SfxTable[row];
  fuzz::Check(r.data && LoadedSize(r.data) == length, "the file was not loaded whole");

  host::XmiSequence sequence;
  const bool form = length >= 4 && file[0] == 'F' && file[1] == 'O' && file[2] == 'R' && file[3] == 'M';
  const bool readXmi = form && host::ReadXmi(file, length, sequence);
  if (readXmi) CheckSequence(sequence);
  if (form) fuzz::Check(readXmi == (r.handle != 0), "a tune's sample and its sequence disagree");

  if (r.handle) {
    fuzz::Check(host::SamplePlaying(r.handle), "a loaded file does not play");
    std::vector<int16_t> out(host::kAudioRate / 4);
    for (int i = 0; i < 8; ++i) host::MixAudio(out.data(), static_cast<int>(out.size()));
    host::HaltSample(r.handle);
    fuzz::Check(!host::SamplePlaying(r.handle), "a halted sample plays on");
  }
  if (tune)
    StopMusic();
  else
    StopTrack();
  fuzz::Check(!r.data && !r.handle, "the slot keeps its file");
}
