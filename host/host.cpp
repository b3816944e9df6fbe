/*
 * Keeps one process-wide copy of the options, filled from either of two presets. Options returns a
 * reference to that copy, not a snapshot, so a later ConfigureHost changes what earlier callers
 * see through it.
 */
#include "host/host.h"

#include "host/events.h"

#include <cstdlib>
#include <cstring>

namespace host {
namespace {

HostOptions options;

bool EnvIs(const char* name, const char* value) {
  const char* v = std::getenv(name);
  return v && std::strcmp(v, value) == 0;
}

}  // namespace

HostOptions DesktopOptions() {
  HostOptions o;
  if (EnvIs("KV_PIXEL_LAYOUT", "555")) o.layout = PixelLayout::k555;
  if (EnvIs("KV_KEEP_RUNNING", "1")) o.keepRunningUnfocused = true;
  // A variable that is set but empty keeps the default renderer name.
  if (const char* r = std::getenv("KV_RENDERER"); r && *r) o.renderer = r;
  if (const char* trace = std::getenv("KV_MODE_TRACE")) o.modeTrace = trace;
  if (const char* input = std::getenv("KV_TRACE_INPUT")) o.traceInput = input;
  return o;
}

HostOptions HeadlessOptions() {
  HostOptions o;
  o.clock = ClockMode::kManual;
  o.keepRunningUnfocused = true;
  o.audioDevice = false;
  return o;
}

void ConfigureHost(const HostOptions& o) {
  options = o;
  ForgetFedTraceInput();
}

const HostOptions& Options() { return options; }

}  // namespace host
