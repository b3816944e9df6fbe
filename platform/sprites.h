// Sprite banks: the 128 bank slots, the loading of every bank at start-up and of the map's own
// banks at level start, the lookup of one frame by sprite id, and the composite sprites (pictures
// assembled from several frames). Drawing the frames is the printers' (platform/printers.h).
//
// A bank file (.SPR, or .SHD for shadows) is loaded whole and used in place: a u32 frame count N
// (at most 8192), N u32 frame offsets (0: no such frame), a u32 palette offset (0: none; else 256
// RGB triples), all from the file's start. A frame is an 8-byte header (i16 dx, dy, w, h) and its
// rows, coded as the frame map says (platform/frame_map.h). Every bank is checked whole when it
// is registered; a damaged bank is fatal, so the printers can trust what they walk.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/frame_map.h"

struct SpriteSlot {
  uint8_t* data;      // the loaded bank file (LoadFile data), or nullptr when the slot is empty
  uint32_t count;     // N of the file
  uint32_t shadow;    // 1 for a shadow bank
  uint32_t ownsData;  // 1 when emptying the slot frees the file
  int32_t palette;    // the lookup table its palette indexes go through
  uint32_t size;      // bytes of the loaded file
};
extern SpriteSlot SpriteSlots[kSpriteSlotCount];

// Set by GetSpriteFrame for the printers: the frame's bank's lookup table and shadow flag, and
// how the frame's rows are coded.
extern int32_t BankPalette;
extern int32_t BankShadow;
extern FrameCoding BankCoding;
// The byte after the frame's bank file: the printers may read ahead of a row up to here.
extern const uint8_t* BankEnd;

// A frame header as stored (frames lie at any byte offset, so they are read byte-wise).
struct FrameHeader {
  int16_t dx, dy, w, h;
};
inline FrameHeader ReadFrameHeader(const uint8_t* frame) {
  FrameHeader h;
  std::memcpy(&h, frame, sizeof h);
  return h;
}
constexpr int32_t kFrameHeaderSize = 8;
static_assert(sizeof(FrameHeader) == kFrameHeaderSize);

// Composite sprites: a part list ended by a part whose id is -1, and a bounding box relative to
// the anchor (nullptr: the composite reports no rectangle when printed). A box stored as
// {-1, -1, -1, -1} is computed by ComputeCompositeBounds. The table ends with a null part list.
struct CompositePart {
  int32_t id;         // sprite id with its own print flags
  int32_t dx, dy;
  int32_t depthStep;  // cumulative: twice the step is added to the print priority
};
struct CompositeBox {
  int32_t x, y, w, h;
};
struct CompositeSprite {
  const CompositePart* parts;
  CompositeBox* box;
};
extern CompositeSprite CompositeSprites[];
// Entries in front of the end entry; 0 until ComputeCompositeBounds has run.
extern int32_t CompositeCount;

// Registers a loaded bank file in the slot of `bankId` (slot x 8192; negated: the slot does not
// own the file) and returns the slot. A file with a palette converts it into table `palette`, and
// makes a half-bright copy into `dark` and a grey copy into `tint` (-1: none). Fatal: "Illegal
// Sprite Slot to be loaded", "Too many sprites in database file", a damaged bank (named `name`
// when given).
int32_t RegisterSpriteBank(void* data, int32_t bankId, int32_t shadow, int32_t palette,
                           int32_t dark, int32_t tint, const char* name = nullptr);
// Empties the slot that holds this file (nullptr or a file no slot holds: nothing).
void FreeSpriteBank(void* data);
// The frame of a sprite id (print flags ignored), or nullptr when the bank has no such frame.
// A frame number beyond its bank's count looks up the fall-back frame and records the detail
// without raising an error. Sets BankPalette and BankShadow.
const uint8_t* GetSpriteFrame(int32_t id);

// Empties the 128 slots, each with lookup table 1 (start-up, before anything is loaded).
void EmptySpriteSlots();
// Start-up: every bank of the frame map, the fonts, the pointer, the two kept pictures and the
// composite bounds. Called once after the palettes are loaded.
void LoadSprites();
// The numbered sprite and shadow pairs "<stem>NN.SPR"/".SHD" from `firstId` to `lastId`.
void LoadNumberedSprites(const char* stem, int32_t firstId, int32_t lastId, int32_t palette);
// The current map's four banks, named by its map record's sprite files.
void LoadMapSprites(const char* const files[4]);
void FreeMapSprites();
// Fills the composite boxes stored as {-1, -1, -1, -1} and CompositeCount.
void ComputeCompositeBounds();
// Empties every slot that holds data and frees the two kept pictures (the exit path).
void FreeSpriteSlots();

// The two pictures loaded at start-up and kept: the in-game screen frame and the estate view.
extern uint8_t* StatusPicture;
extern uint8_t* AnimWindowPicture;
