// The mouse object: the pointer clamped to a movable window, the game's own pointer image drawn
// and erased straight on the visible screen, the button under the pointer, and the presses and
// releases counted since the last query. Main thread only; the timer only publishes the pointer
// animation's sprite (platform/timer.h), which the next reading turns into the animation frame.
#pragma once

#include <cstdint>

#include "platform/present.h"

struct Button;

// What the queries return.
struct MouseStatus {
  int32_t present;
  int32_t buttons;
  int32_t count;
  int32_t x, y;
};

constexpr int32_t kPointerSaveBytes = 12288;  // the screen under an image of up to 128 x 48
constexpr uint8_t kEdgeLeft = 1, kEdgeRight = 2, kEdgeTop = 4, kEdgeBottom = 8;

struct MouseObject {
  Button* chain;   // first list of the attached button lists, or none
  int32_t present;  // -1 in use, 0 when setting it up failed
  int32_t buttons;  // state of the queried button
  int32_t count;    // presses or releases counted by the last query
  int32_t x, y;
  int32_t xMin, xMax, yMin, yMax;  // the movable window, inclusive
  int32_t scaledLimits[4];         // the window in raw units
  int32_t xRatio, yRatio;          // raw units per pointer pixel
  const uint8_t* pointerImage;     // the default pointer frame
  // Where the pointer was drawn: hide count (0 shown), the clipped rectangle, the image's row
  // length, its first drawn pixel (none after erasing) and the save buffer.
  SoftPointer drawn;
  const uint8_t* drawnFrame;  // the frame drawn there, and its unclipped position
  int32_t drawnFrameX, drawnFrameY;
  int32_t overId;       // id of the button under the pointer, 0 none
  Button* overButton;   // that button, or none
  int32_t overX, overY;  // the pointer's position in it
  uint8_t edgeFlags;    // set when a reading was clamped; the screens clear them
  const uint8_t* shapeFrame;    // the pointer the screen chose for its order, or none
  const uint8_t* overlayFrame;  // the pointer animation's frame, or none
  int32_t shownAnimSprite;      // the animation sprite last turned into overlayFrame
  uint8_t seenPresses[2], seenReleases[2];  // the raw counters at the last query
};

extern MouseObject* Mouse;

// A pointer image of the pointer bank by sprite id (its rows are stored uncoded), or none when
// the id names no such frame.
const uint8_t* PointerFrame(int32_t spriteId);

// Makes a mouse object with the ordinary allocator and its save buffer; none when the object
// cannot be had. Without a save buffer it is not present.
MouseObject* MouseCreate();
// Counts and position 0, hidden, the built-in cross-hair, the whole screen as its window.
void MouseInit(MouseObject* mouse);
// Hides the pointer and frees the save buffer.
void MouseDestroy(MouseObject* mouse);
// MouseDestroy, then frees the object made by MouseCreate.
void DeleteMouse(MouseObject* mouse);

// Shows and hides the pointer, counted: each hide needs a show.
void ShowMouse(MouseObject* mouse);
void HideMouse(MouseObject* mouse);

// Pumps the window messages and reads the pointer; a shown pointer is redrawn where it moved.
MouseStatus ReadMouse(MouseObject* mouse);
// Stores the position and reads the mouse again (the real pointer wins).
MouseStatus SetMousePos(MouseObject* mouse, int32_t x, int32_t y);
// The presses (releases) of button 0 (left) or 1 (right) since the last such query.
MouseStatus GetButtonPress(MouseObject* mouse, int32_t button);
MouseStatus GetButtonRelease(MouseObject* mouse, int32_t button);

// The movable window, inclusive; each reads the mouse.
void SetMouseXLimits(MouseObject* mouse, int32_t min, int32_t max);
void SetMouseYLimits(MouseObject* mouse, int32_t min, int32_t max);
void SetMouseWindow(MouseObject* mouse, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Makes `image` the default pointer when it is at most 128 x 48 and differs from the current one.
void SetCursorSprite(MouseObject* mouse, const uint8_t* image);

// Finds the button under the pointer and draws the pointer on the screen, saving what it covers;
// EraseCursor puts that back.
void DrawCursor(MouseObject* mouse);
void EraseCursor(MouseObject* mouse);
