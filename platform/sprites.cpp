/*
 * Keeps the table of loaded sprite banks and finds single frames in them. Bank files pass through
 * Register, which empties the target slot, has CheckSpriteBank examine the file, and only then
 * fills the slot and converts the palette. GetSpriteFrame splits a sprite id into slot and frame
 * and leaves the bank's properties in globals, which hold until the next lookup. LoadSprites runs
 * the start-up sequence, ending with the composite boxes, which are measured from loaded frames;
 * FreeSpriteSlots undoes it on exit.
 */
#include "platform/sprites.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "platform/directories.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/mouse.h"
#include "platform/palettes.h"
#include "platform/sprites_internal.h"

SpriteSlot SpriteSlots[kSpriteSlotCount];
int32_t BankPalette = 1;
int32_t BankShadow = 0;
FrameCoding BankCoding = FrameCoding::kRuns;
const uint8_t* BankEnd = nullptr;
uint8_t* StatusPicture = nullptr;
uint8_t* AnimWindowPicture = nullptr;

namespace {

constexpr int32_t kEmptySlotPalette = 1;

// A refused bank that its slot would have owned is freed before the report.
void Refuse(uint8_t* data, int32_t bankId) {
  if (bankId >= 0) FreeFile(data);
}

// A negative frame means the fault lies in no single frame, so the message then leaves the number
// out.
[[noreturn]] void DamagedBank(const char* name, int32_t frame) {
  char where[48] = "";
  if (frame >= 0) std::snprintf(where, sizeof where, " (frame %d)", static_cast<int>(frame));
  std::snprintf(ErrorBuffer, sizeof ErrorBuffer, "Damaged sprite database file%s%s%s", name ? " " : "",
                name ? name : "", where);
  FatalError(ErrorBuffer, 0);
  FatalReport();
}

int32_t Register(uint8_t* data, int32_t bankId, int32_t shadow, int32_t palette, int32_t dark,
                 int32_t tint, const char* name) {
  // The sign carries ownership and the magnitude the slot: -8192 means slot 1, not owned. Negating
  // as unsigned keeps the most negative id from overflowing.
  uint32_t magnitude = bankId < 0 ? 0u - static_cast<uint32_t>(bankId) : static_cast<uint32_t>(bankId);
  uint32_t slot = (magnitude & kSpriteNumberMask) / kFramesPerSlot;
  if (slot >= static_cast<uint32_t>(kSpriteSlotCount)) {
    Refuse(data, bankId);
    FatalError("Illegal Sprite Slot to be loaded", 0);
    FatalReport();
  }
  SpriteSlot& s = SpriteSlots[slot];
  // Registering the same buffer again must not free it, since it is about to be used.
  if (s.data && s.ownsData && s.data != data) FreeFile(s.data);
  // The slot is emptied before the checks, so a refused bank leaves no pointer to the old file or
  // to the freed new one.
  s.data = nullptr;
  s.count = 0;
  s.size = 0;

  uint32_t size = LoadedSize(data);
  // Tested ahead of the full check, which would also refuse such a count, so that this case gets
  // its own message. The size test keeps the read of the count inside the file.
  if (size >= 4 && BankWord(data) > static_cast<uint32_t>(kFramesPerSlot)) {
    Refuse(data, bankId);
    FatalError("Too many sprites in database file", 0);
    FatalReport();
  }
  int32_t fault = CheckSpriteBank(data, size, static_cast<int32_t>(slot), shadow != 0);
  if (fault != kBankSound) {
    Refuse(data, bankId);
    DamagedBank(name, fault);
  }

  s.data = data;
  s.count = BankWord(data);
  s.shadow = shadow ? 1 : 0;
  s.palette = palette;
  s.ownsData = bankId >= 0 ? 1 : 0;
  s.size = size;

  uint32_t paletteOffset = BankWord(data + 4 + 4 * s.count);
  // A bank without a palette leaves the lookup tables alone, so dark and tint have no effect for
  // it.
  if (paletteOffset == 0) return static_cast<int32_t>(slot);
  const uint8_t* rgb = data + paletteOffset;
  PaletteToLookup(rgb, palette);
  if (dark >= 0) DarkenPalette(palette, dark);
  if (tint >= 0) {
    // The tinted copy is the palette in grey: what cannot be had is shown through it.
    uint8_t grey[3 * kPaletteEntries];
    // The grey version is made in a local copy, because the bank is used in place and its own
    // palette should stay as loaded.
    std::memcpy(grey, rgb, sizeof grey);
    MakeGreyPalette(grey, tint);
  }
  return static_cast<int32_t>(slot);
}

// Loads a bank file from the data directory and registers it at its slot.
void LoadBank(const SpriteBankFile& bank, const char* file) {
  void* data = LoadFile(DataDir, file, nullptr, 0);
  Register(static_cast<uint8_t*>(data), SpriteId(bank.slot, 0), bank.shadow, bank.palette,
           bank.dark, bank.tint, file);
}

void CreateFonts() {
  for (int32_t k = 0; k < kFontCount; ++k) {
    Fonts[k] = new (std::nothrow) Font{};
    if (!Fonts[k]) FatalError("Unable to NEW FONT", 0);
    // Each font owns a block of kGlyphsPerFont frame numbers in the font slot, so font k starts at
    // kGlyphsPerFont * k.
    FontInit(Fonts[k], SpriteId(kSlotFonts, kGlyphsPerFont * k), kFontBanks[k].palette);
    if (!Fonts[k]->initialised) FatalError("Font not initialised", 0);
    Fonts[k]->glyphKind = kFontBanks[k].glyphKind;
  }
  // The adjustments are added to what FontInit set, so they must follow it and be applied once
  // only.
  for (int32_t k = 0; k < kFontCount; ++k) {
    Fonts[k]->spacingBefore += kFontBanks[k].spacingBeforeAdjust;
    Fonts[k]->spacingAfter += kFontBanks[k].spacingAfterAdjust;
    Fonts[k]->lineHeight += kFontBanks[k].lineHeightAdjust;
  }
}

}  // namespace

int32_t RegisterSpriteBank(void* data, int32_t bankId, int32_t shadow, int32_t palette,
                           int32_t dark, int32_t tint, const char* name) {
  return Register(static_cast<uint8_t*>(data), bankId, shadow, palette, dark, tint, name);
}

void FreeSpriteBank(void* data) {
  if (!data) return;
  for (SpriteSlot& s : SpriteSlots) {
    if (s.data != data) continue;
    // Ownership is read before the slot is cleared. A file the slot does not own stays allocated,
    // and freeing it is left to whoever registered it.
    bool owned = s.ownsData != 0;
    s.data = nullptr;
    s.count = 0;
    s.size = 0;
    if (owned) FreeFile(data);
    return;
  }
}

const uint8_t* GetSpriteFrame(int32_t id) {
  uint32_t number = static_cast<uint32_t>(id) & kSpriteNumberMask;
  // With 8192 frames to a slot, number 8195 is frame 3 of slot 1.
  uint32_t slot = number / kFramesPerSlot;
  uint32_t frame = number % kFramesPerSlot;
  // An empty slot has count 0, so every frame number in it ends up here as well.
  if (slot >= static_cast<uint32_t>(kSpriteSlotCount) || frame >= SpriteSlots[slot].count) {
    // Recorded for a later report, not raised: the fall-back frame is drawn instead.
    ErrorText = "Attempt to print illegal sprite no.";
    ErrorValue = static_cast<int32_t>(frame);
    slot = 0;
    frame = 0;
    // On this return the Bank globals still describe the previous lookup; a zero offset further
    // down also gives nullptr, but after they have been set.
    if (SpriteSlots[0].count == 0) return nullptr;
  }
  const SpriteSlot& s = SpriteSlots[slot];
  BankPalette = s.palette;
  BankShadow = static_cast<int32_t>(s.shadow);
  BankCoding = CodingOf(static_cast<int32_t>(slot), static_cast<int32_t>(frame), s.shadow != 0);
  BankEnd = s.data + s.size;
  uint32_t offset = BankWord(s.data + 4 + 4 * frame);
  return offset ? s.data + offset : nullptr;
}

void EmptySpriteSlots() {
  // The pointers are overwritten without freeing anything, so this is for slots that hold no owned
  // file.
  for (SpriteSlot& s : SpriteSlots) s = {nullptr, 0, 0, 0, kEmptySlotPalette, 0};
}

void LoadNumberedSprites(const char* stem, int32_t firstId, int32_t lastId, int32_t palette) {
  char name[32];
  // Each pair takes two slots and two tables. From firstId 16384 and palette 10, the first pair
  // fills slots 2 and 3 with tables 10 and 11, the next slots 4 and 5 with tables 12 and 13.
  for (int32_t n = 1, id = firstId; id <= lastId; ++n, id += 2 * kFramesPerSlot, palette += 2) {
    std::snprintf(name, sizeof name, "%s%02i.SPR", stem, static_cast<int>(n));
    Register(static_cast<uint8_t*>(LoadFile(DataDir, name, nullptr, 0)), id, 0, palette,
             palette + 1, -1, name);
    std::snprintf(name, sizeof name, "%s%02i.SHD", stem, static_cast<int>(n));
    Register(static_cast<uint8_t*>(LoadFile(DataDir, name, nullptr, 0)), id + kFramesPerSlot, 1,
             palette, -1, -1, name);
  }
}

void LoadSprites() {
  for (const SpriteBankFile& bank : kHouseBankFiles) LoadBank(bank, bank.file);
  LoadNumberedSprites(kNumberedHouseBanks.stem, kNumberedHouseBanks.firstId,
                      kNumberedHouseBanks.lastId, kNumberedHouseBanks.palette);
  // Must follow the loading, because Register writes the slot's palette. Only later lookups see
  // the change; no colours are converted again.
  SpriteSlots[kSlotHeadquarters].palette = kHqTable;
  for (const SpriteBankFile& bank : kStartupBanks) LoadBank(bank, bank.file);

  CreateFonts();

  LoadBank(kMiceBankFile, kMiceBankFile.file);
  if (Mouse) {
    SetCursorSprite(Mouse, GetSpriteFrame(kPointerDefault));
    ShowMouse(Mouse);
  }

  StatusPicture = static_cast<uint8_t*>(LoadFile(FlicsDir, kStatusPictureStem, nullptr, 0));
  AnimWindowPicture = static_cast<uint8_t*>(LoadFile(GfxDir, kAnimWindowPictureStem, nullptr, 0));

  ComputeCompositeBounds();
}

void LoadMapSprites(const char* const files[4]) {
  for (int32_t i = 0; i < 4; ++i) LoadBank(kMapBankSlots[i], files[i]);
}

void FreeMapSprites() {
  // A slot that is already empty passes nullptr, which FreeSpriteBank ignores, so repeated calls
  // do no harm.
  for (const SpriteBankFile& bank : kMapBankSlots) FreeSpriteBank(SpriteSlots[bank.slot].data);
}

void ComputeCompositeBounds() {
  int32_t n = 0;
  for (; CompositeSprites[n].parts; ++n) {
    CompositeBox* box = CompositeSprites[n].box;
    // Only a box of four -1 values is computed; one given by hand or filled earlier is kept.
    if (!box || box->x != -1 || box->y != -1 || box->w != -1 || box->h != -1) continue;
    // The bounds start inverted so that the first frame replaces them. If no part has a frame,
    // minX stays above maxX and the box is left unset.
    int32_t minX = 1024, minY = 1024, maxX = -1024, maxY = -1024;
    for (const CompositePart* part = CompositeSprites[n].parts; part->id != -1; ++part) {
      const uint8_t* frame = GetSpriteFrame(part->id);
      if (!frame) continue;
      FrameHeader f = ReadFrameHeader(frame);
      int32_t left = (static_cast<uint32_t>(part->id) & kPrintMirror) ? part->dx - f.dx - f.w
                                                                        : part->dx + f.dx;
      int32_t top = part->dy + f.dy;
      minX = std::min(minX, left);
      minY = std::min(minY, top);
      maxX = std::max(maxX, left + f.w);
      maxY = std::max(maxY, top + f.h);
    }
    if (minX < maxX) *box = {minX, minY, maxX - minX, maxY - minY};
  }
  CompositeCount = n;
}

void FreeSpriteSlots() {
  for (SpriteSlot& s : SpriteSlots)
    if (s.data) FreeSpriteBank(s.data);
  FreeFile(StatusPicture);
  FreeFile(AnimWindowPicture);
  StatusPicture = nullptr;
  AnimWindowPicture = nullptr;
  ResetCompositeBoxes();
  // With a count of 0, PrintSprite and MeasureSprite accept no composite until
  // ComputeCompositeBounds runs again.
  CompositeCount = 0;
}
