// Helpers of the person program shared by its steps and the idle behaviour.
#pragma once

#include <cstdint>

#include "world/maps.h"
#include "world/team_data.h"
#include "platform/balance.h"
#include "world/oppn.h"

// flags bits of the person program.
constexpr uint32_t OF_ANSWERS = 0x08;         // answers an attacker
constexpr uint32_t OF_HELPS = 0x80;           // may be called to help, guards its site
constexpr uint32_t OF_UNTRACKED = 0x400;      // not tracked on sites
constexpr uint32_t OF_NOINTRUDER = 0x100000;  // never counted as an intruder
constexpr uint32_t OF_NOWANDER = 0x800000;    // ignores the idle wander
// flags2 bits.
constexpr uint32_t OF2_OWNSITE = 0x20;       // works on its own site
constexpr uint32_t OF2_HELD = 0x80;          // held by another person
constexpr uint32_t OF2_HOLDS = 0x100;        // holds another person
constexpr uint32_t OF2_MISSION = 0x2000000;  // a mission depends on it: no team help

// The MapFlags byte of a block; 0 off the map.
inline uint8_t BlockFlags(int32_t bx, int32_t by) {
  if (!MapFlags || !OnMap(bx, by)) return 0;
  return MapFlags[by * MapWidth + bx];
}

// The team of the territory cell of a block; -1 off the grid.
inline int32_t TerritoryTeamAt(int32_t bx, int32_t by) {
  if (!ControlAreaMap || bx < -kControlBorder || by < -kControlBorder ||
      bx >= MapWidth + kControlBorder || by >= MapHeight + kControlBorder)
    return -1;
  return (ControlAreaMap[(by + kControlBorder) * (MapWidth + 2 * kControlBorder) + bx +
                         kControlBorder] >>
          2) &
         7;
}

inline bool IsComputerTeam(int32_t team) {
  return team >= 0 && team < kTeamCount && TEAMS[team].Computer != 0;
}

inline bool ValidTeam(int32_t team) { return team >= 0 && team < kTeamCount; }

inline const CharType* CharTypeOf(const OPPN* p) {
  return p->oppntype >= 0 && p->oppntype < kCharTypeCount ? &CHARACTERS[p->oppntype] : nullptr;
}

// The first word of the list position, 0 for none.
uint32_t NextListWord(const OPPN* p);
