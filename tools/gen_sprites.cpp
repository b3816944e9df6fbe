/*
 * Draws the sprite and shadow banks of the data set, and checks a finished set by loading it back
 * with the game's own readers. Building goes through one SpriteArt: the drawing routines fetch
 * banks by file name and fill in frames, AddEveryBank then creates the banks still absent, and the
 * results become container members. Checking runs inside a GameDataSession, which points the
 * global folders and container handles at the set, turns a fatal error into a message and frees
 * the globals at the end.
 */
#include "tools/gen_sprites.h"

#include <cstdio>
#include <stdexcept>

#include "platform/directories.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/ffs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/palettes.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "screens/menus.h"
#include "screens/panel_lists.h"
#include "tools/gen_palettes.h"
#include "tools/gen_settings.h"
#include "tools/gen_sprites_internal.h"

namespace tools {

// The slot tests come first, so a pointer, glyph or headquarters bank keeps its family whatever
// palette it names; the palette decides for the others.
InkFamily FamilyOf(int32_t slot, int32_t palette) {
  if (slot == kSlotMice) return InkFamily::kPointer;
  if (slot == kSlotFonts) return InkFamily::kOwn;  // glyphs are drawn through the fonts' tables
  if (slot == kSlotHeadquarters || slot == kSlotHeadquarters + 1 || palette == kMenTable)
    return InkFamily::kTeamRamp;
  if (palette == kSpriteTable) return InkFamily::kSprite;
  return InkFamily::kOwn;
}

const SpriteBankFile& StartupBank(int32_t slot) {
  for (const SpriteBankFile& f : kStartupBanks)
    if (f.slot == slot) return f;
  throw std::logic_error("no start-up bank on slot " + std::to_string(slot));
}

// The file name alone is the key: when the bank exists, the slot, palette and shadow arguments are
// ignored, so the first caller fixes them. Callers keep references while they fetch further banks
// (DrawHouseBanks holds two), so banks_ must not move its elements when it grows.
ArtBank& SpriteArt::Bank(const std::string& file, int32_t slot, int32_t palette, bool shadow) {
  for (ArtBank& b : banks_)
    if (b.file == file) return b;
  banks_.push_back({file, SpriteBankWriter(slot, shadow), FamilyOf(slot, palette)});
  ArtBank& b = banks_.back();
  // Banks on a shared table (the team tables, the headquarters' and the glyphs') carry no palette.
  bool shared = palette == kSpriteTable || palette == kMenTable || slot == kSlotHeadquarters ||
                slot == kSlotMice || slot == kSlotFonts;
  if (!shadow && !shared) b.writer.SetPalette(BasePalette());
  return b;
}

ArtBank& SpriteArt::Bank(const SpriteBankFile& f) {
  return Bank(f.file, f.slot, f.palette, f.shadow != 0);
}

namespace {

// Every bank file of the frame map, so that each exists even where nothing is drawn into it.
void AddEveryBank(SpriteArt& art) {
  // Runs after the drawing, so a bank that already has frames is found by its name and left as it
  // is.
  for (const SpriteBankFile& f : kHouseBankFiles) art.Bank(f);
  for (int32_t n = 1; n <= kHouseBankCount; ++n) {
    // Bank 3 gets the stem followed by 03.SPR and 03.SHD, its shadows in the slot after its
    // sprites.
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d.SPR", kNumberedHouseBanks.stem, static_cast<int>(n));
    art.Bank(name, HouseBankSlot(n), NumberedBankPalette(n), false);
    std::snprintf(name, sizeof name, "%s%02d.SHD", kNumberedHouseBanks.stem, static_cast<int>(n));
    art.Bank(name, HouseBankSlot(n) + 1, NumberedBankPalette(n), true);
  }
  for (const SpriteBankFile& f : kStartupBanks) art.Bank(f);
  art.Bank(kMiceBankFile);
  for (const auto& set : kMapObjectFiles)
    for (int32_t i = 0; i < 4; ++i)
      art.Bank(set[i], kMapBankSlots[i].slot, kMapBankSlots[i].palette, kMapBankSlots[i].shadow != 0);
}

bool CheckLoadedBanks(std::string& why) {
  EmptySpriteSlots();
  LoadSprites();
  for (const NamedFrame& named : kNamedFrames)
    for (int32_t i = 0; i < named.count; ++i) {
      const uint8_t* frame = OwnFrame(named.id + i);
      if (!frame) return Fail(why, std::string(named.name) + ": no frame " + HexId(named.id + i));
      FrameHeader f = ReadFrameHeader(frame);
      // A width or height of 0 in the table leaves that side unchecked.
      if ((named.width && f.w != named.width) || (named.height && f.h != named.height))
        return Fail(why, std::string(named.name) + ": frame " + HexId(named.id + i) + " is " +
                             std::to_string(f.w) + " x " + std::to_string(f.h));
      if (named.id + i >= kPointerScrollFirst && named.id + i < SpriteId(kSlotMice + 1, 0) &&
          (f.w > kPointerMaxWidth || f.h > kPointerMaxHeight))
        return Fail(why, std::string(named.name) + ": pointer image too large");
    }
  for (Button* const* lists : {AllPanelLists, AllMenuLists}) {
    // The outer list ends at a null pointer, a button list at the entry whose pointerSprite is 0.
    // A negative pointerSprite does not end the list; it only skips the pointer lookup.
    for (Button* const* list = lists; *list; ++list)
      for (const Button* b = *list; b->pointerSprite != 0; ++b) {
        // A button with neither flag needs four consecutive pictures, sprite to sprite + 3.
        const int32_t pictures = b->flags & (kButtonSinglePicture | kButtonSlider) ? 1 : 4;
        for (int32_t k = 0; b->sprite && k < pictures; ++k)
          if (!OwnFrame(b->sprite + k))
            return Fail(why, "button " + std::to_string(b->id) + " lacks picture " + HexId(b->sprite + k));
        if (b->sprite2 && !OwnFrame(b->sprite2))
          return Fail(why, "button " + std::to_string(b->id) + " lacks " + HexId(b->sprite2));
        if (b->pointerSprite > 0 && !OwnFrame(b->pointerSprite))
          return Fail(why, "button " + std::to_string(b->id) + " lacks pointer " + HexId(b->pointerSprite));
      }
  }
  for (int32_t type = 0; type < kHouseTypeCount; ++type)
    for (int32_t k = 0; k < kHouseFramesPerType; ++k)
      if (!OwnFrame(HouseFrame(type) + k) || !OwnFrame(HouseShadowFrame(type) + k))
        return Fail(why, "house type " + std::to_string(type) + " lacks frame " + std::to_string(k));
  if (!CheckFontGlyphs(why)) return false;
  if (CompositeCount != kCompositeCount)
    return Fail(why, "composite count " + std::to_string(CompositeCount));
  for (int32_t n = 1; n < kCompositeCount; ++n) {
    // Composite 0 is skipped, and a part list ends at id -1. Print flags share the word with the
    // id, so they are masked off before the lookup.
    for (const CompositePart* part = CompositeSprites[n].parts; part->id != -1; ++part) {
      int32_t id = static_cast<int32_t>(static_cast<uint32_t>(part->id) & ~kPrintFlagMask);
      if (!OwnFrame(id)) return Fail(why, "composite " + std::to_string(n) + " lacks " + HexId(id));
    }
    const CompositeBox* box = CompositeSprites[n].box;
    if (box && box->w <= 0) return Fail(why, "composite " + std::to_string(n) + " has no box");
  }
  if (!CheckPopupBanks(why)) return false;
  for (const auto& set : kMapObjectFiles) {
    // The sets take turns in the same slots, so each is freed before the next is loaded.
    LoadMapSprites(set);
    for (const SpriteBankFile& slot : kMapBankSlots)
      if (SpriteSlots[slot.slot].count == 0) return Fail(why, std::string(set[0]) + " holds no frames");
    FreeMapSprites();
  }
  return CheckPeopleFrames(why);
}

}  // namespace

// Returns null for a slot or frame out of range, before GetSpriteFrame is reached. The number
// splits by kFramesPerSlot: kFramesPerSlot + 3 is frame 3 of slot 1. Bits outside
// kSpriteNumberMask are dropped for this test only; the whole id is passed on.
const uint8_t* OwnFrame(int32_t id) {
  uint32_t number = static_cast<uint32_t>(id) & kSpriteNumberMask;
  uint32_t slot = number / kFramesPerSlot, frame = number % kFramesPerSlot;
  if (slot >= static_cast<uint32_t>(kSpriteSlotCount) || frame >= SpriteSlots[slot].count) return nullptr;
  return GetSpriteFrame(id);
}

std::string HexId(uint32_t id) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", id);
  return text;
}

bool Fail(std::string& why, const std::string& text) {
  why = text;
  return false;
}

// Fills process-wide folder names and handles, so two sessions must not overlap. A container that
// does not open is not reported here; Run tests the handles.
GameDataSession::GameDataSession() {
  std::snprintf(DataDir, sizeof DataDir, "c:\\%s\\", kDataFolder);
  std::snprintf(GfxDir, sizeof GfxDir, "c:\\%s\\", kGfxFolder);
  std::snprintf(FlicsDir, sizeof FlicsDir, "c:\\%s\\", kFlicsFolder);
  std::snprintf(PaletteDir, sizeof PaletteDir, "c:\\%s\\", kPaletteFolder);
  auto open = [](const char* folder) {
    std::string path = std::string("c:\\") + folder + "\\" + kContainerName;
    return FfsOpen(path.c_str(), 2, kFfsStreamAccess);
  };
  DataFfs = open(kDataFolder);
  GfxFfs = open(kGfxFolder);
  FlicsFfs = open(kFlicsFolder);
  gcDetectPixelFormat(0xF800, 0x07E0);
}

GameDataSession::~GameDataSession() {
  FreeFonts();
  FreeSpriteSlots();
  FreeScreenBuffers();
  FreePalettes();
  for (FFS** ffs : {&DataFfs, &GfxFfs, &FlicsFfs}) {
    if (*ffs) FfsClose(*ffs);
    *ffs = nullptr;
  }
  ClearError();
}

bool GameDataSession::Run(bool (*body)(std::string& why), std::string& why) {
  if (!DataFfs || !GfxFfs || !FlicsFfs) return Fail(why, "a container does not open");
  bool ok = false;
  std::string fatal;
  auto run = [&] {
    // Allocated inside the guarded call, so that a fatal error here is reported like one in the
    // body.
    AllocScreenBuffers();
    ok = body(why);
  };
  // On a fatal error its text replaces anything the body wrote to `why`; otherwise the body's own
  // verdict stands.
  if (!RunGameReader(run, fatal)) return Fail(why, "fatal error: " + fatal);
  return ok;
}

void BuildSprites(DataSet& set) {
  SpriteArt art;
  DrawHouseBanks(art);
  DrawObjectBanks(art);
  DrawMapObjectBanks(art);
  DrawPeopleBanks(art);
  DrawInterfaceBanks(art);
  DrawIconBanks(art);
  DrawFontBank(art);
  AddEveryBank(art);
  for (const ArtBank& bank : art.Banks()) {
    if (bank.family == InkFamily::kSprite)
      for (const auto& [n, image] : bank.writer.Frames())
        CheckSpriteInks(image, (bank.file + " frame " + std::to_string(n)).c_str());
    set.AddMember(kDataFolder, bank.file, bank.writer.Build());
  }
}

bool CheckSprites(std::string& why) {
  GameDataSession session;
  return session.Run(CheckLoadedBanks, why);
}

}  // namespace tools
