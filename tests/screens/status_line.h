// Test support: the status line as the screens show it once they have taken the local events.
#pragma once

#include "screens/frame_display.h"
#include "screens/game_flow.h"

namespace testsupport {

inline const char* DrainedStatusText() {
  DrainLocalEvents();
  return StatusText;
}

}  // namespace testsupport
