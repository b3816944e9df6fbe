// The map-object table: every special object a map file can place (trees, fences, signs, street
// furniture, markers), by its code in the map file. The game and the data-set builder both read
// it: the builder draws each row's sprite and writes the codes into the maps.
//
// The overlay layer holds row x 5 + variant for an object, so rows are what the game stores;
// codes are what the map files store. The first row that carries a code is the one that counts.
#pragma once

#include <array>
#include <cstdint>

struct SpfxType {
  int32_t code = 0;  // the number used in map files; -1 for the dummy row 0
  int32_t width = 0;  // in tiles
  int32_t depth = 0;
  int32_t keptOnBorder = 0;  // survives the paving of an estate's border ring
  int32_t sprite = 0;
  int32_t sprite2 = 0;  // the alternative view's frame; equal to sprite where there is none
  int32_t kind = 0;
  int32_t houseType = 0;  // house markers
  int32_t mapSprite = 0;  // shown in the map
};

enum SpfxKind : int32_t {
  kSpfxObject = 0,
  kSpfxLandmark = 1,     // an object, as kind 0
  kSpfxTubeMarker = 2,   // skipped by the map loader
  kSpfxHouseMarker = 3,  // a preloaded house or a headquarters start
};

// Rows in front of the end row (whose code is 0).
constexpr int32_t kSpfxRows = 347;
constexpr int32_t kSpfxTableSize = kSpfxRows + 1;
extern const std::array<SpfxType, kSpfxTableSize> SpfxTypes;
// A short name of each row's object, for the builder's drawings and diagnostics.
const char* SpfxName(int32_t row);

// Code ranges and special rows.
constexpr int32_t kSpfxObjectCodeFirst = 0x3A75;
constexpr int32_t kSpfxObjectCodeLast = 0x3C4C;
constexpr int32_t kSpfxLandmarkRow = 147;
constexpr int32_t kSpfxLandmarkCode = 0x39E1;
constexpr int32_t kHouseMarkerRowFirst = 148;
constexpr int32_t kHouseMarkerCount = 48;
constexpr int32_t kHouseMarkerCodeFirst = 0x39B1;
constexpr int32_t kTubeMarkerRowFirst = 344;
constexpr int32_t kTubeFoundationCode = 0x3A44;  // becomes the site when its cell is paved
constexpr int32_t kTubeSiteCode = 0x3A46;
// The rows whose objects survive the paving of an estate's border ring.
constexpr int32_t kStreetLampRow = 217;
constexpr int32_t kKerbFurnitureRowFirst = 239;
constexpr int32_t kKerbFurnitureRowLast = 245;

// House types of the marker codes kHouseMarkerCodeFirst + i, in order.
constexpr int32_t kHouseMarkerTypes[kHouseMarkerCount] = {
    44, 45, 46, 47, 6,  7,  8,  3,  4,  5,  9,  10, 11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25,
    26, 27, 28, 29, 18, 19, 20, 30, 31, 32, 0,  1,  2,  41, 39, 42, 40, 38, 43, 35, 36, 34, 37, 33};
// The marker code of a house type (every type but the last has one), 0 for none.
constexpr int32_t HouseMarkerCode(int32_t type) {
  for (int32_t i = 0; i < kHouseMarkerCount; ++i)
    if (kHouseMarkerTypes[i] == type) return kHouseMarkerCodeFirst + i;
  return 0;
}

// Codes of the objects the maps are dressed with (fences, signs, products, the delivery marker and
// waste carry the codes of platform/balance.h).
enum SpfxObjectCode : int32_t {
  // Trees, bank 56.
  kSpfxOak = kSpfxObjectCodeFirst, kSpfxBirch, kSpfxPoplar, kSpfxWillow, kSpfxConifer,
  kSpfxCherry, kSpfxChestnut, kSpfxBigOak, kSpfxBigWillow, kSpfxDeadTree, kSpfxSapling,
  // Plants, bank 56.
  kSpfxBush = 0x3AF3, kSpfxRoundBush, kSpfxHedge, kSpfxRedFlowers, kSpfxYellowFlowers,
  kSpfxRoseBush, kSpfxTallGrass, kSpfxReeds, kSpfxRockery, kSpfxBoulder,
  // Garden things, bank 56.
  kSpfxGardenBench = 0x3B50, kSpfxBirdBath, kSpfxGnome, kSpfxSandpit, kSpfxSwing, kSpfxSlide,
  kSpfxWashingLine, kSpfxShed, kSpfxCompostBin, kSpfxGreenhouse, kSpfxBarbecue,
  kSpfxWheelbarrow, kSpfxPond, kSpfxBigPond, kSpfxSundial, kSpfxPicnicTable, kSpfxDeckChair,
  kSpfxWaterButt, kSpfxBeehive, kSpfxScarecrow, kSpfxVegetablePatch,
  // Street things, bank 60.
  kSpfxStreetLamp = 0x3B70,
  kSpfxRedCarX, kSpfxRedCarY, kSpfxBlueCarX, kSpfxBlueCarY, kSpfxVanX, kSpfxVanY, kSpfxSkip,
  kSpfxBrickPile, kSpfxTimberPile, kSpfxBarrels, kSpfxCrates, kSpfxRoadCones, kSpfxBarrierX,
  kSpfxBarrierY, kSpfxCableDrum, kSpfxTelegraphPole, kSpfxJunctionBox, kSpfxTrafficLight,
  kSpfxSignpost, kSpfxBillboard, kSpfxScaffold,
  // Kerbside furniture kept on paved borders, bank 60.
  kSpfxBusStop = 0x3B90, kSpfxPostBox, kSpfxPhoneBox, kSpfxLitterBin, kSpfxStreetBench,
  kSpfxBollard, kSpfxHydrant,
  // Parks and leftovers, banks 56 and 60.
  kSpfxFountain = 0x3BA0, kSpfxStatue, kSpfxBandstand, kSpfxRoundabout, kSpfxSeeSaw,
  kSpfxClimbingFrame, kSpfxDuckPond, kSpfxPlanter, kSpfxParkBench, kSpfxDrinkingFountain,
  kSpfxFootballGoal, kSpfxPergola, kSpfxTopiary, kSpfxHollyBush, kSpfxLilac, kSpfxMapleTree,
  kSpfxAshTree, kSpfxYewTree, kSpfxFirTree, kSpfxPalmTree, kSpfxAutumnOak, kSpfxAutumnBirch,
  kSpfxTreeClump, kSpfxCopse, kSpfxStump, kSpfxLog, kSpfxMushrooms, kSpfxNettles,
  kSpfxBlueFlowers, kSpfxWhiteFlowers, kSpfxPurpleFlowers, kSpfxTulips, kSpfxSunflowers,
  kSpfxCabbages, kSpfxPumpkins,
  kSpfxRubble = 0x3BE0, kSpfxBigRubble, kSpfxBurntCar, kSpfxTyres, kSpfxMattress, kSpfxTrolley,
  kSpfxOldTelly, kSpfxFridge, kSpfxSofa, kSpfxBinBags, kSpfxDumpedPram, kSpfxPallets,
  kSpfxOilDrum, kSpfxCementMixer, kSpfxPortaloo, kSpfxSandBags, kSpfxDigger, kSpfxLadder,
  kSpfxToolbox, kSpfxWorkmansHut, kSpfxSpoilHeap, kSpfxTrench, kSpfxDrainPipes, kSpfxPaintPots,
  kSpfxWarningLamp, kSpfxGenerator, kSpfxTarBoiler, kSpfxRoller, kSpfxSteamRoller,
  kSpfxBulldozer, kSpfxCrane, kSpfxPortakabin,
};
static_assert(kSpfxSapling == 0x3A7F && kSpfxBoulder == 0x3AFC && kSpfxCrane <= 0x3C00);

// The sprite banks of map objects: the map's own two banks and the object bank.
constexpr int32_t kMapObjectBank1 = 56;
constexpr int32_t kMapObjectBank2 = 60;
constexpr int32_t kObjectBank = 75;

// The first row whose code is `code`, or the end row.
int32_t FindSpfxRow(int32_t code);
