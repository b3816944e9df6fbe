// The mouse object: the fields that the game step reads and writes.
#pragma once

#include <cstdint>

struct MouseObject {
  int32_t overId;            // id of the button under the pointer, 0 none
  const void* overlayFrame;  // image drawn over the pointer (the pause overlay), or none
};

extern MouseObject* Mouse;

// Pumps the window messages and reads the pointer.
void ReadMouse(MouseObject* mouse);
// The presses (releases) of a button counted since the last call, which the call resets.
int32_t GetButtonPress(MouseObject* mouse, int32_t button);
int32_t GetButtonRelease(MouseObject* mouse, int32_t button);

// Makes `image` (a frame of the pointer bank) the default pointer image.
void SetCursorSprite(MouseObject* mouse, const uint8_t* image);
// Shows the pointer (counted against the hides).
void ShowMouse(MouseObject* mouse);
