// On-screen buttons and input events. Every clickable area of a screen is a Button of a static
// list; a screen attaches its lists to the mouse object's chain while it is up, and once per frame
// CheckMouse turns the mouse into one event word. Main thread only.
#pragma once

#include <cstdint>

#include "platform/button_list.h"

struct MouseObject;

// Event words: the button's id in bits 0-23 (0x200 none) and these bits.
constexpr int32_t kEventIdMask = 0xFFFFFF;
constexpr int32_t kNoButtonId = 0x200;
constexpr int32_t kEventRight = 0x1000000;
constexpr int32_t kEventLeft = 0x2000000;
constexpr int32_t kEventSwitchedOn = 0x4000000;
constexpr int32_t kEventRelease = 0x8000000;
constexpr int32_t kPauseButtonId = 0x20E;

// The button held down by the left button, or none; it survives list changes.
extern Button* LeftPressedButton;
// 1 from a press of that button to its release.
extern int32_t LeftDown, RightDown;
// Set to 20 at every left press and release; the game screen counts it down.
extern int32_t DragDelay;
// InternalClock at the last event returned.
extern int32_t LastActivityTime;
// An event word placed by other code for the next CheckMouse to return; 0 none.
extern int32_t QueuedEvent;

// Looks every button's pointer image up, clears its selected and (but for LeftPressedButton)
// pressed state, and attaches the list.
void InitButtonList(Button* list);
// Puts the list at the front of the chain and works out every attached button's rectangle.
void AttachButtonList(MouseObject* mouse, Button* list);
// Takes the list out of the chain wherever it is.
void DetachButtonList(MouseObject* mouse, Button* list);
// Takes every list out of the chain.
void DetachAllButtonLists(MouseObject* mouse);
// The first attached button with that id, from the chain's start or from `list` on.
Button* FindButton(int32_t id);
Button* FindButtonIn(int32_t id, Button* list);

// Once per frame: reads the mouse and returns one event word (0 nothing happened). A non-zero
// argument is returned at once. Fatal during a data-file load: "Interrupts for Mouse during
// CheckMouse()".
int32_t CheckMouse(int32_t queuedEvent);
// The event of letting a button go, without the mouse-button bits.
int32_t ReleaseButton(Button* button);

void DrawButton(Button* button);
// Puts the status-icon strip back while the map runs, then draws every visible button.
void RedrawPanel();
void ResetPanel();

void SelectButton(Button* button, int32_t on);
// The id arguments are masked to 24 bits, so an event word can be passed as it is.
void SelectButtonById(int32_t id, int32_t on);
// Sets visible and enabled together; returns the button, none when there is none.
Button* ShowButton(int32_t id, int32_t on);
Button* EnableButton(int32_t id, int32_t on);
// Above 0 the pointer's offset in the slider, else minus the value itself.
void SetSliderValue(Button* button, int32_t position);

// The interface clicks: the standard one and the second one.
void PlayClickSfx();
void PlayClickSfx2();
