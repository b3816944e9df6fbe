// The mouse object: the fields that the game step and start-up read and write.
#pragma once

#include <cstdint>

struct MouseObject {
  int32_t overId;            // id of the button under the pointer, 0 none
  const void* overlayFrame;  // image drawn over the pointer (the pause overlay), or none
  int32_t present;           // -1 once a mouse was found
};

extern MouseObject* Mouse;

// Creates the mouse object with the ordinary allocator; none when that fails.
MouseObject* MouseCreate();
// Starts the pointer, and puts it at a screen position.
void MouseInit(MouseObject* mouse);
void SetMousePos(MouseObject* mouse, int32_t x, int32_t y);
// Hides the pointer (counted).
void HideMouse(MouseObject* mouse);
// Hides, destroys and deletes a mouse object made by MouseCreate.
void DeleteMouse(MouseObject* mouse);

// Pumps the window messages and reads the pointer.
void ReadMouse(MouseObject* mouse);
// The presses (releases) of a button counted since the last call, which the call resets.
int32_t GetButtonPress(MouseObject* mouse, int32_t button);
int32_t GetButtonRelease(MouseObject* mouse, int32_t button);

// Makes `image` (a frame of the pointer bank) the default pointer image.
void SetCursorSprite(MouseObject* mouse, const uint8_t* image);
// Shows the pointer (counted against the hides).
void ShowMouse(MouseObject* mouse);
