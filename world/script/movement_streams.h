// Movement streams: the knock-back of every tool, the arcs and lifts of thrown and carried
// people, walking in at a door and the bobbing of markers and icons.
//
// A person's movement channel is also its knock-back channel, and a recoil waits until it has
// stopped: every movement stream a person runs ends (the loops are for objects only).
#pragma once

#include <initializer_list>

#include "world/script/image_layout.h"

namespace seqsrc {

// Knock-back: turned by the victim's direction, it slides back one step per pass.
constexpr Label EmitKnockBack(ImageBuilder& b, std::initializer_list<int> steps) {
  Label start = b.Here();
  for (int dx : steps) b.Step(dx, 0, 0);
  b.End();
  return start;
}

struct Leg {
  int repeats;
  int dx;
  int dz;
};

// Steps under repeat prefixes, then END.
constexpr Label EmitLegs(ImageBuilder& b, std::initializer_list<Leg> legs) {
  Label start = b.Here();
  for (const Leg& leg : legs) {
    b.Repeat(leg.repeats);
    b.Step(leg.dx, 0, leg.dz);
  }
  b.End();
  return start;
}

// Movement streams of objects other than persons that code or other streams start.
struct ObjectMoves {
  Label rise;       // effects drifting up
  Label fall;       // bits falling
  Label drift;      // a cloud drifting along
  Label drop;       // an object dropping into place from 48 units up
  Label sink;       // an object sinking into the ground
  Label moneyRise;  // coins rising and fading
};
inline constexpr int kDropHeight = 48;

constexpr ObjectMoves EmitMovementStreams(ImageBuilder& b, ImageLabels& l) {
  Label* e = l.entries;
  Label standard = EmitKnockBack(b, {-2, -2, -1, -1});
  Label pistol = EmitKnockBack(b, {-2, -1});
  Label uzi = EmitKnockBack(b, {-3, -3, -3, -3, -2, -1});
  Label shotgun = EmitKnockBack(b, {-6, -6, -4, -3, -2, -1});
  e[SE_movKnockBack] = standard;
  e[SE_movKnockBackPistol] = pistol;
  e[SE_movKnockBackUzi] = uzi;
  e[SE_movKnockBackShotgun] = shotgun;
  for (int tool = 0; tool < kToolRows; ++tool) l.knockBack[tool] = standard;
  l.knockBack[7] = pistol;    // GPistol
  l.knockBack[8] = shotgun;   // GShotgun
  l.knockBack[9] = uzi;       // GUzi
  l.knockBack[17] = shotgun;  // Sabot
  l.knockBack[22] = uzi;      // Police

  // A thrown person's arc: steady forward motion, the height rising fast, then slower, and
  // falling back the same way to the ground.
  e[SE_movArc] = EmitLegs(b, {{3, 2, -8}, {3, 2, -6}, {2, 2, -5}, {2, 2, -4}, {2, 2, -3},
                              {2, 2, -2}, {1, 2, -1}, {1, 2, 0},  {1, 2, 1},  {2, 2, 2},
                              {2, 2, 3},  {2, 2, 4},  {2, 2, 5},  {3, 2, 6},  {3, 2, 8}});
  // A whirled person flung up and dropping back, drifting a little.
  e[SE_movFlyUp] = EmitLegs(b, {{4, 1, -10}, {4, 1, -6}, {4, 0, -3}, {2, 0, 0}, {4, 0, 3},
                                {4, -1, 6}, {4, -1, 10}});
  e[SE_movEnterHouse] = EmitLegs(b, {{8, 1, 0}});
  // Thrown out of a house: a shove and a stumble.
  e[SE_movLeaveHouse] = EmitLegs(b, {{3, 3, -2}, {3, 2, 2}, {2, 1, 0}});
  // Held or carried: a little struggle that comes to rest where it began.
  Label struggle = EmitLegs(b, {{2, 0, -2}, {2, 0, 2}, {2, 0, -1}, {2, 0, 1}});
  e[SE_movCarried] = struggle;
  e[SE_movKidnapCarried] = struggle;
  // A ghost rises off the ground and floats there.
  e[SE_movGhostFloat] = EmitLegs(b, {{8, 0, -1}});
  // A bribe carrier's hop.
  e[SE_movBribeCarry] = EmitLegs(b, {{3, 0, -2}, {3, 0, 2}});

  // Objects: these may loop.
  e[SE_movMarkerBob] = b.Here();
  b.Repeat(4);
  b.Step(0, 0, -1);
  b.Repeat(4);
  b.Step(0, 0, 1);
  b.Back();
  e[SE_movHouseStatus] = b.Here();
  b.Repeat(6);
  b.Step(0, 0, -2);
  b.Repeat(6);
  b.Step(0, 0, 0);
  b.Back();
  e[SE_movSpiritRise] = b.Here();  // a sway while the spirit climbs
  b.Repeat(6);
  b.Step(1, 0, 0);
  b.Repeat(6);
  b.Step(-1, 0, 0);
  b.Back();

  ObjectMoves m;
  m.rise = EmitLegs(b, {{12, 0, -1}});
  m.fall = EmitLegs(b, {{8, 0, 2}});
  m.drift = EmitLegs(b, {{10, 1, 0}});
  m.drop = EmitLegs(b, {{kDropHeight / 4, 0, 4}});
  m.sink = EmitLegs(b, {{12, 0, 1}});
  m.moneyRise = EmitLegs(b, {{24, 0, -1}});
  return m;
}

}  // namespace seqsrc
