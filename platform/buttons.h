// On-screen buttons and input events.
#pragma once

#include <cstdint>

// An event word placed by other code for the next CheckMouse to return; 0 none.
extern int32_t QueuedEvent;
// InternalClock at the last input.
extern int32_t LastActivityTime;

// Sets the selected state of the attached button with that id.
void SelectButtonById(int32_t id, int32_t on);
