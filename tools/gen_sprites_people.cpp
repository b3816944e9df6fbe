// The people's banks: every character type in every pose with its back view (MEN2) and their
// shadows (MENSHAD.SHD), the holders of the tools (MEN), the selection marks (MENSHAD.SPR) and the
// effect runs (MISC), laid out as the animation frame map says.
#include <cmath>

#include "platform/balance.h"
#include "tools/gen_people_internal.h"
#include "tools/gen_sprites_internal.h"
#include "world/anim_frames.h"

namespace tools {
namespace {

// The game's frame map and the animation frame map name the same frames.
static_assert(anim::kSlotPeople == kSlotMen2 && anim::kSlotShadows == kSlotMenShadows &&
              anim::kSlotTools == kSlotMen && anim::kSlotEffects == kSlotMisc);
static_assert(anim::kCharTypes == kCharTypeCount && anim::kTools == kToolAutoTool + 1);
static_assert(static_cast<int32_t>(anim::PersonSprite(3, anim::kWalkA)) == PersonFrame(3, kPoseWalk));
static_assert(static_cast<int32_t>(anim::PersonSprite(3, anim::kFallen)) == PersonFrame(3, kPoseFallen));
static_assert(kPersonFramesPerType == 2 * anim::kPoses);
static_assert(anim::kToolFrames <= static_cast<uint32_t>(kHitStarsFirst - SpriteId(kSlotMen, 0)));
// The effect runs lie behind every interface frame of the misc bank.
static_assert(anim::kEffectFirstFrame > static_cast<uint32_t>(kMissionEmblem - SpriteId(kSlotMisc, 0)));

void DrawPeople(SpriteArt& art) {
  ArtBank& people = art.Bank(StartupBank(kSlotMen2));
  ArtBank& shadows = art.Bank(StartupBank(kSlotMenShadows));
  Inks inks(people.family);
  for (int type = 0; type < anim::kCharTypes; ++type)
    for (uint32_t p = 0; p < anim::kPoses; ++p)
      for (int back = 0; back < 2; ++back) {
        anim::Pose pose = static_cast<anim::Pose>(p);
        int32_t frame = static_cast<int32_t>(anim::PersonFrame(type, pose)) + back;
        SpriteImage figure = DrawCharacter(type, pose, back != 0, inks);
        shadows.writer.Set(frame, ShadowOf(figure, type, pose));
        people.writer.Set(frame, std::move(figure));
      }
}

void DrawTools(SpriteArt& art) {
  ArtBank& bank = art.Bank(StartupBank(kSlotMen));
  Inks inks(bank.family);
  for (int tool = 0; tool < anim::kTools; ++tool)
    for (uint32_t p = 0; p < anim::kToolPoses; ++p)
      for (int back = 0; back < 2; ++back) {
        anim::ToolPose pose = static_cast<anim::ToolPose>(p);
        bank.writer.Set(static_cast<int32_t>(anim::ToolFrame(tool, pose)) + back, DrawToolFrame(tool, pose, back != 0, inks));
      }
  // Hit stars, then the goods people carry: cement, brick, steel, a box.
  int32_t first = kHitStarsFirst - SpriteId(kSlotMen, 0);
  for (int32_t i = 0; i < 8; ++i) {
    Canvas c(24, 24);
    double r = 3 + i % 4 * 2;
    for (int32_t k = 0; k < 8; ++k) {
      double a = k * 3.14159 / 4 + (i >= 4 ? 0.4 : 0);
      c.Line(12, 12, 12 + r * std::cos(a), 12 + r * std::sin(a), inks.Ramp(kHueGold, 13 - k % 2 * 3));
    }
    bank.writer.Set(first + i, c.Cropped(12, 12));
  }
  const int hues[4] = {-1, kHueRed, kHueSky, kHueOrange};
  for (int32_t i = 0; i < 4; ++i) {
    Canvas c(16, 12);
    uint8_t ink = hues[i] < 0 ? inks.Grey(12) : inks.Ramp(hues[i], 7);
    if (i == 2)
      c.Fill(0, 4, 16, 3, ink);
    else
      c.Fill(3, 2, 10, 8, ink);
    c.OutlineInside(inks.Grey(2));
    bank.writer.Set(kCarriedGoodsFirst - SpriteId(kSlotMen, 0) + i, c.Cropped(8, 10));
  }
}

void DrawMarks(SpriteArt& art) {
  ArtBank& marks = art.Bank(StartupBank(kSlotMenShad));
  Inks inks(marks.family);
  Canvas ring(32, 16);
  ring.Ring(16, 8, 11, 5, 1.6, inks.Team(4));
  marks.writer.Set(kSelectionRing - SpriteId(kSlotMenShad, 0), ring.Cropped(16, 8));
  for (int32_t i = 0; i < kDestinationMarkCount; ++i) {
    Canvas c(24, 16);
    double r = 9 - 2 * i;
    c.Line(12 - r, 8 - r / 2, 12 + r, 8 + r / 2, inks.Team(4));
    c.Line(12 - r, 8 + r / 2, 12 + r, 8 - r / 2, inks.Team(4));
    c.OutlineOutside(inks.Grey(1));
    marks.writer.Set(kDestinationMarkFirst - SpriteId(kSlotMenShad, 0) + i, c.Cropped(12, 8));
  }
}

void DrawEffects(SpriteArt& art) {
  ArtBank& bank = art.Bank(StartupBank(kSlotMisc));
  Inks inks(bank.family);
  for (const anim::EffectRun& run : anim::kEffectRuns)
    for (uint32_t i = 0; i < run.frames; ++i)
      for (int back = 0; back < (run.backView ? 2 : 1); ++back) {
        uint32_t frame = (anim::EffectSprite(run.id, i) & 0x1FFF) + back;
        bank.writer.Set(static_cast<int32_t>(frame), DrawEffect(run.id, i, back != 0, inks));
      }
}

}  // namespace

void DrawPeopleBanks(SpriteArt& art) {
  DrawPeople(art);
  DrawTools(art);
  DrawMarks(art);
  DrawEffects(art);
}

}  // namespace tools
