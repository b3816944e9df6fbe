// On-screen buttons and input events. Every clickable area of a screen is a Button of a static
// list; a screen attaches its lists to the mouse object's chain while it is up, and once per frame
// CheckMouse turns the mouse into one event word. Main thread only.
#pragma once

#include <cstdint>

struct MouseObject;

// Button flags; the other bits belong to the screens.
constexpr int32_t kButtonStaysOn = 0x01;      // a release does not switch a selected button off
constexpr int32_t kButtonSticky = 0x02;       // a release switches it on
constexpr int32_t kButtonSinglePicture = 0x04;
constexpr int32_t kButtonSlider = 0x20;       // single picture; the second sprite is the knob

// Where a button's rectangle is worked out from.
enum ButtonPlacement : int32_t {
  kPlaceScreen = 0,      // the placement itself
  kPlacePanel = 1,       // panel origin + x, y
  kPlacePanelSized = 2,  // panel origin + x, y; panel size + width, height
  kPlaceView = 3,        // game view origin + x, y
  kPlaceViewSized = 4,   // game view origin + x, y; game view size + width, height
};

struct Button {
  int32_t pointerSprite = 0;  // pointer image while over it (-1 none); 0 ends a list
  const uint8_t* pointerImage = nullptr;  // that frame, looked up by InitButtonList
  Button* nextList = nullptr;  // in the end record: the next list of the chain
  // On screen, worked out from the placement when the list is attached.
  int32_t x = 0, y = 0, width = 0, height = 0;
  int32_t sliderValue = 0;
  int32_t placement = kPlaceScreen;
  int32_t placeX = 0, placeY = 0, placeWidth = 0, placeHeight = 0;
  // The outline the game screen draws while the pointer is over it; none at 0 size.
  int32_t outlineX = 0, outlineY = 0, outlineWidth = 0, outlineHeight = 0;
  int32_t id = 0;       // event id, low 24 bits
  int32_t sprite = 0;   // picture: + 1 pressed, + 2 selected, + 3 both, unless a single picture
  int32_t sprite2 = 0;  // overlay, or a slider's knob; 0 none
  int32_t sliderMax = 0;
  int32_t flags = 0;
  int32_t groupMask = 0;  // radio groups: buttons sharing a bit switch each other off
  uint8_t enabled = 0, pressed = 0, selected = 0, visible = 0;
};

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
// The first button of the chain, and the one after a button (across list ends); none after the last.
Button* FirstButton(MouseObject* mouse);
Button* NextButton(Button* button);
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
