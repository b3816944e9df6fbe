// Modal message boxes: a system box when a real display is up, standard error otherwise.
#pragma once

namespace host {

// Shows `text` under `caption` with one OK button and waits until it is closed.
void ShowMessageBox(const char* caption, const char* text);

}  // namespace host
