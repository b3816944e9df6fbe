// The tool streams (ToolAnimTable), used for working (columns 0 and 1) and attacking (columns 2
// to 5) by workers, fixers and gangsters. Worker tools 0 to 5 have their own working streams and
// share one attack stream (a punch); the four weapons 6 to 9 share two streams in columns 0 and 1
// and have attack streams of their own; the fixers' tools 10 and 11 have identical rows.
//
// Every attack sets sqf_gp0 while the blow is under way (a spray's mist on the victim lasts as
// long), lands the blow with HIT, then sets sqf_trigger (the blow is done) and holds the tool in
// a loop that never signals.
#pragma once

#include "world/anim_frames.h"
#include "world/script/image_layout.h"
#include "world/script/samples.h"

namespace seqsrc {

using anim::ToolPose;

// The working sound of each worker tool, -1 none.
constexpr int kToolWorkSound[6] = {-1, kSndDrill, kSndHammer, kSndHammer, kSndSpray, kSndHammer};

// Holding the tool, a loop.
constexpr Label EmitToolHold(ImageBuilder& b, int tool) {
  Label start = b.Here();
  b.Frame(30, anim::ToolSprite(tool, anim::kToolHold));
  b.Frame(12, anim::ToolSprite(tool, anim::kToolWorkA));
  b.Back();
  return start;
}

// A working loop on a tool's frames.
constexpr Label EmitToolWork(ImageBuilder& b, int tool, bool second, int sound) {
  Label start = b.Here();
  if (second) {
    b.Frame(9, anim::ToolSprite(tool, anim::kToolWindUp));
    b.Frame(6, anim::ToolSprite(tool, anim::kToolWorkB));
    if (sound >= 0) b.Sound(sound);
    b.Frame(9, anim::ToolSprite(tool, anim::kToolWorkA));
  } else {
    b.Frame(6, anim::ToolSprite(tool, anim::kToolWorkA));
    b.Frame(6, anim::ToolSprite(tool, anim::kToolWorkB));
    b.Frame(6, anim::ToolSprite(tool, anim::kToolWorkA));
    if (sound >= 0) b.Sound(sound);
    b.Frame(6, anim::ToolSprite(tool, anim::kToolWorkB));
  }
  b.Back();
  return start;
}

enum class Weapon { Fists, Knife, Pistol, Shotgun, Uzi, Spanner };

// A blow or shot, then holding the tool.
constexpr Label EmitToolAttack(ImageBuilder& b, int tool, Weapon weapon, bool second,
                               Label hold) {
  auto f = [tool](ToolPose pose) { return anim::ToolSprite(tool, pose); };
  Label start = b.Here();
  b.SetB(SEQ_FIELD(sqf_gp0));
  b.Frame(second ? 6 : 9, f(anim::kToolWindUp));
  switch (weapon) {
    case Weapon::Fists:
    case Weapon::Spanner:
      b.Frame(second ? 12 : 9, f(anim::kToolBlow));
      b.RndSound(kSndBlows);
      break;
    case Weapon::Knife:
      b.Frame(9, f(anim::kToolBlow));
      b.Sound(kSndKnife);
      break;
    case Weapon::Pistol:
      b.Sound(kSndPistol);
      b.Spawn(0);  // the muzzle flash
      b.Frame(6, f(anim::kToolBlow));
      break;
    case Weapon::Shotgun:
      b.Sound(kSndShotgun);
      b.Frame(9, f(anim::kToolBlow));
      break;
    case Weapon::Uzi: {
      b.SetLoop(second ? 4 : 3);
      Label burst = b.Here();
      b.Sound(kSndBurst);
      b.Frame(3, f(anim::kToolBlow));
      b.Frame(3, f(anim::kToolWindUp));
      b.Loop(burst);
      break;
    }
  }
  b.Hit();
  b.SetB(SEQ_FIELD(sqf_trigger));
  b.Frame(6, f(anim::kToolAfter));
  b.ClrB(SEQ_FIELD(sqf_gp0));
  b.JumpMark(hold);
  return start;
}

constexpr void EmitToolStreams(ImageBuilder& b, ImageLabels& l) {
  Label punchHold = EmitToolHold(b, 0);
  Label punch = EmitToolAttack(b, 0, Weapon::Fists, false, punchHold);
  for (int tool = 0; tool <= 5; ++tool) {
    l.toolAnim[tool][0] = EmitToolWork(b, tool, false, kToolWorkSound[tool]);
    l.toolAnim[tool][1] = EmitToolWork(b, tool, true, kToolWorkSound[tool]);
    for (int c = 2; c < kToolStreams; ++c) l.toolAnim[tool][c] = punch;
  }

  // Weapons: looking the weapon over while "working"; two attacks each.
  constexpr int kPistol = 7;
  Label weaponWork0 = EmitToolWork(b, kPistol, false, -1);
  Label weaponWork1 = EmitToolWork(b, kPistol, true, -1);
  constexpr Weapon kWeapons[4] = {Weapon::Knife, Weapon::Pistol, Weapon::Shotgun, Weapon::Uzi};
  for (int tool = 6; tool <= 9; ++tool) {
    l.toolAnim[tool][0] = weaponWork0;
    l.toolAnim[tool][1] = weaponWork1;
    Label hold = EmitToolHold(b, tool);
    Label first = EmitToolAttack(b, tool, kWeapons[tool - 6], false, hold);
    Label second = EmitToolAttack(b, tool, kWeapons[tool - 6], true, hold);
    l.toolAnim[tool][2] = l.toolAnim[tool][4] = first;
    l.toolAnim[tool][3] = l.toolAnim[tool][5] = second;
  }

  // The fixers' tools: repairing, and a blow with the spanner.
  constexpr int kFixerTool = 10;
  Label repair0 = EmitToolWork(b, kFixerTool, false, kSndHammer);
  Label repair1 = EmitToolWork(b, kFixerTool, true, kSndHammer);
  Label fixerHold = EmitToolHold(b, kFixerTool);
  Label swing0 = EmitToolAttack(b, kFixerTool, Weapon::Spanner, false, fixerHold);
  Label swing1 = EmitToolAttack(b, kFixerTool, Weapon::Spanner, true, fixerHold);
  for (int tool = 10; tool <= 11; ++tool) {
    l.toolAnim[tool][0] = repair0;
    l.toolAnim[tool][1] = repair1;
    l.toolAnim[tool][2] = l.toolAnim[tool][4] = swing0;
    l.toolAnim[tool][3] = l.toolAnim[tool][5] = swing1;
  }
}

}  // namespace seqsrc
