// The game's one main window.
#pragma once

namespace host {

// The native window handle for host-internal use, or nullptr when no window exists.
void* NativeWindow();

// Makes the system pointer visible again (after a fatal error or at shutdown).
void ShowSystemCursor();

}  // namespace host
