// The button record and the walk over the mouse object's chain of button lists, which the mouse
// reads to find the button under the pointer. The screens' buttons: screens/buttons.h.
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

// The first button from this record on, skipping list ends into the next lists.
Button* ButtonFrom(Button* record);
// The first button of the chain, and the one after a button (across list ends); none after the last.
Button* FirstButton(MouseObject* mouse);
Button* NextButton(Button* button);
