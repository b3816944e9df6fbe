// The composite sprites: pictures made of several bank frames, in the order of the frame map.
// Entry 0 is empty; then the house pictures (with their shadow, then alone), the placed products
// in their two views, the fences, the site signs, the markers, the scenery of the shadowed object
// banks, the people in three poses with their shadows, and the effects.
#include <algorithm>
#include <array>

#include "platform/balance.h"

#include "platform/sprites.h"
#include "platform/sprites_internal.h"

namespace {

constexpr int32_t kMaxParts = 6;  // parts of the longest list, with its end part
struct PartList {
  CompositePart parts[kMaxParts];
};

constexpr CompositePart kEnd = {-1, 0, 0, 0};

constexpr PartList List(CompositePart a) { return {{a, kEnd}}; }
constexpr PartList List(CompositePart a, CompositePart b) { return {{a, b, kEnd}}; }
constexpr PartList List(CompositePart a, CompositePart b, CompositePart c, CompositePart d,
                        CompositePart e) {
  return {{a, b, c, d, e, kEnd}};
}
constexpr CompositePart Part(int32_t id, int32_t dx = 0, int32_t dy = 0, int32_t step = 0) {
  return {id, dx, dy, step};
}
constexpr int32_t Mirrored(int32_t id) { return static_cast<int32_t>(static_cast<uint32_t>(id) | kPrintMirror); }
// An object frame with its shadow in the next slot.
constexpr PartList Shadowed(int32_t slot, int32_t frame) {
  return List(Part(SpriteId(slot + 1, frame)), Part(SpriteId(slot, frame)));
}

constexpr std::array<PartList, kCompositeCount> MakeLists() {
  std::array<PartList, kCompositeCount> lists{};
  lists[0] = {{kEnd}};
  for (int32_t t = 0; t < kHouseTypesPictured; ++t) {
    lists[1 + 2 * t] = List(Part(HouseShadowFrame(t)), Part(HouseFrame(t)));
    lists[2 + 2 * t] = List(Part(HouseFrame(t)));
  }
  for (int32_t p = 0; p < kProductTypeCount; ++p) {
    int32_t frame = PlacedProductFrame(p);
    lists[kProductCompositeFirst + 2 * p] = Shadowed(kSlotObjects, frame);
    // The second view is the object turned about; its shadow keeps to the lit side.
    lists[kProductCompositeFirst + 2 * p + 1] =
        List(Part(SpriteId(kSlotObjectShadows, frame)), Part(Mirrored(SpriteId(kSlotObjects, frame))));
  }
  for (int32_t f = 0; f < kFenceTypeCount; ++f) {
    // Two pieces of fence along x between three posts; a piece ends at its anchor.
    int32_t post = SpriteId(kSlotObjects, 0x100 + f);
    int32_t piece = SpriteId(kSlotObjects, FencePieceFrame(f, 1));
    lists[kFenceCompositeFirst + f] = List(Part(post, -16, -8), Part(piece), Part(post, 0, 0, 1),
                                           Part(piece, 16, 8), Part(post, 16, 8, 1));
  }
  for (int32_t team = 0; team < kTeamCount; ++team)
    for (int32_t back = 0; back < 2; ++back)
      lists[kSignCompositeFirst + 2 * team + back] =
          Shadowed(kSlotObjects, SiteSignFrame(team) + back);
  const int32_t markers[9] = {kDeliveryMarkerFrame,     kWasteFrameFirst,         kWasteFrameFirst + 1,
                              kWasteFrameFirst + 2,     kWasteFrameFirst + 3,     kLandmarkFrame,
                              kTubeMarkerFrameFirst,    kTubeMarkerFrameFirst + 1, kTubeMarkerFrameFirst + 2};
  for (int32_t m = 0; m < 9; ++m) lists[kMarkerCompositeFirst + m] = Shadowed(kSlotObjects, markers[m]);
  int32_t n = kSceneryCompositeFirst;
  for (int32_t f = 0; f < kSceneryPerBank; ++f) lists[n++] = Shadowed(kSlotObj02, f);
  for (int32_t f = 0; f < kSceneryPerBank; ++f) lists[n++] = Shadowed(kSlotObj04, f);
  for (int32_t f = 0; f < kSceneryObj09; ++f) lists[n++] = Shadowed(kSlotObj09, f);
  const int32_t poses[kPersonCompositePoses] = {kPoseStand, kPoseWalk, kPoseFallen};
  for (int32_t type = 0; type < kCharTypeCount; ++type)
    for (int32_t pose = 0; pose < kPersonCompositePoses; ++pose)
      lists[kPersonCompositeFirst + kPersonCompositePoses * type + pose] =
          List(Part(PersonShadowFrame(type, poses[pose]), 0, 0, -1),
               Part(PersonFrame(type, poses[pose]), 0, 0, 1));
  for (int32_t e = 0; e < kEffectCount; ++e) {
    // Effects 6 to 9 are fires, which carry a puff of smoke above them.
    bool fire = e >= 6 && e < 10;
    lists[kEffectCompositeFirst + e] =
        fire ? List(Part(kEffectFirst + e), Part(kEffectFirst + 10 + (e - 6), 0, -18, 2))
             : List(Part(kEffectFirst + e));
  }
  // The rising pictures take their parts from the house types' footprints at start-up.
  for (int32_t n = kRisingCompositeFirst; n < kCompositeCount; ++n) lists[n] = {{kEnd}};
  return lists;
}

constexpr std::array<PartList, kCompositeCount> kLists = MakeLists();

constexpr CompositeBox kComputed = {-1, -1, -1, -1};
CompositeBox boxes[kCompositeCount];

// Per pictured house type: the building, then the scaffolding of its footprint's size with its
// shadow. The rising object stands w blocks along x before the front corner (w the footprint's
// width) and one unit behind it, so both are moved by that much to stand on the footprint, and
// drawn at the front corner's depth.
CompositePart risingParts[kHouseTypesPictured][2][3];

void SetRisingParts() {
  for (int32_t t = 0; t < kHouseTypesPictured; ++t) {
    const HouseType& type = HOUSES[static_cast<size_t>(t)];
    const int32_t dx = 16 * type.width, dy = 8 * type.width + 1;
    const int32_t size = std::clamp(std::max(type.width, type.depth), 1, kSiteSizes);
    risingParts[t][0][0] = Part(HouseFrame(t), dx, dy, 2 * type.width);
    risingParts[t][0][1] = kEnd;
    risingParts[t][1][0] = Part(SpriteId(kSlotScaffolding + 1, size - 1), dx, dy, 2 * type.width);
    risingParts[t][1][1] = Part(SpriteId(kSlotScaffolding, size - 1), dx, dy);
    risingParts[t][1][2] = kEnd;
  }
}

}  // namespace

// Entry 0 has no box; every other box is computed from its parts at start-up.
CompositeSprite CompositeSprites[kCompositeCount + 1];
int32_t CompositeCount = 0;

void ResetCompositeBoxes() {
  for (int32_t n = 0; n < kCompositeCount; ++n) {
    boxes[n] = kComputed;
    CompositeSprites[n] = {kLists[static_cast<size_t>(n)].parts, n == 0 ? nullptr : &boxes[n]};
  }
  SetRisingParts();
  for (int32_t t = 0; t < kHouseTypesPictured; ++t)
    for (int32_t k = 0; k < 2; ++k)
      CompositeSprites[kRisingCompositeFirst + 2 * t + k].parts = risingParts[t][k];
  CompositeSprites[kCompositeCount] = {nullptr, nullptr};
}

namespace {
[[maybe_unused]] const bool tableReady = (ResetCompositeBoxes(), true);
}  // namespace
