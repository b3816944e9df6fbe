// The tool streams (ToolAnimTable), used for working (columns 0 and 1) and attacking (columns 2
// to 5) by workers, fixers and gangsters. Worker tools 0 to 5 have their own working streams and
// share one attack stream; the four weapons 6 to 9 share two streams in columns 0 and 1 and have
// attack streams of their own; the fixers' tools 10 and 11 have identical rows.
#pragma once

#include "world/script/frames.h"
#include "world/script/image_layout.h"
#include "world/script/people_streams.h"

namespace seqsrc {

constexpr int kToolGPistol = 7;
constexpr int kSampleGunshot = 33;

// A working loop on a tool's frames.
constexpr Label EmitToolWork(ImageBuilder& b, int tool, uint32_t firstPose) {
  Label start = b.Here();
  b.Frame(6, ToolFrame(tool, firstPose));
  b.Frame(6, ToolFrame(tool, firstPose + 1));
  b.Frame(6, ToolFrame(tool, firstPose));
  b.SetB(SEQ_FIELD(sqf_trigger));
  b.Back();
  return start;
}

// A blow with a tool, then standing with it.
constexpr Label EmitToolAttack(ImageBuilder& b, int tool, bool gun) {
  Label idle = b.NewLabel();
  Label start = b.Here();
  b.Frame(9, ToolFrame(tool, 2));
  if (gun) {
    b.Sound(kSampleGunshot);
    b.Spawn(0);  // the muzzle flash
  } else {
    b.RndSound(
        {kSampleBlowsFirst, kSampleBlowsFirst + 1, kSampleBlowsFirst + 2, kSampleBlowsFirst + 3});
  }
  b.Hit();
  b.Frame(6, ToolFrame(tool, 3));
  b.JumpMark(idle);
  b.Place(idle);
  b.Frame(9, ToolFrame(tool, 0));
  b.Back();
  return start;
}

constexpr void EmitToolStreams(ImageBuilder& b, ImageLabels& l) {
  Label sharedAttack = EmitToolAttack(b, 0, false);
  for (int tool = 0; tool <= 5; ++tool) {
    l.toolAnim[tool][0] = EmitToolWork(b, tool, 0);
    l.toolAnim[tool][1] = EmitToolWork(b, tool, 1);
    for (int c = 2; c < kToolStreams; ++c) l.toolAnim[tool][c] = sharedAttack;
  }

  Label weaponWork0 = EmitToolWork(b, kToolGPistol, 0);
  Label weaponWork1 = EmitToolWork(b, kToolGPistol, 1);
  for (int tool = 6; tool <= 9; ++tool) {
    l.toolAnim[tool][0] = weaponWork0;
    l.toolAnim[tool][1] = weaponWork1;
    bool gun = tool != 6;  // the knife is no gun
    Label first = EmitToolAttack(b, tool, gun);
    Label second = EmitToolAttack(b, tool, gun);
    l.toolAnim[tool][2] = l.toolAnim[tool][4] = first;
    l.toolAnim[tool][3] = l.toolAnim[tool][5] = second;
  }

  Label repair0 = EmitToolWork(b, 10, 0);
  Label repair1 = EmitToolWork(b, 10, 1);
  for (int tool = 10; tool <= 11; ++tool) {
    l.toolAnim[tool][0] = repair0;
    l.toolAnim[tool][1] = repair1;
    for (int c = 2; c < kToolStreams; ++c) l.toolAnim[tool][c] = sharedAttack;
  }
}

}  // namespace seqsrc
