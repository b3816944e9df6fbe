// The sprite frame map: the sprite id format, the bank files and their slots, how each bank's
// frames are coded, and every frame the game names. The game and the data-set builder both read
// it: the builder draws the named frames at these places and sizes, the game asks for them.
#pragma once

#include <cstdint>

#include "platform/balance.h"

// ---------------------------------------------------------------------------------------------
// Sprite ids: frame in bits 0-12, bank slot in bits 13-22, print flags in bits 23-31; bits 0-22
// from 0x400000 on name composite sprites.

constexpr int32_t kFramesPerSlot = 8192;
constexpr int32_t kSpriteSlotCount = 128;
constexpr int32_t kCompositeBase = 0x400000;
constexpr uint32_t kSpriteNumberMask = 0x7FFFFF;  // bits 0-22
constexpr uint32_t kPrintFlagMask = 0xFF800000u;  // bits 23-31

constexpr int32_t SpriteId(int32_t slot, int32_t frame) { return slot * kFramesPerSlot + frame; }
constexpr int32_t CompositeId(int32_t n) { return kCompositeBase + n; }

// Print flags.
constexpr uint32_t kPrintNoPriorityWrite = 0x800000u;
constexpr uint32_t kPrintNoBackView = 0x2000000u;
constexpr uint32_t kPrintNoDarken = 0x4000000u;
constexpr uint32_t kPrintFalloff = 0x8000000u;
constexpr uint32_t kPrintMirror = 0x10000000u;
constexpr uint32_t kPrintNoDepthTest = 0x20000000u;
constexpr uint32_t kPrintFrameOffset = 0x40000000u;
constexpr uint32_t kPrintFlatFalloff = 0x80000000u;

// How a bank's frame rows are stored behind the 8-byte frame header (i16 dx, dy, w, h).
enum class FrameCoding : uint8_t {
  kRuns,        // per row: 0 and a count for a transparent run, any other byte one pixel
  kShadowBits,  // per row (w + 7) / 8 bytes, bit 7 leftmost
  kPlain,       // w x h palette indexes, 0 transparent (pointer images)
  kGlyphBits,   // per row (w + 7) / 8 bytes, bit 0 of the first byte leftmost; w at most 32
};

// ---------------------------------------------------------------------------------------------
// Bank slots.

constexpr int32_t kSlotHouses = 0;
constexpr int32_t kSlotHouseShadows = 1;
constexpr int32_t kHouseBankCount = 27;  // HOUSES01 to HOUSES27
constexpr int32_t HouseBankSlot(int32_t n) { return 2 + 2 * (n - 1); }  // n = 1 to 27
constexpr int32_t kSlotHeadquarters = 10;  // HOUSES05, drawn through the headquarters tables
constexpr int32_t kSlotMapObjects1 = 56;
constexpr int32_t kSlotMapObjects1Shadows = 57;
constexpr int32_t kSlotObj02 = 58;
constexpr int32_t kSlotObj02Shadows = 59;
constexpr int32_t kSlotMapObjects2 = 60;
constexpr int32_t kSlotMapObjects2Shadows = 61;
constexpr int32_t kSlotObj04 = 62;
constexpr int32_t kSlotObj04Shadows = 63;
constexpr int32_t kSlotHelpBox = 64;  // OBJ05
constexpr int32_t kSlotIcons = 65;    // OBJ06, with a grey copy of its table for greyed icons
constexpr int32_t kSlotHouseIcons = 66;  // OBJ07
constexpr int32_t kSlotObj08 = 67;
constexpr int32_t kSlotObj09 = 68;
constexpr int32_t kSlotObj09Shadows = 69;
constexpr int32_t kSlotPopupFrame = 70;  // OBJ10
constexpr int32_t kSlotObj11 = 71;
constexpr int32_t kSlotObj12 = 72;
constexpr int32_t kSlotObj13 = 73;
constexpr int32_t kSlotSliders = 74;  // OBJ14
constexpr int32_t kSlotObjects = 75;
constexpr int32_t kSlotObjectShadows = 76;
constexpr int32_t kSlotMisc = 77;
constexpr int32_t kSlotMen = 78;
constexpr int32_t kSlotMen2 = 79;
constexpr int32_t kSlotMenShad = 80;
constexpr int32_t kSlotMenShadows = 81;
constexpr int32_t kSlotStatus = 82;
constexpr int32_t kSlotStatus2 = 83;
constexpr int32_t kSlotButtons = 84;
constexpr int32_t kSlotButt2 = 85;
constexpr int32_t kSlotFonts = 86;
constexpr int32_t kSlotMice = 87;
constexpr int32_t kSlotPopup = 88;  // lent to the pop-up windows
constexpr int32_t kPopupPaletteTable = 89;

// A bank file loaded into a slot: its lookup table, the tables that receive a half-bright and a
// grey copy of the file's own palette (-1 none), and whether it holds shadows. Banks whose table
// is one of the shared team tables (54, 70) carry no palette of their own.
struct SpriteBankFile {
  int32_t slot;
  const char* file;
  int32_t palette;
  int32_t dark;
  int32_t tint;
  int32_t shadow;
};

// Loaded first, then the numbered house banks, then kStartupBanks in order, then the pointers.
inline constexpr SpriteBankFile kHouseBankFiles[] = {
    {kSlotHouses, "HOUSES.SPR", 93, -1, -1, 0},
    {kSlotHouseShadows, "HOUSES.SHD", 93, -1, -1, 1},
};
struct NumberedBanks {
  const char* stem;
  int32_t firstId;
  int32_t lastId;
  int32_t palette;
};
// HOUSES01.SPR/.SHD in slots 2/3 with table 94 (dark 95), ... HOUSES27 in 54/55 with 146 (147).
inline constexpr NumberedBanks kNumberedHouseBanks = {"HOUSES", 0x4000, 0x6C000, 94};
constexpr int32_t NumberedBankPalette(int32_t n) { return 92 + 2 * n; }

inline constexpr SpriteBankFile kStartupBanks[] = {
    {kSlotObjects, "OBJECTS.SPR", 54, -1, -1, 0},
    {kSlotObjectShadows, "OBJECTS.SHD", 54, -1, -1, 1},
    {kSlotObj02, "OBJ02.SPR", 160, 161, -1, 0},
    {kSlotObj02Shadows, "OBJ02.SHD", 160, -1, -1, 1},
    {kSlotObj04, "OBJ04.SPR", 164, 165, -1, 0},
    {kSlotObj04Shadows, "OBJ04.SHD", 164, -1, -1, 1},
    {kSlotHelpBox, "OBJ05.SPR", 166, -1, -1, 0},
    {kSlotIcons, "OBJ06.SPR", 167, -1, 168, 0},
    {kSlotHouseIcons, "OBJ07.SPR", 169, -1, -1, 0},
    {kSlotObj08, "OBJ08.SPR", 170, 171, -1, 0},
    {kSlotObj09, "OBJ09.SPR", 172, 173, -1, 0},
    {kSlotObj09Shadows, "OBJ09.SHD", 172, -1, -1, 1},
    {kSlotPopupFrame, "OBJ10.SPR", 174, -1, -1, 0},
    {kSlotObj11, "OBJ11.SPR", 175, -1, -1, 0},
    {kSlotObj12, "OBJ12.SPR", 176, -1, -1, 0},
    {kSlotObj13, "OBJ13.SPR", 177, -1, -1, 0},
    {kSlotSliders, "OBJ14.SPR", 178, -1, -1, 0},
    {kSlotMisc, "MISC.SPR", 54, -1, -1, 0},
    {kSlotMen, "MEN.SPR", 54, -1, -1, 0},
    {kSlotMen2, "MEN2.SPR", 70, 71, -1, 0},
    {kSlotMenShad, "MENSHAD.SPR", 70, 71, -1, 0},
    {kSlotMenShadows, "MENSHAD.SHD", 70, 71, -1, 1},
    {kSlotStatus, "STATUS.SPR", 88, -1, -1, 0},
    {kSlotStatus2, "STATUS2.SPR", 54, -1, -1, 0},
    {kSlotButtons, "BUTTONS.SPR", 86, -1, -1, 0},
    {kSlotButt2, "BUTT2.SPR", 87, -1, -1, 0},
    {kSlotFonts, "FONTS.SPR", 54, -1, -1, 0},
};
inline constexpr SpriteBankFile kMiceBankFile = {kSlotMice, "MICE.SPR", 54, -1, -1, 0};

// The current map's banks; their files come from the map's record, one of kMapObjectFiles.
inline constexpr SpriteBankFile kMapBankSlots[4] = {
    {kSlotMapObjects1, nullptr, 158, 159, -1, 0},
    {kSlotMapObjects1Shadows, nullptr, 158, -1, -1, 1},
    {kSlotMapObjects2, nullptr, 162, 163, -1, 0},
    {kSlotMapObjects2Shadows, nullptr, 162, -1, -1, 1},
};
constexpr int32_t kMapObjectSets = 4;
inline constexpr const char* kMapObjectFiles[kMapObjectSets][4] = {
    {"OBJ01A.SPR", "OBJ01A.SHD", "OBJ03A.SPR", "OBJ03A.SHD"},
    {"OBJ01B.SPR", "OBJ01B.SHD", "OBJ03B.SPR", "OBJ03B.SHD"},
    {"OBJ01C.SPR", "OBJ01C.SHD", "OBJ03C.SPR", "OBJ03C.SHD"},
    {"OBJ01E.SPR", "OBJ01E.SHD", "OBJ03E.SPR", "OBJ03E.SHD"},
};

// The two pictures kept from start-up: the in-game screen frame and the estate view.
inline constexpr const char* kStatusPictureStem = "STATUS.";  // from the clips directory
inline constexpr const char* kAnimWindowPictureStem = "ANIMWIND.";  // from the graphics directory
constexpr int32_t kStatusPictureTable = 0x31;

// ---------------------------------------------------------------------------------------------
// Fonts: font k takes glyph g (character g + 0x1F, g = 1 to 144) from frame 144k + g - 1 of the
// font bank. Kind 0 glyphs are bit rows, kind 1 glyphs run-coded offsets added to the text colour.

constexpr int32_t kFontCount = 7;
constexpr int32_t kGlyphsPerFont = 144;
constexpr int32_t kFontFirstChar = 0x20;
struct FontBank {
  int32_t palette;
  int32_t glyphKind;
  int32_t spacingBeforeAdjust;
  int32_t spacingAfterAdjust;
  int32_t lineHeightAdjust;
};
inline constexpr FontBank kFontBanks[kFontCount] = {
    {90, 0, 0, 0, 0},  {92, 1, -1, 0, -1}, {90, 0, 0, 0, 0}, {90, 0, 0, 1, 0},
    {90, 0, 0, 1, 0},  {91, 1, 0, 1, 0},   {90, 0, 0, 0, 0},
};
constexpr int32_t FontGlyphFrame(int32_t font, int32_t ch) {
  return kGlyphsPerFont * font + ch - kFontFirstChar;
}

// How the frames of a bank are coded.
constexpr FrameCoding CodingOf(int32_t slot, int32_t frame, bool shadow) {
  if (shadow) return FrameCoding::kShadowBits;
  if (slot == kSlotMice) return FrameCoding::kPlain;
  if (slot == kSlotFonts && frame < kFontCount * kGlyphsPerFont)
    return kFontBanks[frame / kGlyphsPerFont].glyphKind == 0 ? FrameCoding::kGlyphBits
                                                             : FrameCoding::kRuns;
  return FrameCoding::kRuns;
}

// ---------------------------------------------------------------------------------------------
// Named frames. Interface frames are anchored at their top-left corner unless said otherwise;
// pointer images at their hot spot; houses and map objects at the front (lowest) corner of their
// footprint; people at their feet.

// What a wrong frame number draws: the first house picture.
inline constexpr int32_t kFallbackFrame = SpriteId(kSlotHouses, 0);

// Pointer images (uncoded, drawn through the pointer table). The edge arrows follow the edge
// buttons clockwise from the top-left corner: up-left, up, up-right, right, down-right, down,
// down-left, left.
inline constexpr int32_t kPointerScrollFirst = SpriteId(kSlotMice, 0);
constexpr int32_t kPointerScrollCount = 8;
inline constexpr int32_t kPointerRefusedA = SpriteId(kSlotMice, 12);
inline constexpr int32_t kPointerRefusedB = SpriteId(kSlotMice, 13);
inline constexpr int32_t kPointerDefault = SpriteId(kSlotMice, 15);
inline constexpr int32_t kPointerMenu = SpriteId(kSlotMice, 16);
inline constexpr int32_t kPointerOrder = SpriteId(kSlotMice, 17);
inline constexpr int32_t kPointerSeveralOverMap = SpriteId(kSlotMice, 18);
inline constexpr int32_t kPointerIdentify = SpriteId(kSlotMice, 19);
inline constexpr int32_t kPointerIdentifyHouse = SpriteId(kSlotMice, 20);
inline constexpr int32_t kPointerIdentifyProduct = SpriteId(kSlotMice, 21);
inline constexpr int32_t kPointerOrderSeveral = SpriteId(kSlotMice, 22);
inline constexpr int32_t kPointerMoveHouseFirst = SpriteId(kSlotMice, 23);
inline constexpr int32_t kPointerMoveFirst = SpriteId(kSlotMice, 28);
inline constexpr int32_t kPointerAttackFirst = SpriteId(kSlotMice, 33);
inline constexpr int32_t kPointerHouseOrderFirst = SpriteId(kSlotMice, 38);
constexpr int32_t kPointerCycleCount = 5;
inline constexpr int32_t kPauseOverlayFirst = SpriteId(kSlotMice, 43);
constexpr int32_t kPauseOverlayCount = 14;
inline constexpr int32_t kPointerInvalid = SpriteId(kSlotMice, 57);
inline constexpr int32_t kPointerInvalidGround = SpriteId(kSlotMice, 58);
inline constexpr int32_t kPointerValid = SpriteId(kSlotMice, 59);
inline constexpr int32_t kPointerPlotStage1 = SpriteId(kSlotMice, 60);
inline constexpr int32_t kPointerPlotStage2 = SpriteId(kSlotMice, 61);
inline constexpr int32_t kPointerPlaceProductFirst = SpriteId(kSlotMice, 67);
constexpr int32_t kPointerPlaceProductCount = 6;
inline constexpr int32_t kPointerPickupBeaconFirst = SpriteId(kSlotMice, 73);
inline constexpr int32_t kPointerPickupFirst = SpriteId(kSlotMice, 81);
inline constexpr int32_t kPointerPickupBrazierFirst = SpriteId(kSlotMice, 89);
constexpr int32_t kPointerPickupCount = 8;
constexpr int32_t kPointerMaxWidth = 128;
constexpr int32_t kPointerMaxHeight = 48;

// Help-box edges, drawn in 8-pixel steps: corners top-left, top-right, bottom-left,
// bottom-right, then the top, bottom, left and right edge pieces, then the tails up and down.
inline constexpr int32_t kHelpBoxFirst = SpriteId(kSlotHelpBox, 0);
constexpr int32_t kHelpBoxFrames = 10;
constexpr int32_t kHelpBoxPiece = 8;
constexpr int32_t kHelpBoxTailHeight = 9;

// Pop-up window frame: corners 12 x 10 (top-left, top-right, bottom-left, bottom-right), top and
// bottom pieces 32 x 10, left and right pieces 12 x 32, the divider above the buttons 32 x 10.
inline constexpr int32_t kPopupFrameFirst = SpriteId(kSlotPopupFrame, 0);
constexpr int32_t kPopupFrameFrames = 9;
constexpr int32_t kPopupCornerWidth = 12;
constexpr int32_t kPopupCornerHeight = 10;
constexpr int32_t kPopupPiece = 32;

// The banks of the pop-up styles that bring their own look, loaded when such a pop-up opens and
// lent to kSlotPopup: frames 0 to 3 the round button face (plain, pressed, selected, both) and
// frame 4 the tile that fills the window.
inline constexpr const char* kPopupKvBank = "POPKV.SPR";
inline constexpr const char* kPopupPaperBank = "POPPAPER.SPR";
inline constexpr const char* kPopupPlansBank = "POPPLANS.SPR";
inline constexpr const char* kPopupClockBank = "POPCLOCK.SPR";
inline constexpr const char* kPopupBanks[] = {kPopupKvBank, kPopupPaperBank, kPopupPlansBank,
                                              kPopupClockBank};
inline constexpr int32_t kPopupBankFace = SpriteId(kSlotPopup, 0);
inline constexpr int32_t kPopupBankTile = SpriteId(kSlotPopup, 4);
constexpr int32_t kPopupTileSize = 32;

// The music slider: its track (128 x 23) and its knob.
inline constexpr int32_t kSliderTrack = SpriteId(kSlotSliders, 0);
inline constexpr int32_t kSliderKnob = SpriteId(kSlotSliders, 1);
constexpr int32_t kSliderWidth = 128;
constexpr int32_t kSliderHeight = 23;

// MISC: radar patterns, the all-men screen's portraits and frames, status icons, stamps; the
// animation effect runs follow from frame 256 on (world/anim_frames.h).
// The built pattern runs over frames 0 to 37 but for frame 24, the puff of a tenant whose lease
// ended.
inline constexpr int32_t kRadarBuiltFirst = SpriteId(kSlotMisc, 0);
constexpr int32_t kRadarBuiltCount = 37;
inline constexpr int32_t kLeavePuffFrame = SpriteId(kSlotMisc, 24);
constexpr int32_t RadarBuiltFrame(int32_t k) { return kRadarBuiltFirst + k + (k >= 24 ? 1 : 0); }
static_assert(RadarBuiltFrame(kRadarBuiltCount - 1) == SpriteId(kSlotMisc, 37));
inline constexpr int32_t kRadarDestroyedFirst = SpriteId(kSlotMisc, 38);
constexpr int32_t kRadarDestroyedCount = 10;
// Portrait frames; each frame's selected form is the next frame.
inline constexpr int32_t kPortraitFrameWorker[4] = {SpriteId(kSlotMisc, 49), SpriteId(kSlotMisc, 51),
                                                    SpriteId(kSlotMisc, 53), SpriteId(kSlotMisc, 55)};
inline constexpr int32_t kPortraitFrameFixer = SpriteId(kSlotMisc, 57);
inline constexpr int32_t kKindFrameChosen = SpriteId(kSlotMisc, 59);
inline constexpr int32_t kKindFrameOther = SpriteId(kSlotMisc, 60);
inline constexpr int32_t kPortraitFrameGangster = SpriteId(kSlotMisc, 61);
inline constexpr int32_t kPortraitBadge = SpriteId(kSlotMisc, 63);
inline constexpr int32_t kPortraitWorker[4] = {SpriteId(kSlotMisc, 64), SpriteId(kSlotMisc, 65),
                                               SpriteId(kSlotMisc, 66), SpriteId(kSlotMisc, 67)};
inline constexpr int32_t kPortraitOther = SpriteId(kSlotMisc, 68);
inline constexpr int32_t kPortraitFixer = SpriteId(kSlotMisc, 69);
inline constexpr int32_t kPortraitGangster = SpriteId(kSlotMisc, 70);
constexpr int32_t kPortraitFrameSize = 42;
constexpr int32_t kPortraitSize = 38;
inline constexpr int32_t kBarFrame = SpriteId(kSlotMisc, 80);  // around an 8 x 32 bar at (3, 3)
inline constexpr int32_t kIconFrame = SpriteId(kSlotMisc, 81);  // around a 32 x 32 icon at (2, 2)
inline constexpr int32_t kLockedPicture = SpriteId(kSlotMisc, 84);
inline constexpr int32_t kCarriedBadge = SpriteId(kSlotMisc, 85);
inline constexpr int32_t kStateIconFirst = SpriteId(kSlotMisc, 86);
constexpr int32_t kStateIconCount = 11;
inline constexpr int32_t kUrgentStamp = SpriteId(kSlotMisc, 128);
// What a person carries, by carried kind (PRODUCTS row): the products, the building materials
// 27 to 29, money of teams 0 to 4 at 31 to 35, stolen guns 36 to 38 and the bag of waste 39;
// anchored at the bottom centre.
inline constexpr int32_t kCarriedObjectFirst = SpriteId(kSlotMisc, 160);
constexpr int32_t CarriedObjectPicture(int32_t kind) { return kCarriedObjectFirst + kind; }
constexpr int32_t kCarriedMaterialFirst = 27;
constexpr int32_t kCarriedMoneyFirst = 31;
constexpr int32_t kCarriedGunFirst = 36;
constexpr int32_t kCarriedBag = 39;
inline constexpr int32_t kMissionEmblem = SpriteId(kSlotMisc, 222);
static_assert(kCarriedObjectFirst + kProductTypeCount <= kMissionEmblem);
// Effects that the effect composites are made of.
inline constexpr int32_t kEffectFirst = SpriteId(kSlotMisc, 100);
constexpr int32_t kEffectCount = 24;

// STATUS: the pop-up and message buttons' icons, placed to sit centred on a round face.
inline constexpr int32_t kIconGoTo = SpriteId(kSlotStatus, 30);
inline constexpr int32_t kIconAccept = SpriteId(kSlotStatus, 44);
inline constexpr int32_t kIconCancel = SpriteId(kSlotStatus, 61);
inline constexpr int32_t kIconNext = SpriteId(kSlotStatus, 62);
// Message switches, off then on: help messages, hints, help boxes.
inline constexpr int32_t kIconHelpMessages = SpriteId(kSlotStatus, 4);
inline constexpr int32_t kIconHints = SpriteId(kSlotStatus, 12);
inline constexpr int32_t kIconHelpBoxes = SpriteId(kSlotStatus, 18);
constexpr int32_t kStatusIconSize = 27;

// STATUS2: the estate agent's plot pieces, faces, badges, marker and radar icons.
inline constexpr int32_t kFootprintTile = SpriteId(kSlotStatus2, 0);
// The mark along a plot's far edges on the map, beside the footprint tile that marks its building.
inline constexpr int32_t kPlotEdgeMark = SpriteId(kSlotStatus2, 32);
inline constexpr int32_t kFaceHappy = SpriteId(kSlotStatus2, 1);
inline constexpr int32_t kFaceUnhappy = SpriteId(kSlotStatus2, 2);
inline constexpr int32_t kDoorSideFirst = SpriteId(kSlotStatus2, 3);  // facing 0 to 3
inline constexpr int32_t kEstateMarker = SpriteId(kSlotStatus2, 7);
inline constexpr int32_t kLevelBadgeFirst = SpriteId(kSlotStatus2, 8);  // levels 1 to 3
inline constexpr int32_t kComplaintIcon = SpriteId(kSlotStatus2, 31);
inline constexpr int32_t kMarkerIcons[4] = {SpriteId(kSlotStatus2, 34), SpriteId(kSlotStatus2, 35),
                                            SpriteId(kSlotStatus2, 37), SpriteId(kSlotStatus2, 36)};
inline constexpr int32_t kRadarIconFirst = SpriteId(kSlotStatus2, 38);
constexpr int32_t kRadarIconCount = 23;  // 38 to 60

// BUTTONS: the round face, speed indicator, digits, gauge lights, and the tax and mission pictures.
inline constexpr int32_t kRoundButtonFace = SpriteId(kSlotButtons, 4);  // + 1 pressed, + 2 selected, + 3 both
constexpr int32_t kRoundButtonSize = 33;
inline constexpr int32_t kSpeedIndicatorFirst = SpriteId(kSlotButtons, 8);  // x1 ... x16, other
constexpr int32_t kSpeedIndicatorCount = 6;
constexpr int32_t kSpeedIndicatorWidth = 62;
constexpr int32_t kSpeedIndicatorHeight = 20;
inline constexpr int32_t kTaxPicture = SpriteId(kSlotButtons, 35);
inline constexpr int32_t kMissionFrame = SpriteId(kSlotButtons, 39);
inline constexpr int32_t kDigitFirst = SpriteId(kSlotButtons, 40);  // 0 to 9, then a blank
inline constexpr int32_t kNegativeDigitFirst = SpriteId(kSlotButtons, 60);
constexpr int32_t kDigitWidth = 10;
constexpr int32_t kDigitHeight = 14;
inline constexpr int32_t kGaugeFull = SpriteId(kSlotButtons, 51);
inline constexpr int32_t kGaugeShort = SpriteId(kSlotButtons, 54);
inline constexpr int32_t kGaugeLow = SpriteId(kSlotButtons, 57);
inline constexpr int32_t kGaugeIcon = SpriteId(kSlotButtons, 59);  // also the light switched off
// The gauges' lights as the panel prints them: light + 2.
constexpr int32_t kGaugeLightShown = 2;
// The materials' icons on their gauges: Cement, Brick, Steel.
inline constexpr int32_t kResourceIconFirst = SpriteId(kSlotButtons, 72);
constexpr int32_t kResourceIconCount = 3;

// BUTT2 from frame 16: the pictures of the panel's buttons by button id (512 to 767), four frames
// each: plain, pressed, selected, selected and pressed.
constexpr int32_t kButtonPictureFirst = 16;
constexpr int32_t kButtonPictureIdFirst = 512;
constexpr int32_t ButtonPicture(int32_t id) {
  return SpriteId(kSlotButt2, kButtonPictureFirst + 4 * (id - kButtonPictureIdFirst));
}

// BUTT2: the frame of the panel screens, printed at the panel's top-left.
inline constexpr int32_t kPanelFrame = SpriteId(kSlotButt2, 0);
constexpr int32_t kPanelFrameWidth = 416;
constexpr int32_t kPanelFrameHeight = 416;

// Icons (OBJ06; its grey copy shows what cannot be had) and house icons (OBJ07).
constexpr int32_t ProductIcon(int32_t product) { return SpriteId(kSlotIcons, product); }
constexpr int32_t TenantIcon(int32_t tenant) { return SpriteId(kSlotIcons, 40 + tenant); }
constexpr int32_t CharacterIcon(int32_t type) { return SpriteId(kSlotIcons, 72 + type); }
constexpr int32_t ToolIcon(int32_t tool) { return SpriteId(kSlotIcons, 104 + tool); }
constexpr int32_t CadetIcon(int32_t kind) { return SpriteId(kSlotIcons, 136 + kind); }
constexpr int32_t kIconSize = 32;
constexpr int32_t HouseIcon(int32_t type) { return SpriteId(kSlotHouseIcons, type); }

// The object bank's fixed places.
constexpr int32_t FencePieceFrame(int32_t fence, int32_t piece) {  // piece 1 to 4
  return 0x200 + 5 * fence + piece;
}
constexpr int32_t SiteSignFrame(int32_t team) { return 0x300 + 2 * team; }  // + 1 its back
constexpr int32_t PlacedProductFrame(int32_t product) { return 0x380 + product; }
constexpr int32_t kDeliveryMarkerFrame = 0x3C0;
constexpr int32_t kWasteFrameFirst = 0x3C8;  // four
constexpr int32_t kTubeMarkerFrameFirst = 0x3D0;  // foundation, works, site
constexpr int32_t kLandmarkFrame = 0x3E0;

// Houses: each house type has four frames in its bank and the same four in the bank's shadows:
// the house, its ruin, and both again for the alternative building view, two frames on.
constexpr int32_t kHouseFramesPerType = 4;
constexpr int32_t kHouseRuinFrame = 1;
constexpr int32_t kAltViewFrameOffset = 2;
struct HouseArt {
  int32_t slot;
  int32_t index;  // place within the bank
};
inline constexpr HouseArt kHouseArt[kHouseTypeCount] = {
    {0, 0},  {0, 1},  {0, 2},                      // yards
    {2, 0},  {2, 1},  {2, 2},  {4, 0},  {4, 1},  {4, 2},  {6, 0},  {6, 1},  {6, 2},
    {8, 0},  {8, 1},  {8, 2},  {12, 0}, {12, 1}, {12, 2}, {14, 0}, {14, 1}, {14, 2},
    {16, 0}, {16, 1}, {16, 2}, {18, 0}, {18, 1}, {18, 2}, {20, 0}, {20, 1}, {20, 2},
    {22, 0}, {22, 1}, {22, 2},                     // businesses by level
    {24, 0}, {26, 0}, {28, 0}, {30, 0}, {32, 0},  // gadget shop, hospital, cemetery, police, prison
    {34, 0}, {36, 0}, {38, 0}, {40, 0}, {42, 0}, {44, 0},  // abodes
    {10, 0}, {10, 1}, {10, 2}, {10, 3},            // headquarters and the town hall
    {46, 0},                                       // building site
};
constexpr int32_t HouseFrame(int32_t type) {
  return SpriteId(kHouseArt[type].slot, kHouseFramesPerType * kHouseArt[type].index);
}
constexpr int32_t HouseShadowFrame(int32_t type) { return HouseFrame(type) + kFramesPerSlot; }
// Banks 48 to 54 hold construction pieces by footprint size: scaffolding, rubble, garden plots.
constexpr int32_t kSlotScaffolding = 48;
constexpr int32_t kSlotRubble = 50;
constexpr int32_t kSlotPlots = 52;
constexpr int32_t kSlotLots = 54;
constexpr int32_t kSiteSizes = 6;  // footprints 1 x 1 to 6 x 6

// People (MEN2, through the characters' team tables): 16 poses per character type, each as a
// front view with its back view in the next frame (the world's animation frame map, in
// world/anim_frames.h, names every pose); the composites show standing, walking and fallen.
constexpr int32_t kPersonFramesPerType = 32;
enum PersonPose : int32_t { kPoseStand = 0, kPoseWalk = 4, kPoseFallen = 22 };
constexpr int32_t PersonFrame(int32_t type, int32_t pose) {
  return SpriteId(kSlotMen2, kPersonFramesPerType * type + pose);
}
// Their shadows (MENSHAD.SHD): frame n is the shadow of person frame n.
constexpr int32_t PersonShadowFrame(int32_t type, int32_t pose) {
  return SpriteId(kSlotMenShadows, kPersonFramesPerType * type + pose);
}
// The selection marks (MENSHAD.SPR).
inline constexpr int32_t kSelectionRing = SpriteId(kSlotMenShad, 0);
inline constexpr int32_t kDestinationMarkFirst = SpriteId(kSlotMenShad, 1);
constexpr int32_t kDestinationMarkCount = 4;
// Small things people make (MEN, behind the tool frames): hit stars and carried goods.
inline constexpr int32_t kHitStarsFirst = SpriteId(kSlotMen, 160);
inline constexpr int32_t kCarriedGoodsFirst = SpriteId(kSlotMen, 168);  // cement, brick, steel, box

// ---------------------------------------------------------------------------------------------
// Composite sprites (see platform/tables/composites.cpp).

constexpr int32_t kCompositeCount = 491;
constexpr int32_t kHouseTypesPictured = 48;  // every type but the building site
constexpr int32_t HousePicture(int32_t type) { return CompositeId(1 + 2 * type); }  // with shadow
constexpr int32_t HousePictureAlone(int32_t type) { return CompositeId(2 + 2 * type); }
constexpr int32_t kProductCompositeFirst = 97;
constexpr int32_t ProductPicture(int32_t product, int32_t view) {  // view 0 or 1
  return CompositeId(kProductCompositeFirst + 2 * product + view);
}
constexpr int32_t kFenceCompositeFirst = 177;
constexpr int32_t FencePicture(int32_t fence) { return CompositeId(kFenceCompositeFirst + fence); }
constexpr int32_t kSignCompositeFirst = 200;
constexpr int32_t SiteSignPicture(int32_t team, int32_t back) {
  return CompositeId(kSignCompositeFirst + 2 * team + back);
}
constexpr int32_t kMarkerCompositeFirst = 210;  // delivery marker, four waste, landmark, three tube
constexpr int32_t kSceneryCompositeFirst = 219;
constexpr int32_t kSceneryPerBank = 24;  // OBJ02, OBJ04, then 20 of OBJ09
constexpr int32_t kSceneryObj09 = 20;
constexpr int32_t kPersonCompositeFirst = 287;
constexpr int32_t kPersonCompositePoses = 3;  // standing, walking, fallen
constexpr int32_t PersonPicture(int32_t type, int32_t pose) {
  return CompositeId(kPersonCompositeFirst + kPersonCompositePoses * type + pose);
}
constexpr int32_t kEffectCompositeFirst = 371;
constexpr int32_t EffectPicture(int32_t n) { return CompositeId(kEffectCompositeFirst + n); }
static_assert(kProductCompositeFirst == 1 + 2 * kHouseTypesPictured);
static_assert(kFenceCompositeFirst == kProductCompositeFirst + 2 * kProductTypeCount);
static_assert(kSignCompositeFirst == kFenceCompositeFirst + kFenceTypeCount);
static_assert(kSceneryCompositeFirst + 2 * kSceneryPerBank + kSceneryObj09 == kPersonCompositeFirst);
static_assert(kPersonCompositeFirst + kPersonCompositePoses * kCharTypeCount == kEffectCompositeFirst);
// A site's building rising out of the ground, drawn from the point of the house's first animation
// object (the footprint's corner of least x), and the scaffolding that follows it (sinking as the
// finished house settles, rising round a house being upgraded).
constexpr int32_t kRisingCompositeFirst = 395;
constexpr int32_t HouseRising(int32_t type) { return CompositeId(kRisingCompositeFirst + 2 * type); }
static_assert(kEffectCompositeFirst + kEffectCount == kRisingCompositeFirst);
static_assert(kRisingCompositeFirst + 2 * kHouseTypesPictured == kCompositeCount);

// ---------------------------------------------------------------------------------------------
// Every frame named above, with the size the game relies on (0: any), for the builder's checks.

struct NamedFrame {
  int32_t id;
  int32_t count;  // consecutive frames
  int32_t width;
  int32_t height;
  const char* name;
};
inline constexpr NamedFrame kNamedFrames[] = {
    {kFallbackFrame, 1, 0, 0, "fall-back frame"},
    {kPointerScrollFirst, kPointerScrollCount, 0, 0, "scroll arrows"},
    {kPointerRefusedA, 2, 0, 0, "refused click"},
    {kPointerDefault, 1, 0, 0, "default pointer"},
    {kPointerMenu, 1, 0, 0, "menu pointer"},
    {kPointerOrder, 6, 0, 0, "order and identify pointers"},
    {kPointerMoveHouseFirst, kPointerCycleCount, 0, 0, "move to a house"},
    {kPointerMoveFirst, kPointerCycleCount, 0, 0, "move"},
    {kPointerAttackFirst, kPointerCycleCount, 0, 0, "attack"},
    {kPointerHouseOrderFirst, kPointerCycleCount, 0, 0, "order at a house"},
    {kPauseOverlayFirst, kPauseOverlayCount, 0, 0, "pause overlay"},
    {kPointerInvalid, 5, 0, 0, "target and plot pointers"},
    {kPointerPlaceProductFirst, kPointerPlaceProductCount, 0, 0, "placing a product"},
    {kPointerPickupBeaconFirst, kPointerPickupCount, 0, 0, "picking up a beacon"},
    {kPointerPickupFirst, kPointerPickupCount, 0, 0, "picking up"},
    {kPointerPickupBrazierFirst, kPointerPickupCount, 0, 0, "picking up a brazier"},
    {kHelpBoxFirst, 4, kHelpBoxPiece, kHelpBoxPiece, "help-box corners"},
    {kHelpBoxFirst + 4, 2, kHelpBoxPiece, 0, "help-box top and bottom"},
    {kHelpBoxFirst + 6, 2, 0, kHelpBoxPiece, "help-box sides"},
    {kHelpBoxFirst + 8, 2, 0, 0, "help-box tails"},
    {kPopupFrameFirst, 4, kPopupCornerWidth, kPopupCornerHeight, "pop-up corners"},
    {kPopupFrameFirst + 4, 2, kPopupPiece, kPopupCornerHeight, "pop-up top and bottom"},
    {kPopupFrameFirst + 6, 2, kPopupCornerWidth, kPopupPiece, "pop-up sides"},
    {kPopupFrameFirst + 8, 1, kPopupPiece, kPopupCornerHeight, "pop-up divider"},
    {kSliderTrack, 1, kSliderWidth, kSliderHeight, "slider track"},
    {kSliderKnob, 1, 0, kSliderHeight, "slider knob"},
    {kRadarBuiltFirst, 24, 0, 0, "radar: house built"},
    {kLeavePuffFrame, 1, 0, 0, "tenant's puff"},
    {kRadarBuiltFirst + 25, kRadarBuiltCount - 24, 0, 0, "radar: house built, later frames"},
    {kRadarDestroyedFirst, kRadarDestroyedCount, 0, 0, "radar: house destroyed"},
    {kPortraitFrameWorker[0], 14, kPortraitFrameSize, kPortraitFrameSize, "portrait frames"},
    {kPortraitBadge, 1, 0, 0, "portrait badge"},
    {kPortraitWorker[0], 7, kPortraitSize, kPortraitSize, "portraits"},
    {kBarFrame, 1, 14, 38, "bar frame"},
    {kIconFrame, 1, 36, 36, "icon frame"},
    {kLockedPicture, 1, 0, 0, "locked"},
    {kCarriedBadge, 1, 0, 0, "carried badge"},
    {kStateIconFirst, kStateIconCount, kIconSize, kIconSize, "state icons"},
    {kEffectFirst, kEffectCount, 0, 0, "effects"},
    {kUrgentStamp, 1, 0, 0, "urgent stamp"},
    {kCarriedObjectFirst, kProductTypeCount, 0, 0, "carried objects"},
    {kMissionEmblem, 1, 0, 0, "mission emblem"},
    {kIconGoTo, 1, kStatusIconSize, kStatusIconSize, "go-to icon"},
    {kIconAccept, 1, kStatusIconSize, kStatusIconSize, "accept icon"},
    {kIconCancel, 2, kStatusIconSize, kStatusIconSize, "cancel and next icons"},
    {kIconHelpMessages, 2, kStatusIconSize, kStatusIconSize, "help message switch"},
    {kIconHints, 2, kStatusIconSize, kStatusIconSize, "hint switch"},
    {kIconHelpBoxes, 2, kStatusIconSize, kStatusIconSize, "help box switch"},
    {kFootprintTile, 1, 0, 0, "footprint tile"},
    {kPlotEdgeMark, 1, 0, 0, "plot edge mark"},
    {kFaceHappy, 2, 0, 0, "faces"},
    {kDoorSideFirst, 4, 0, 0, "door sides"},
    {kEstateMarker, 1, 0, 0, "estate marker"},
    {kLevelBadgeFirst, 3, 0, 0, "level badges"},
    {kComplaintIcon, 1, 0, 0, "complaint icon"},
    {kMarkerIcons[0], 4, 0, 0, "marker icons"},
    {kRadarIconFirst, kRadarIconCount, 0, 0, "radar icons"},
    {kRoundButtonFace, 4, kRoundButtonSize, kRoundButtonSize, "round button faces"},
    {kSpeedIndicatorFirst, kSpeedIndicatorCount, kSpeedIndicatorWidth, kSpeedIndicatorHeight,
     "speed indicator"},
    {kTaxPicture, 1, 0, 0, "tax picture"},
    {kMissionFrame, 1, 0, 0, "mission frame"},
    {kDigitFirst, 11, kDigitWidth, kDigitHeight, "digits"},
    {kNegativeDigitFirst, 11, kDigitWidth, kDigitHeight, "negative digits"},
    {kGaugeFull, 3, 0, 0, "gauge: full"},
    {kGaugeShort, 3, 0, 0, "gauge: short"},
    {kGaugeLow, 3, 0, 0, "gauge: low"},
    {kGaugeIcon, 1, 0, 0, "gauge icon"},
    {kResourceIconFirst, kResourceIconCount, 0, 0, "material icons"},
    {kPanelFrame, 1, kPanelFrameWidth, kPanelFrameHeight, "panel frame"},
    {ProductIcon(0), kProductTypeCount, kIconSize, kIconSize, "product icons"},
    {TenantIcon(0), kTenantTypeCount, kIconSize, kIconSize, "tenant icons"},
    {CharacterIcon(0), kCharTypeCount, kIconSize, kIconSize, "character icons"},
    {ToolIcon(0), kToolTypeCount, kIconSize, kIconSize, "tool icons"},
    {CadetIcon(0), kCadetTypeCount, kIconSize, kIconSize, "cadet icons"},
    {HouseIcon(0), kHouseTypeCount, 0, 0, "house icons"},
    {kSelectionRing, 1, 0, 0, "selection ring"},
    {kDestinationMarkFirst, kDestinationMarkCount, 0, 0, "destination marks"},
    {PersonFrame(0, 0), kCharTypeCount * kPersonFramesPerType, 0, 0, "people"},
    {PersonShadowFrame(0, 0), kCharTypeCount * kPersonFramesPerType, 0, 0, "people's shadows"},
    {kHitStarsFirst, 12, 0, 0, "hit stars and carried goods"},
};
static_assert(kTenantTypeCount <= 32 && kCharTypeCount <= 32 && kToolTypeCount <= 32);
static_assert(kHouseTypeCount == 49 && kProductTypeCount == 40);
