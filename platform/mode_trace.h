// The mode trace, for whoever watches the running game from outside (the real-window tests).
// While the host's modeTrace option (KV_MODE_TRACE) names a file, one line is appended to it when
// a mode starts and one when that mode first waits for input (the map: when it first stands
// paused):
//   start <mode name>
//   wait <mode name>
// and one each time a pop-up message has opened over the mode and waits for its answer:
//   popup <mode name>
// Each line is written and the file closed at once, so a reader never sees half a line. The
// host's traceInput option (KV_TRACE_INPUT) can bind input to a line (host/events.h).
#pragma once

// The mode loop, as it starts a mode (the name as the mode table gives it).
void TraceModeStart(const char* name);
// A screen's frame loop as it reaches its wait for a key or click; only the first since the mode
// started is written.
void TraceModeWaiting();
// A pop-up, once it is shown and about to wait for its answer.
void TracePopupWaiting();
