/*
 * Reads and clears the window's key state; TakeKey copies LastKey before zeroing it.
 */
#include "platform/keyboard.h"

#include "platform/window.h"

int32_t TakeKey() {
  int32_t key = LastKey;
  LastKey = 0;
  return key;
}

void ClearInput() { ShiftHeld = CtrlHeld = 0; }

int32_t IsKeyHeld(int32_t keyCode) { return keyCode == kCtrlKeyCode && CtrlHeld ? 1 : 0; }

void KeyboardShutdown() {}
