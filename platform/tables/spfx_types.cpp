// Rows of the map-object table. Sprites: trees, plants, gardens and parks are frames of the map's
// first object bank (56) in row order, street things and leftovers of its second (60); fences,
// signs, products, markers and waste are frames of the object bank (75) at fixed places.
#include <array>
#include <cstddef>

#include "platform/spfx_types.h"
#include "platform/balance.h"

namespace {

// Makes the map-object table in two passes that the compiler can run. MakeDesign lays out short
// Design rows in their final order, and Build turns each into a SpfxType at the same place,
// working out its sprite number on the way. Because both tables share their row numbers, SpfxName
// can read the name from the first while FindSpfxRow searches the second by code. Row order
// therefore carries meaning twice, as the row number and as the frame number in two of the banks,
// and the static_asserts stop the build when a row the game names by number has moved.
struct Design {
  const char* name;
  int32_t code;
  int32_t width;
  int32_t depth;
  // Becomes keptOnBorder. It is 1 for the street lamp, the kerb furniture and the tube markers,
  // and 0 in the other rows.
  int32_t kept;
  int32_t kind;
  // Taken from kHouseMarkerTypes in the house marker rows and 0 elsewhere.
  int32_t houseType;
  int32_t bank;   // banks 56 and 60 number their frames in row order
  // Read by Build for kObjectBank only; the -1 that Map1 and Map2 put here is never used.
  int32_t frame;  // fixed frame of the object bank
};

// Sets no frame, because Build counts the Map1 rows. A new row in the middle of a list therefore
// shifts the frame of every later Map1 row, and the pictures in the bank have to shift with it.
constexpr Design Map1(const char* name, int32_t code, int32_t w = 1, int32_t d = 1) {
  return {name, code, w, d, 0, kSpfxObject, 0, kMapObjectBank1, -1};
}
// As Map1 but for the second bank, which has a count of its own. To set kept, the size has to be
// written out too, as in the 1, 1, 1 of the street lamp.
constexpr Design Map2(const char* name, int32_t code, int32_t w = 1, int32_t d = 1,
                      int32_t kept = 0) {
  return {name, code, w, d, kept, kSpfxObject, 0, kMapObjectBank2, -1};
}
// The kind comes before the size here, so a row larger than one tile must name its kind first: the
// war memorial passes kSpfxLandmark, 2, 2.
constexpr Design Fixed(const char* name, int32_t code, int32_t frame, int32_t kind = kSpfxObject,
                       int32_t w = 1, int32_t d = 1, int32_t kept = 0) {
  return {name, code, w, d, kept, kind, 0, kObjectBank, frame};
}

// Indexed by the piece number, 0 being the post. Names repeat, so a row can be told by its code
// but not by its name.
constexpr const char* kFencePieces[5] = {"fence post", "fence along x", "fence along x",
                                         "fence along y", "fence along y"};

// The counter i gives each row its number, so the order of the blocks below is the order of the
// table. Being evaluated at compile time, a write past kSpfxTableSize stops the build instead of
// spoiling memory. Rows not written stay zeroed.
constexpr std::array<Design, kSpfxTableSize> MakeDesign() {
  std::array<Design, kSpfxTableSize> rows{};
  int i = 0;
  // Takes up row 0, so the trees are rows 1 to 11. Its bank of 0 matches none in Build, which
  // leaves its sprite 0.
  rows[i++] = {"dummy", -1, 0, 0, 0, kSpfxObject, 0, 0, 0};

  const Design trees[] = {
      Map1("oak", kSpfxOak), Map1("birch", kSpfxBirch), Map1("poplar", kSpfxPoplar),
      Map1("willow", kSpfxWillow), Map1("conifer", kSpfxConifer), Map1("cherry", kSpfxCherry),
      Map1("chestnut", kSpfxChestnut), Map1("big oak", kSpfxBigOak, 2, 2),
      Map1("big willow", kSpfxBigWillow, 2, 2), Map1("dead tree", kSpfxDeadTree),
      Map1("sapling", kSpfxSapling)};
  for (const Design& d : trees) rows[i++] = d;

  // Five rows for each fence type, the first type starting at row 12. Posts have a run of frames
  // of their own at 0x100, one per type; the other pieces go by fives from 0x200. Fence 2 has its
  // post at 0x102 and its piece 3 at 0x200 + 10 + 3 = 0x20D. Piece 0 takes no frame in the second
  // run, so 0x20A is not used by that fence.
  for (int32_t fence = 0; fence < kFenceTypeCount; ++fence)
    for (int32_t piece = 0; piece < 5; ++piece)
      rows[i++] = Fixed(kFencePieces[piece], FenceCode(fence) + piece,
                        piece == 0 ? 0x100 + fence : 0x200 + 5 * fence + piece);
  // Front and back alternate, so a team's front has the even frame: team 3 gets 0x306 and 0x307.
  for (int32_t team = 0; team < kTeamCount; ++team) {
    rows[i++] = Fixed("site sign", SignCode(team), 0x300 + 2 * team);
    rows[i++] = Fixed("site sign back", SignCode(team) + 1, 0x301 + 2 * team);
  }

  // Carries on the first bank's count after the 11 trees, so the bush is frame 11 and the boulder
  // frame 20. The fences and signs in between use no frames of that bank.
  const Design plants[] = {
      Map1("bush", kSpfxBush), Map1("round bush", kSpfxRoundBush), Map1("hedge", kSpfxHedge),
      Map1("red flowers", kSpfxRedFlowers), Map1("yellow flowers", kSpfxYellowFlowers),
      Map1("rose bush", kSpfxRoseBush), Map1("tall grass", kSpfxTallGrass),
      Map1("reeds", kSpfxReeds), Map1("rockery", kSpfxRockery), Map1("boulder", kSpfxBoulder)};
  for (const Design& d : plants) rows[i++] = d;

  rows[i++] = Fixed("war memorial", kSpfxLandmarkCode, 0x3E0, kSpfxLandmark, 2, 2);
  // The markers have consecutive codes and no bank, so their sprite stays 0. Only houseType tells
  // what one stands for.
  for (int32_t m = 0; m < kHouseMarkerCount; ++m)
    rows[i++] = {"house marker", kHouseMarkerCodeFirst + m, 1, 1, 0, kSpfxHouseMarker,
                 kHouseMarkerTypes[m], 0, 0};

  // Frames 21 to 41 of the first bank. Width and depth are in tiles along x and y, so the swing, 2
  // by 1, and the slide, 1 by 2, lie in different directions.
  const Design garden[] = {
      Map1("garden bench", kSpfxGardenBench), Map1("bird bath", kSpfxBirdBath),
      Map1("gnome", kSpfxGnome), Map1("sandpit", kSpfxSandpit, 2, 2),
      Map1("swing", kSpfxSwing, 2, 1), Map1("slide", kSpfxSlide, 1, 2),
      Map1("washing line", kSpfxWashingLine, 2, 1), Map1("shed", kSpfxShed, 2, 2),
      Map1("compost bin", kSpfxCompostBin), Map1("greenhouse", kSpfxGreenhouse, 2, 3),
      Map1("barbecue", kSpfxBarbecue), Map1("wheelbarrow", kSpfxWheelbarrow),
      Map1("pond", kSpfxPond, 2, 2), Map1("big pond", kSpfxBigPond, 3, 3),
      Map1("sundial", kSpfxSundial), Map1("picnic table", kSpfxPicnicTable, 2, 1),
      Map1("deck chair", kSpfxDeckChair), Map1("water butt", kSpfxWaterButt),
      Map1("beehive", kSpfxBeehive), Map1("scarecrow", kSpfxScarecrow),
      Map1("vegetable patch", kSpfxVegetablePatch, 2, 2)};
  for (const Design& d : garden) rows[i++] = d;

  // Frame 0 of the second bank, as this is the first Map2 row. It is apart from the street list
  // because its row is named by kStreetLampRow and it is the one here that is kept.
  rows[i++] = Map2("street lamp", kSpfxStreetLamp, 1, 1, 1);
  // Things with a direction have two rows, with width and depth swapped and a frame each: the van
  // is 3 by 1 as frame 5 and 1 by 3 as frame 6.
  const Design street[] = {
      Map2("red car", kSpfxRedCarX, 2, 1), Map2("red car", kSpfxRedCarY, 1, 2),
      Map2("blue car", kSpfxBlueCarX, 2, 1), Map2("blue car", kSpfxBlueCarY, 1, 2),
      Map2("van", kSpfxVanX, 3, 1), Map2("van", kSpfxVanY, 1, 3), Map2("skip", kSpfxSkip, 2, 1),
      Map2("brick pile", kSpfxBrickPile), Map2("timber pile", kSpfxTimberPile),
      Map2("barrels", kSpfxBarrels), Map2("crates", kSpfxCrates),
      Map2("road cones", kSpfxRoadCones), Map2("barrier", kSpfxBarrierX),
      Map2("barrier", kSpfxBarrierY), Map2("cable drum", kSpfxCableDrum),
      Map2("telegraph pole", kSpfxTelegraphPole), Map2("junction box", kSpfxJunctionBox),
      Map2("traffic light", kSpfxTrafficLight), Map2("signpost", kSpfxSignpost),
      Map2("billboard", kSpfxBillboard, 2, 1), Map2("scaffold", kSpfxScaffold)};
  for (const Design& d : street) rows[i++] = d;
  // Has to stay one unbroken run, bus stop first and hydrant last, since the game knows it by its
  // first and last row.
  const Design kerb[] = {
      Map2("bus stop", kSpfxBusStop, 1, 1, 1), Map2("post box", kSpfxPostBox, 1, 1, 1),
      Map2("phone box", kSpfxPhoneBox, 1, 1, 1), Map2("litter bin", kSpfxLitterBin, 1, 1, 1),
      Map2("street bench", kSpfxStreetBench, 1, 1, 1), Map2("bollard", kSpfxBollard, 1, 1, 1),
      Map2("hydrant", kSpfxHydrant, 1, 1, 1)};
  for (const Design& d : kerb) rows[i++] = d;

  // Both ends are included, and the product numbers between them must have no gaps. The frames
  // start at 0x380 and the delivery marker is at 0x3C0, so a product number of 0x40 or more would
  // run into it.
  for (int32_t p = kProductPineTree1; p <= kProductDogKennel; ++p)
    rows[i++] = Fixed("product", ProductCode(p), 0x380 + p);
  rows[i++] = Fixed("delivery marker", kDeliveryMarkerCode, 0x3C0);
  for (int32_t w = 0; w < 4; ++w) rows[i++] = Fixed("waste", kWasteCode + w, 0x3C8 + w);

  // Goes on in the first bank at frame 42, although the street rows stand between it and the
  // garden.
  const Design parks[] = {
      Map1("fountain", kSpfxFountain, 3, 3), Map1("statue", kSpfxStatue, 2, 2),
      Map1("bandstand", kSpfxBandstand, 4, 4), Map1("roundabout", kSpfxRoundabout, 2, 2),
      Map1("see-saw", kSpfxSeeSaw, 2, 1), Map1("climbing frame", kSpfxClimbingFrame, 2, 2),
      Map1("duck pond", kSpfxDuckPond, 4, 3), Map1("planter", kSpfxPlanter),
      Map1("park bench", kSpfxParkBench), Map1("drinking fountain", kSpfxDrinkingFountain),
      Map1("football goal", kSpfxFootballGoal, 1, 3), Map1("pergola", kSpfxPergola, 2, 2),
      Map1("topiary", kSpfxTopiary), Map1("holly bush", kSpfxHollyBush),
      Map1("lilac", kSpfxLilac), Map1("maple", kSpfxMapleTree), Map1("ash", kSpfxAshTree),
      Map1("yew", kSpfxYewTree), Map1("fir", kSpfxFirTree), Map1("palm", kSpfxPalmTree),
      Map1("autumn oak", kSpfxAutumnOak), Map1("autumn birch", kSpfxAutumnBirch),
      Map1("tree clump", kSpfxTreeClump, 2, 2), Map1("copse", kSpfxCopse, 3, 3),
      Map1("stump", kSpfxStump), Map1("log", kSpfxLog, 2, 1), Map1("mushrooms", kSpfxMushrooms),
      Map1("nettles", kSpfxNettles), Map1("blue flowers", kSpfxBlueFlowers),
      Map1("white flowers", kSpfxWhiteFlowers), Map1("purple flowers", kSpfxPurpleFlowers),
      Map1("tulips", kSpfxTulips), Map1("sunflowers", kSpfxSunflowers),
      Map1("cabbages", kSpfxCabbages), Map1("pumpkins", kSpfxPumpkins)};
  for (const Design& d : parks) rows[i++] = d;
  // Goes on in the second bank at frame 29, after the lamp, 21 street rows and 7 kerb rows.
  const Design leftovers[] = {
      Map2("rubble", kSpfxRubble), Map2("big rubble", kSpfxBigRubble, 2, 2),
      Map2("burnt car", kSpfxBurntCar, 2, 1), Map2("tyres", kSpfxTyres),
      Map2("mattress", kSpfxMattress), Map2("trolley", kSpfxTrolley),
      Map2("old telly", kSpfxOldTelly), Map2("fridge", kSpfxFridge), Map2("sofa", kSpfxSofa),
      Map2("bin bags", kSpfxBinBags), Map2("pram", kSpfxDumpedPram),
      Map2("pallets", kSpfxPallets), Map2("oil drum", kSpfxOilDrum),
      Map2("cement mixer", kSpfxCementMixer), Map2("portaloo", kSpfxPortaloo),
      Map2("sand bags", kSpfxSandBags), Map2("digger", kSpfxDigger, 3, 2),
      Map2("ladder", kSpfxLadder), Map2("toolbox", kSpfxToolbox),
      Map2("workman's hut", kSpfxWorkmansHut, 2, 2), Map2("spoil heap", kSpfxSpoilHeap, 2, 2),
      Map2("trench", kSpfxTrench, 3, 1), Map2("drain pipes", kSpfxDrainPipes, 2, 1),
      Map2("paint pots", kSpfxPaintPots), Map2("warning lamp", kSpfxWarningLamp),
      Map2("generator", kSpfxGenerator), Map2("tar boiler", kSpfxTarBoiler),
      Map2("roller", kSpfxRoller), Map2("steam roller", kSpfxSteamRoller, 3, 2),
      Map2("bulldozer", kSpfxBulldozer, 3, 2), Map2("crane", kSpfxCrane, 6, 6),
      Map2("portakabin", kSpfxPortakabin, 3, 2)};
  for (const Design& d : leftovers) rows[i++] = d;

  rows[i++] = Fixed("tube foundation", kTubeFoundationCode, 0x3D0, kSpfxTubeMarker, 1, 1, 1);
  rows[i++] = Fixed("tube works", kTubeFoundationCode + 1, 0x3D1, kSpfxTubeMarker, 1, 1, 1);
  // Has a code of its own, not one counted on from the foundation, but must still be the third
  // tube row.
  rows[i++] = Fixed("tube site", kTubeSiteCode, 0x3D2, kSpfxTubeMarker, 1, 1, 1);
  // Code 0 ends the search in FindSpfxRow, so this row has to come last and no row before it may
  // have that code.
  rows[i++] = {"end", 0, 0, 0, 0, kSpfxObject, 0, 0, 0};
  return rows;
}

constexpr std::array<Design, kSpfxTableSize> kDesign = MakeDesign();

// The table is walked once from the top, which is what makes row order into frame order for the
// first two banks.
constexpr std::array<SpfxType, kSpfxTableSize> Build() {
  std::array<SpfxType, kSpfxTableSize> out{};
  // One count for each map-object bank, moved on only by rows of that bank; fixed rows and markers
  // leave both alone.
  int32_t nextFrame1 = 0, nextFrame2 = 0;
  for (int32_t r = 0; r < kSpfxTableSize; ++r) {
    const Design& d = kDesign[r];
    SpfxType& t = out[r];
    t.code = d.code;
    t.width = d.width;
    t.depth = d.depth;
    t.keptOnBorder = d.kept;
    t.kind = d.kind;
    t.houseType = d.houseType;
    // A sprite number is the bank times 8192 plus the frame, so a frame must stay below 8192 or it
    // would reach into the next bank. With bank 56 the oak is 0x70000 and the garden bench, frame
    // 21, is 0x70015.
    if (d.bank == kMapObjectBank1) t.sprite = (d.bank << 13) + nextFrame1++;
    if (d.bank == kMapObjectBank2) t.sprite = (d.bank << 13) + nextFrame2++;
    if (d.bank == kObjectBank) t.sprite = (d.bank << 13) + d.frame;
    // All three sprite fields hold the same number in every row.
    t.sprite2 = t.sprite;
    t.mapSprite = t.sprite;
  }
  return out;
}

// The rows the game names by number.
static_assert(kDesign[kSpfxLandmarkRow].code == kSpfxLandmarkCode);
static_assert(kDesign[kHouseMarkerRowFirst].code == kHouseMarkerCodeFirst);
// With codes one apart from kHouseMarkerCodeFirst, this pins the end of the run as well as its
// start.
static_assert(kDesign[kHouseMarkerRowFirst + kHouseMarkerCount - 1].code == 0x39E0);
// Fails if a marker is added without the count, or if a row slips in before the garden.
static_assert(kDesign[kHouseMarkerRowFirst + kHouseMarkerCount].code == kSpfxGardenBench);
static_assert(kDesign[kStreetLampRow].code == kSpfxStreetLamp);
static_assert(kDesign[kKerbFurnitureRowFirst].code == kSpfxBusStop);
// Together with the bus stop check this holds the kerb run at its seven rows.
static_assert(kDesign[kKerbFurnitureRowLast].code == kSpfxHydrant);
static_assert(kDesign[kTubeMarkerRowFirst].code == kTubeFoundationCode);
static_assert(kDesign[kTubeMarkerRowFirst + 2].code == kTubeSiteCode);
// Ties kSpfxRows to the end row: it counts the rows before the end mark, so it is also the end
// mark's own row number.
static_assert(kDesign[kSpfxRows].code == 0 && kDesign[kSpfxRows - 1].code == kTubeSiteCode);

}  // namespace

// Worked out at compile time, so it is ready before any start-up code runs.
const std::array<SpfxType, kSpfxTableSize> SpfxTypes = Build();

// A row outside the table gives an empty text, so a caller may pass a number it has not checked.
// The text is a literal and must not be freed.
const char* SpfxName(int32_t row) {
  return row >= 0 && row < kSpfxTableSize ? kDesign[static_cast<size_t>(row)].name : "";
}

// A plain search from the top, where the first row with the code wins. The test for 0 comes first,
// which ends the loop at the end row when nothing matches, so no bound is needed.
int32_t FindSpfxRow(int32_t code) {
  int32_t i = 0;
  while (SpfxTypes[static_cast<size_t>(i)].code != 0 && SpfxTypes[static_cast<size_t>(i)].code != code) ++i;
  // An unknown code, or 0 itself, gives the end row and not -1, so a caller has to test for that
  // row. A code of -1 finds the dummy, row 0.
  return i;
}
