// The keyboard table of the window procedure.
#pragma once

#include <cstdint>

#include "host/events.h"

enum class KeyAction : uint8_t {
  kNone,
  kHoldShift,      // ShiftHeld 1
  kHoldCtrl,       // CtrlHeld 1
  kHoldAlt,        // AltHeld 1
  kSwitchDisplay,  // full screen <-> window, and the current screen starts again
};

// One key. The codes are what LastKey becomes: 0x100 plus the keyboard's extended code, 0 for
// nothing. Of the Shift and Ctrl columns the first whose modifier is held and whose code is not 0
// wins, else the base column. With Alt held the alt columns apply and the key types nothing.
struct KeyRow {
  host::Key key;
  KeyAction action;     // without Alt
  KeyAction altAction;  // with Alt held
  uint16_t plain, shift, ctrl;
  uint16_t alt, altShift, altCtrl;
  uint8_t character;      // the control character the key types (Return 13, ...), 0 none
  uint8_t ctrlCharacter;  // the same with Ctrl held
};

extern const KeyRow kKeyTable[];
extern const int kKeyTableSize;
