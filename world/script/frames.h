// Sprite ids the image's frames show, until the sprite banks' frame map exists: each person type
// has eight poses in the character bank, each a front frame with its back view next to it;
// tools, effects, houses and markers take frames of the miscellaneous bank. A sprite id is the
// bank slot times 8192 plus the frame.
#pragma once

#include <cstdint>

namespace seqsrc {

constexpr uint32_t kSlotMisc = 77;
constexpr uint32_t kSlotCharacters = 79;

constexpr uint32_t SpriteId(uint32_t slot, uint32_t frame) { return slot * 8192 + frame; }

enum Pose : uint32_t {
  kStandA,
  kStandB,
  kStandC,
  kWalkA,
  kWalkB,
  kWalkC,
  kDown,
  kStrike,
  kPoses,
};

constexpr uint32_t PersonFrame(int type, Pose pose) {
  return SpriteId(kSlotCharacters, static_cast<uint32_t>(type) * kPoses * 2 + pose * 2);
}
// Frames of the tools' animations follow those of the 28 types.
constexpr uint32_t ToolFrame(int tool, uint32_t pose) {
  return SpriteId(kSlotCharacters, 28 * kPoses * 2 + static_cast<uint32_t>(tool) * 8 + pose * 2);
}
// Effects, house animations and markers: frame n of a block of the miscellaneous bank.
constexpr uint32_t EffectFrame(uint32_t n) { return SpriteId(kSlotMisc, 200 + n * 2); }
constexpr uint32_t HouseFrame(uint32_t n) { return SpriteId(kSlotMisc, 400 + n * 2); }
constexpr uint32_t MarkerFrame(uint32_t n) { return SpriteId(kSlotMisc, 500 + n * 2); }

// A blank frame: nothing is drawn.
constexpr uint32_t kBlank = 0;

}  // namespace seqsrc
