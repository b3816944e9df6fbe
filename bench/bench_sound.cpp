// Sound: one pull of the mixer with 32 voices and a tune, and loading the sample table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "host/audio.h"
#include "host/host.h"
#include "host/paths.h"
#include "platform/directories.h"
#include "platform/ffs.h"
#include "platform/sound.h"
#include "tools/gen_sounds_internal.h"
#include "tools/wav_writer.h"

namespace {

// Times two parts of sound separately: mixing buffers while generated samples play, and filling
// the sample table from an opened archive. Each benchmark starts and shuts down the audio state it
// needs, so neither relies on the other having run.
void BM_MixVoicesAndTune(benchmark::State& state) {
  host::AudioStartup(false, host::kDefaultSoundFont);
  std::vector<tools::Bytes> files;
  // Rows that have no stem or fail to synthesise are passed over, so fewer than 32 effects may
  // play.
  for (int32_t row = 2; files.size() < 32 && row < kTrackSlot; ++row) {
    std::vector<float> wave;
    if (SfxTable[row].stem && tools::SynthesiseEffect(SfxTable[row].stem, wave))
      files.push_back(tools::WavFile(wave));
  }
  files.push_back(tools::TuneFile(tools::ComposeTune(0)));
  for (const tools::Bytes& f : files) {
    host::SampleHandle h = host::LoadSample(f.data(), static_cast<uint32_t>(f.size()));
    host::PlaySample(h, 0);
  }
  std::vector<int16_t> out(1024);
  for (auto _ : state) {
    host::MixAudio(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  // The tune is counted too, giving 33 when all 32 effects were made.
  state.counters["voices"] = static_cast<double>(files.size());
  state.counters["music"] = host::MusicAvailable() ? 1 : 0;
  host::AudioShutdown();
}
BENCHMARK(BM_MixVoicesAndTune)->Unit(benchmark::kMicrosecond);

void BM_LoadSfx(benchmark::State& state) {
  host::SetGameFolder(KV_GAME_DIR);
  std::snprintf(SfxDir, sizeof SfxDir, "c:\\sfx\\");
  SfxFfs = FfsOpen("c:\\sfx\\DATA.FIL", 2, kFfsStreamAccess);
  if (!SfxFfs) {
    state.SkipWithError("no game folder");
    return;
  }
  host::ConfigureHost(host::HeadlessOptions());
  InitSound();
  for (auto _ : state) {
    LoadSfx();
    // Freeing stays out of the timing but must happen here, so that each LoadSfx starts from a
    // freed table.
    state.PauseTiming();
    FreeSfx();
    state.ResumeTiming();
  }
  ShutdownSound();
  FfsClose(SfxFfs);
  SfxFfs = nullptr;
}
BENCHMARK(BM_LoadSfx)->Unit(benchmark::kMillisecond);

}  // namespace
