// The status line of the control panel, composed.
#pragma once

struct OPPN;

// StatusText becomes the prefix, the person's name and the suffix (each may be none), and the
// line is drawn again.
void BuildStatusText(const char* prefix, const OPPN* person, const char* suffix);
