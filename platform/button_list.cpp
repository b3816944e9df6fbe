/*
 * Walks chained button lists as one sequence, passing over their end records.
 */
#include "platform/button_list.h"

#include "platform/mouse.h"

// Loops, because the next list may be empty too.
Button* ButtonFrom(Button* b) {
  while (b && b->pointerSprite == 0) b = b->nextList;
  return b;
}

Button* FirstButton(MouseObject* mouse) { return mouse ? ButtonFrom(mouse->chain) : nullptr; }

Button* NextButton(Button* button) { return button ? ButtonFrom(button + 1) : nullptr; }
