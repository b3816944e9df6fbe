// How the host runs: the desktop form, or the headless form of tests, benchmarks and the headless
// runner (the manual clock, no pause without focus). The program picks one form at its entry and
// hands it in with ConfigureHost before it creates the window or starts the clock.
#pragma once

#include <string>

#include "host/audio.h"

namespace host {

// The 16-bit layout of the front buffer: red 5, green 6, blue 5 bits, or 5 bits each.
enum class PixelLayout { k565, k555 };

// Real time: a thread ticks on absolute deadlines. Manual: no thread; the caller runs the ticks.
enum class ClockMode { kRealTime, kManual };

struct HostOptions {
  PixelLayout layout = PixelLayout::k565;
  ClockMode clock = ClockMode::kRealTime;
  // Focus changes are ignored, so the game keeps running without focus (virtual displays).
  bool keepRunningUnfocused = false;
  // How frames are shown: "surface" draws them straight into the window's own pixels and hands
  // the system only the changed rectangles; any other name is an SDL renderer ("software",
  // "opengl", ...) showing a streaming texture.
  std::string renderer = "surface";
  // A file the mode loop appends its trace to (platform/mode_trace.h); empty: no trace.
  std::string modeTrace;
  // Input fed as the mode trace writes given lines (events.h, FeedInputForTrace); empty: none.
  std::string traceInput;
  // Sound goes to SDL's audio device; without one the mixer is pulled by its caller.
  bool audioDevice = true;
  // The music synthesiser's General MIDI font; none or a missing file leaves the music silent.
  const char* soundFont = kDefaultSoundFont;
};

// The desktop form, with the environment's settings:
//   KV_PIXEL_LAYOUT=555  the 5-5-5 layout instead of 5-6-5
//   KV_KEEP_RUNNING=1    keep running without focus
//   KV_RENDERER=name     an SDL renderer instead of the window's pixels ("software", "opengl")
//   KV_MODE_TRACE=file   append the mode trace to that file
//   KV_TRACE_INPUT=list  feed input as the mode trace writes given lines (watched runs without X)
HostOptions DesktopOptions();
// The headless form: the manual clock, focus ignored, no audio device.
HostOptions HeadlessOptions();

void ConfigureHost(const HostOptions& options);
const HostOptions& Options();

}  // namespace host
