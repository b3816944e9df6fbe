// The frame map of the people, tool and effect banks: which frame of which bank shows what. The
// script image names its frames through it, the object programs that set frames themselves
// (spirit, rope, current-person marker) read their sprites here, and the art generator draws
// every frame it names. Slots and sprite ids are those of the sprite frame map.
//
// - People ("MEN2.SPR", slot 79): per character type a block of poses; every pose is a front view
//   (even frame) with its back view in the next frame, which the interpreter shows for records
//   facing away. Team colours come from the bank's colour tables.
// - Their shadows ("MENSHAD.SHD", slot 81): frame n is the shadow of people frame n.
// - Tools ("MEN.SPR", slot 78): the worker, gangster and fixer holding each of the twelve tools,
//   in the tool poses, again as front and back views.
// - Effects ("MISC.SPR", slot 77): runs of frames from frame 256 on (the interface frames of the
//   bank lie below), one run per effect; most are seen from no side and carry the no-back-view
//   flag.
#pragma once

#include <array>
#include <cstdint>

#include "platform/frame_map.h"

namespace anim {

constexpr uint32_t kSlotEffects = kSlotMisc;        // MISC.SPR
constexpr uint32_t kSlotTools = kSlotMen;           // MEN.SPR
constexpr uint32_t kSlotPeople = kSlotMen2;         // MEN2.SPR
constexpr uint32_t kSlotShadows = kSlotMenShadows;  // MENSHAD.SHD

constexpr uint32_t SpriteId(uint32_t slot, uint32_t frame) {
  return slot * static_cast<uint32_t>(kFramesPerSlot) + frame;
}

constexpr int kCharTypes = kCharTypeCount;

// Poses of every character type. Animals and objects draw the pose in their own way (a dog's
// stride, a brazier's flames); the names say what a person does in them.
enum Pose : uint32_t {
  kStand,      // upright, arms down
  kStandAlt,   // weight shifted, head turned
  kWalkA,      // left foot forward
  kWalkB,      // legs passing
  kWalkC,      // right foot forward
  kRunA,       // running stride
  kRunB,       // the other stride
  kRaise,      // arm raised to strike
  kStrike,     // the blow lands, arm forward
  kRecoil,     // thrown back, arms out
  kCrouch,     // bent down: picking up, working low
  kFallen,     // lying on the ground
  kRising,     // half up, on one knee
  kArmsUp,     // both arms up: hands up, cheering, waving
  kSpecialA,   // the type's own act (dance, show, spin, flame), first frame
  kSpecialB,   // its second frame
  kPoses,
};

constexpr uint32_t PersonFrame(int type, Pose pose) {
  return static_cast<uint32_t>(type) * kPoses * 2 + static_cast<uint32_t>(pose) * 2;
}
constexpr uint32_t PersonSprite(int type, Pose pose) {
  return SpriteId(kSlotPeople, PersonFrame(type, pose));
}
constexpr uint32_t kPeopleFrames = kCharTypes * kPoses * 2;

// Tools and the figure that holds them: workers 0 to 5, gangsters 6 to 9, fixers 10 and 11.
constexpr int kTools = 12;
enum ToolPose : uint32_t {
  kToolHold,     // standing with the tool
  kToolWorkA,    // working, first frame
  kToolWorkB,    // working, second frame
  kToolWindUp,   // drawing back to strike or aiming
  kToolBlow,     // the blow or the shot
  kToolAfter,    // following through
  kToolPoses,
};
constexpr int ToolHolderType(int tool) { return tool <= 5 ? 0 : tool <= 9 ? 2 : 1; }
constexpr uint32_t ToolFrame(int tool, ToolPose pose) {
  return static_cast<uint32_t>(tool) * kToolPoses * 2 + static_cast<uint32_t>(pose) * 2;
}
constexpr uint32_t ToolSprite(int tool, ToolPose pose) {
  return SpriteId(kSlotTools, ToolFrame(tool, pose));
}
constexpr uint32_t kToolFrames = kTools * kToolPoses * 2;

// Effects, in bank order.
enum Effect : uint32_t {
  kFxExplosion,     // blast cloud, growing and fading
  kFxFireball,      // a burning lump, turning
  kFxSplash,        // a splash on landing
  kFxFlame,         // a house fire
  kFxSmoke,         // smoke of a doused fire
  kFxWaterSpout,    // water rising out of a flooded house
  kFxGunk,          // a blob of gunk in flight
  kFxGunkPuddle,    // gunk on the ground
  kFxSpirit,        // the spirit over a body: four rows of eight
  kFxSpiritRising,  // the spirit leaving
  kFxCage,          // a cage around a prisoner: shut, door swinging
  kFxHeli,          // the police helicopter (front and back views)
  kFxBomber,        // the bombing helicopter (front and back views)
  kFxBomb,          // a falling bomb
  kFxBombFlash,     // a bomb leaving the hatch
  kFxRope,          // the winch rope, eight lengths
  kFxMuzzle,        // a muzzle flash or spray mist
  kFxStars,         // the stars of a blow
  kFxBullet,        // a bullet or rivet in flight
  kFxTumble,        // an object tumbling through the air
  kFxSparks,        // sparks rising
  kFxPuff,          // a small puff rising
  kFxBits,          // bits falling
  kFxMist,          // a drifting cloud
  kFxBang,          // a raised exclamation burst
  kFxDust,          // a dust cloud
  kFxDebris,        // broken pieces
  kFxMoney,         // coins rising
  kFxReward,        // a sparkle of reward
  kFxQuake,         // cracks and a shaking cloud
  kFxDamage,        // damage of a house: light, heavy, ruinous
  kFxFenceStrike,   // splinters of a fence panel
  kFxParty,         // notes and streamers
  kFxTrapdoor,      // a trapdoor opening
  kFxExtortion,     // a threatening fist
  kFxSafe,          // a safe slamming shut
  kFxWastePick,     // a bag of waste taken up
  kFxWhirl,         // the dust of a whirl
  kFxChips,         // chips of a wall hit by a brute
  kFxCursor,        // the map cursor
  kFxHighlight,     // the ring under a selected person
  kFxCurrent,       // the arrow over the current person
  kFxDestination,   // the marker of a destination
  kFxGoto,          // the marker of a place a message points at
  kFxHouseAnim,     // the eight house animations, four frames each
  kFxStatus,        // the status icons shown over a house
  kEffects,
};

// Status icons over a house, in the order of kFxStatus.
enum StatusIcon : uint32_t {
  kIconWorkshop,    // owner flag A
  kIconSign,        // an object beside the front corner
  kIconToLet,       // empty house
  kIconRoach,       // infested
  kIconForSale,     // a council house for sale
  kIconLeak,        // bodged plumbing
  kIconGhost,       // haunted
  kIconComplaint,   // open complaint
  kIconKidnap,      // tenant kidnapped
  kIconCordon,      // on hold
  kIconScaffold,    // being upgraded
  kIconParcel,      // deliveries awaited
  kIconPlacard,     // picketed
  kIconRent,        // let, producing rent
  kIconProduce,     // let, producing something else
  kIconBars,        // people held inside
  kIconHoods,       // hoods held inside
  kIconCrime1,      // crime, three levels and a raid
  kIconCrime2,
  kIconCrime3,
  kIconRaid,
  kStatusIcons,
};

struct EffectRun {
  Effect id;
  const char* name;
  uint32_t frames;
  bool backView;  // every frame followed by its back view
};

constexpr std::array<EffectRun, kEffects> kEffectRuns = {{
    {kFxExplosion, "explosion", 6, false},
    {kFxFireball, "fireball", 4, false},
    {kFxSplash, "splash", 4, false},
    {kFxFlame, "flame", 4, false},
    {kFxSmoke, "smoke", 2, false},
    {kFxWaterSpout, "water spout", 4, false},
    {kFxGunk, "gunk", 2, false},
    {kFxGunkPuddle, "gunk puddle", 2, false},
    {kFxSpirit, "spirit", 32, false},
    {kFxSpiritRising, "spirit rising", 1, false},
    {kFxCage, "cage", 2, false},
    {kFxHeli, "helicopter", 2, true},
    {kFxBomber, "bomber", 2, true},
    {kFxBomb, "bomb", 2, false},
    {kFxBombFlash, "bomb flash", 2, false},
    {kFxRope, "rope", 8, false},
    {kFxMuzzle, "muzzle flash", 2, false},
    {kFxStars, "stars", 3, false},
    {kFxBullet, "bullet", 2, false},
    {kFxTumble, "tumble", 4, false},
    {kFxSparks, "sparks", 3, false},
    {kFxPuff, "puff", 3, false},
    {kFxBits, "bits", 2, false},
    {kFxMist, "mist", 2, false},
    {kFxBang, "bang", 2, false},
    {kFxDust, "dust", 4, false},
    {kFxDebris, "debris", 4, false},
    {kFxMoney, "money", 3, false},
    {kFxReward, "reward", 2, false},
    {kFxQuake, "quake", 3, false},
    {kFxDamage, "damage", 3, false},
    {kFxFenceStrike, "fence strike", 3, false},
    {kFxParty, "party", 3, false},
    {kFxTrapdoor, "trapdoor", 3, false},
    {kFxExtortion, "extortion", 2, false},
    {kFxSafe, "safe", 2, false},
    {kFxWastePick, "waste pick", 2, false},
    {kFxWhirl, "whirl", 3, false},
    {kFxChips, "chips", 3, false},
    {kFxCursor, "cursor", 2, false},
    {kFxHighlight, "highlight", 2, false},
    {kFxCurrent, "current marker", 1, false},
    {kFxDestination, "destination", 4, false},
    {kFxGoto, "go-to marker", 2, false},
    {kFxHouseAnim, "house animation", 32, false},
    {kFxStatus, "status icon", kStatusIcons, false},
}};

constexpr bool EffectRunsInOrder() {
  for (uint32_t i = 0; i < kEffects; ++i)
    if (kEffectRuns[i].id != i) return false;
  return true;
}
static_assert(EffectRunsInOrder());

// The first frame of an effect's run in the bank.
constexpr uint32_t kEffectFirstFrame = 256;
constexpr uint32_t EffectBase(Effect fx) {
  uint32_t base = kEffectFirstFrame;
  for (uint32_t i = 0; i < fx; ++i) base += kEffectRuns[i].frames * (kEffectRuns[i].backView ? 2 : 1);
  return base;
}
constexpr uint32_t kEffectFrames = EffectBase(kEffects) - kEffectFirstFrame;
constexpr uint32_t kEffectEndFrame = EffectBase(kEffects);

// Frame i of an effect, with the no-back-view flag where the effect has no back views.
constexpr uint32_t EffectSprite(Effect fx, uint32_t i = 0) {
  const EffectRun& run = kEffectRuns[fx];
  uint32_t frame = EffectBase(fx) + (run.backView ? 2 * i : i);
  return SpriteId(kSlotEffects, frame) | (run.backView ? 0 : kPrintNoBackView);
}

// Frames that object programs set themselves.
constexpr int kSpiritRows = 4;
constexpr int kSpiritColumns = 8;
constexpr uint32_t SpiritSprite(int row, int column) {
  return EffectSprite(kFxSpirit, static_cast<uint32_t>(row * kSpiritColumns + column));
}
constexpr uint32_t kSpiritRisingSprite = EffectSprite(kFxSpiritRising);
constexpr uint32_t kRopeSprite = EffectSprite(kFxRope);  // + the length 0 to 7
constexpr uint32_t kCurrentMarkerSprite = EffectSprite(kFxCurrent);

// The animation of each of the eight animated house types, in the order of their rows.
constexpr int kAnimatedHouseTypes[] = {0, 1, 2, 33, 38, 42, 44, 46};
constexpr int kHouseAnimFrames = 4;
constexpr uint32_t HouseAnimSprite(int n, uint32_t i) {
  return EffectSprite(kFxHouseAnim, static_cast<uint32_t>(n) * kHouseAnimFrames + i);
}
constexpr uint32_t StatusSprite(StatusIcon icon) { return EffectSprite(kFxStatus, icon); }

// What each bank holds: the number of frames the generator writes.
static_assert(kPeopleFrames <= kFramesPerSlot && kToolFrames <= kFramesPerSlot &&
              kEffectEndFrame <= kFramesPerSlot);

}  // namespace anim
