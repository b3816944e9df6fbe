// Movement streams: the knock-back of every tool, the thrown person's arc, walking in at a door
// and the current-person marker's bobbing.
#pragma once

#include "world/script/image_layout.h"

namespace seqsrc {

// Knock-back: turned by the victim's direction, it slides back one step per pass.
constexpr Label EmitKnockBack(ImageBuilder& b, std::initializer_list<int> steps) {
  Label start = b.Here();
  for (int dx : steps) b.Step(dx, 0, 0);
  b.End();
  return start;
}

constexpr void EmitMovementStreams(ImageBuilder& b, ImageLabels& l) {
  Label standard = EmitKnockBack(b, {-2, -2, -1, -1});
  Label pistol = EmitKnockBack(b, {-2, -1});
  Label uzi = EmitKnockBack(b, {-3, -3, -3, -3, -2, -1});
  Label shotgun = EmitKnockBack(b, {-6, -6, -4, -3, -2, -1});
  l.entries[SE_movKnockBack] = standard;
  l.entries[SE_movKnockBackPistol] = pistol;
  l.entries[SE_movKnockBackUzi] = uzi;
  l.entries[SE_movKnockBackShotgun] = shotgun;
  for (int tool = 0; tool < kToolRows; ++tool) l.knockBack[tool] = standard;
  l.knockBack[7] = pistol;    // GPistol
  l.knockBack[8] = shotgun;   // GShotgun
  l.knockBack[9] = uzi;       // GUzi
  l.knockBack[17] = shotgun;  // Sabot
  l.knockBack[22] = uzi;      // Police

  // The arc: steady forward motion, the height rising fast, then slower, and falling back the
  // same way to the ground.
  struct ArcStep {
    int repeats;
    int dz;
  };
  constexpr ArcStep kArc[] = {
      {3, -8}, {3, -6}, {2, -5}, {2, -4}, {2, -3}, {2, -2}, {1, -1}, {1, 0},
      {1, 1},  {2, 2},  {2, 3},  {2, 4},  {2, 5},  {3, 6},  {3, 8},
  };
  l.entries[SE_movArc] = b.Here();
  for (const ArcStep& s : kArc) {
    b.Repeat(s.repeats);
    b.Step(2, 0, s.dz);
  }
  b.End();

  l.entries[SE_movEnterHouse] = b.Here();
  b.Repeat(8);
  b.Step(1, 0, 0);
  b.End();

  l.entries[SE_movMarkerBob] = b.Here();
  b.Repeat(4);
  b.Step(0, 0, -1);
  b.Repeat(4);
  b.Step(0, 0, 1);
  b.Back();
}

}  // namespace seqsrc
