/*
 * Builds a line from an event word and the current mode's name, appends it to the trace file when
 * a path is set, and hands it to host::FeedInputForTrace either way.
 */
#include "platform/mode_trace.h"

#include <cstdio>
#include <string>

#include "host/events.h"
#include "host/host.h"

namespace {

std::string currentMode;
bool waited = false;

void Append(const char* what) {
  const std::string line = std::string(what) + " " + currentMode;
  const std::string& path = host::Options().modeTrace;
  if (!path.empty()) {
    if (std::FILE* f = std::fopen(path.c_str(), "a")) {
      std::fprintf(f, "%s\n", line.c_str());
      std::fclose(f);
    }
  }
  host::FeedInputForTrace(line);
}

}  // namespace

void TraceModeStart(const char* name) {
  currentMode = name ? name : "";
  // Lets this mode write its own wait line.
  waited = false;
  Append("start");
}

void TraceModeWaiting() {
  if (waited) return;
  waited = true;
  Append("wait");
}

void TracePopupWaiting() { Append("popup"); }
