// Presenting a frame: the help boxes and the software pointer go over the work buffer, every
// changed rectangle is copied to the locked screen, and the help boxes come out again.
#pragma once

#include <cstdint>

// The pointer as the mouse layer last drew it: the rectangle it covers on the screen, the image's
// row length and palette indexes (0 transparent, drawn through table 53), and the buffer that
// keeps the work-buffer pixels under it. The rectangle lies inside the screen.
struct SoftPointer {
  int32_t hideCount;  // 0 while shown
  int32_t x, y, width, height, stride;
  const uint8_t* image;  // nullptr: nothing drawn
  uint16_t* save;        // width x height pixels
};
// The mouse layer points this at its pointer; nullptr: no pointer.
extern SoftPointer* FramePointer;

// The two help boxes as the frame presenter sees them. A box is drawn while open; a box that was
// closed keeps its y until the next present has shown the area under it once more.
struct HelpBoxView {
  int32_t open;
  int32_t x, y, width, height;
  int32_t kind;      // 0 tail up, 1 tail down, other kinds have no tail
  int32_t coloured;  // background colour 3 instead of 0
  int32_t tailX;
};
extern HelpBoxView HelpBoxes[2];
// Prints a help box's frame, corners, tail and text inside (left, top) - (right, bottom), with
// the print state kept as it was; set by the help-box layer, null prints nothing.
extern void (*PrintHelpBox)(int32_t slot, int32_t left, int32_t top, int32_t right, int32_t bottom);

void PresentFrame();
// Merges the pointer into the work buffer, keeping what it covers in its save buffer.
void DrawSoftPointer();
// Puts the pixels under the pointer back into the work buffer.
void RestoreUnderPointer();
