// OPPN: the 456-byte record of every person and thing on the map, and the object area that holds
// 544 of them. Scripts address the fields by byte offset and saved games store the records raw,
// so the layout is a file format: every offset is asserted below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "world/refs.h"

// `flags` bits of this subsystem.
constexpr uint32_t OF_CANBEHIT = 0x4;
constexpr uint32_t OF_QUIETUNSEEN = 0x4000;    // script sounds silent while not drawn
constexpr uint32_t OF_FASTSPEED = 0x10000;
constexpr uint32_t OF_NOKNOCKBACK = 0x40000;
constexpr uint32_t OF_NEVERFLEES = 0x200000;
constexpr uint32_t OF_RECOILSOUNDS2 = 0x400000;
constexpr uint32_t OF_GROUNDLAYER = 0x1000000;  // drawn before everything else
constexpr uint32_t OF_NOTDRAWN = 0x2000000;
constexpr uint32_t OF_KNOCKEDOUT = 0x4000000;
constexpr uint32_t OF_LOCAL = 0x20000000;       // a record of the local pool
constexpr uint32_t OF_SECONDPASS = 0x40000000;  // runs in the second pass
// `flags2` bits of this subsystem.
constexpr uint32_t OF2_NOLIVES = 0x10;
constexpr uint32_t OF2_SETTLING = 0x2000;
constexpr uint32_t OF2_DESTRPART1 = 0x10000;
constexpr uint32_t OF2_DESTRPART2 = 0x20000;
constexpr uint32_t OF2_ATTACKHOUSE = 0x40000;
constexpr uint32_t OF2_ATTACKMOD1 = 0x80000;
constexpr uint32_t OF2_ATTACKMOD2 = 0x200000;
constexpr uint32_t OF2_NEVERFLEES = 0x4000000;

// Destructor parts.
constexpr int32_t DP_SITE = 1;    // leave the site, hand over carried goods
constexpr int32_t DP_TEAM = 2;    // leave the team's counts, lists and groups
constexpr int32_t DP_LISTS = 4;   // leave the class lists, clear references held by others

constexpr int32_t kDummyType = 27;  // `oppntype` of every record that is not a character

struct OPPN {
  OppnRef next;          // main list, ascending scrny
  OppnRef prev;
  OppnRef orignext;      // creation-order list
  OppnRef origprev;
  OppnRef nextchar;      // every person
  OppnRef prevchar;
  OppnRef nextfixer;
  OppnRef prevfixer;
  OppnRef nextworker;
  OppnRef prevworker;
  OppnRef nextgangster;
  OppnRef prevgangster;
  OppnRef nextundes;
  OppnRef prevundes;
  OppnRef nextteam;      // headed in the team's TeamData record
  OppnRef prevteam;
  OppnRef nextbrazier;
  OppnRef prevbrazier;
  OppnRef destOppn;      // goes to, attacks or follows; a spawned child's parent
  OppnRef aggressor;     // last hit this one
  int32_t numaggressors; // summed attack weight of the records aiming at this one
  HouseRef destSite;
  HouseRef currSite;
  HouseRef owner;        // the house of a house-bound object
  HouseRef targetSite;
  OppnRef targetOppn;
  OppnRef leader;        // the leader points to itself
  OppnRef worker;        // next member of its group chain
  int32_t id;            // 1..32767 shared, 32769..65535 local, 0 once killed
  uint32_t flags;
  uint32_t flags2;
  int32_t oppntype;      // character type 0..26, kDummyType for other objects
  int32_t teamno;
  int32_t oppnmesstoken;
  int32_t tool;
  int32_t experience;
  int32_t birthdate;
  int32_t task;
  int32_t taskcount;
  int32_t action;        // animation action 0..23, -1 none
  int32_t subaction;
  int32_t repSubaction;
  int32_t subcount;
  int32_t activity;
  int32_t activitycount;
  int32_t DestnX;
  int32_t DestnY;
  int32_t saDestX;
  int32_t saDestY;
  int16_t NextDestX;
  int16_t NextDestY;
  ActRef subactionList;
  ActRef subactionLoop;
  int32_t fetchNext;
  int32_t newSubaction;
  int32_t stopRange;
  union {
    int32_t count;
    int32_t misc;
    int32_t angle;
  };
  int32_t movespeed;
  int32_t slowmovespeed;
  int32_t intellicount;
  int32_t infostr;
  int32_t blkxpos;
  int32_t blkypos;
  int32_t forename;
  int32_t surname;
  int32_t lasttime;
  int32_t objcarried;
  int32_t numcarried;
  union {
    int32_t cadettype;
    int32_t oldtentype;
    int32_t actioncode;
    int32_t policeindex;
    int32_t offset;
  };
  int32_t aivar;
  OppnRef savdestOppn;
  HouseRef savdestSite;
  OppnRef savtargetOppn;
  HouseRef savtargetSite;
  ActRef savsubactionLoop;
  int32_t savtask;
  int32_t savtaskcount;
  int32_t savDestnX;
  int32_t savDestnY;
  int32_t savstopRange;
  int16_t savNextDestX;
  int16_t savNextDestY;
  ProgramRef main_prg;
  DestructorRef destructor_prg;
  int32_t xpos;          // map units, 16 to a block
  int32_t ypos;
  int32_t xadjust;
  int32_t yadjust;
  int32_t zadjust;       // height: up the screen, same depth
  int32_t htk;           // hits to kill; 0 dead or knocked out
  int32_t scalevolume;
  int32_t force;
  uint32_t gfx;          // sprite drawn this frame, 0 nothing
  int32_t scrnx;         // xpos - ypos
  int32_t scrny;         // (xpos + ypos) >> 1: the depth key
  uint32_t frameno;
  int32_t teamremap;
  int32_t specialaction;
  SeqRef seq_ptr;
  SeqRef seq_start;
  int32_t seq_repeats;
  int32_t seq_reploop;
  SeqRef mov_ptr;
  SeqRef mov_start;
  int32_t mov_repeats;
  int32_t mov_reploop;
  int32_t direction;
  int32_t invisibility;
  int32_t lastrecoiltime;
  uint32_t pRegion;      // restore-list entry of its last drawing, 0 none; per machine
  int32_t groups;
  uint8_t sqf_waiting;
  uint8_t sqf_interrupted;
  uint8_t sqf_noresponse;
  uint8_t sqf_noflip;
  uint8_t sqf_noint;
  uint8_t sqf_lives;
  uint8_t sqf_move;
  uint8_t sqf_update;
  uint8_t sqf_inhouse;
  uint8_t sqf_newcaps;
  uint8_t sqf_recoil;
  uint8_t sqf_hostile;
  uint8_t sqf_gp0;
  uint8_t sqf_selected;  // per machine
  uint8_t sqf_trigger;
  uint8_t sqf_active;
  uint8_t sqf_destmoved;
  uint8_t recoildirn;
  uint8_t unused2;
  uint8_t unused3;
};

static_assert(sizeof(OPPN) == 456);
static_assert(std::is_standard_layout_v<OPPN> && std::is_trivially_copyable_v<OPPN>);
static_assert(offsetof(OPPN, next) == 0x000);
static_assert(offsetof(OPPN, prev) == 0x004);
static_assert(offsetof(OPPN, orignext) == 0x008);
static_assert(offsetof(OPPN, origprev) == 0x00c);
static_assert(offsetof(OPPN, nextchar) == 0x010);
static_assert(offsetof(OPPN, prevchar) == 0x014);
static_assert(offsetof(OPPN, nextfixer) == 0x018);
static_assert(offsetof(OPPN, prevfixer) == 0x01c);
static_assert(offsetof(OPPN, nextworker) == 0x020);
static_assert(offsetof(OPPN, prevworker) == 0x024);
static_assert(offsetof(OPPN, nextgangster) == 0x028);
static_assert(offsetof(OPPN, prevgangster) == 0x02c);
static_assert(offsetof(OPPN, nextundes) == 0x030);
static_assert(offsetof(OPPN, prevundes) == 0x034);
static_assert(offsetof(OPPN, nextteam) == 0x038);
static_assert(offsetof(OPPN, prevteam) == 0x03c);
static_assert(offsetof(OPPN, nextbrazier) == 0x040);
static_assert(offsetof(OPPN, prevbrazier) == 0x044);
static_assert(offsetof(OPPN, destOppn) == 0x048);
static_assert(offsetof(OPPN, aggressor) == 0x04c);
static_assert(offsetof(OPPN, numaggressors) == 0x050);
static_assert(offsetof(OPPN, destSite) == 0x054);
static_assert(offsetof(OPPN, currSite) == 0x058);
static_assert(offsetof(OPPN, owner) == 0x05c);
static_assert(offsetof(OPPN, targetSite) == 0x060);
static_assert(offsetof(OPPN, targetOppn) == 0x064);
static_assert(offsetof(OPPN, leader) == 0x068);
static_assert(offsetof(OPPN, worker) == 0x06c);
static_assert(offsetof(OPPN, id) == 0x070);
static_assert(offsetof(OPPN, flags) == 0x074);
static_assert(offsetof(OPPN, flags2) == 0x078);
static_assert(offsetof(OPPN, oppntype) == 0x07c);
static_assert(offsetof(OPPN, teamno) == 0x080);
static_assert(offsetof(OPPN, oppnmesstoken) == 0x084);
static_assert(offsetof(OPPN, tool) == 0x088);
static_assert(offsetof(OPPN, experience) == 0x08c);
static_assert(offsetof(OPPN, birthdate) == 0x090);
static_assert(offsetof(OPPN, task) == 0x094);
static_assert(offsetof(OPPN, taskcount) == 0x098);
static_assert(offsetof(OPPN, action) == 0x09c);
static_assert(offsetof(OPPN, subaction) == 0x0a0);
static_assert(offsetof(OPPN, repSubaction) == 0x0a4);
static_assert(offsetof(OPPN, subcount) == 0x0a8);
static_assert(offsetof(OPPN, activity) == 0x0ac);
static_assert(offsetof(OPPN, activitycount) == 0x0b0);
static_assert(offsetof(OPPN, DestnX) == 0x0b4);
static_assert(offsetof(OPPN, DestnY) == 0x0b8);
static_assert(offsetof(OPPN, saDestX) == 0x0bc);
static_assert(offsetof(OPPN, saDestY) == 0x0c0);
static_assert(offsetof(OPPN, NextDestX) == 0x0c4);
static_assert(offsetof(OPPN, NextDestY) == 0x0c6);
static_assert(offsetof(OPPN, subactionList) == 0x0c8);
static_assert(offsetof(OPPN, subactionLoop) == 0x0cc);
static_assert(offsetof(OPPN, fetchNext) == 0x0d0);
static_assert(offsetof(OPPN, newSubaction) == 0x0d4);
static_assert(offsetof(OPPN, stopRange) == 0x0d8);
static_assert(offsetof(OPPN, count) == 0x0dc);
static_assert(offsetof(OPPN, misc) == 0x0dc);
static_assert(offsetof(OPPN, angle) == 0x0dc);
static_assert(offsetof(OPPN, movespeed) == 0x0e0);
static_assert(offsetof(OPPN, slowmovespeed) == 0x0e4);
static_assert(offsetof(OPPN, intellicount) == 0x0e8);
static_assert(offsetof(OPPN, infostr) == 0x0ec);
static_assert(offsetof(OPPN, blkxpos) == 0x0f0);
static_assert(offsetof(OPPN, blkypos) == 0x0f4);
static_assert(offsetof(OPPN, forename) == 0x0f8);
static_assert(offsetof(OPPN, surname) == 0x0fc);
static_assert(offsetof(OPPN, lasttime) == 0x100);
static_assert(offsetof(OPPN, objcarried) == 0x104);
static_assert(offsetof(OPPN, numcarried) == 0x108);
static_assert(offsetof(OPPN, cadettype) == 0x10c);
static_assert(offsetof(OPPN, oldtentype) == 0x10c);
static_assert(offsetof(OPPN, actioncode) == 0x10c);
static_assert(offsetof(OPPN, policeindex) == 0x10c);
static_assert(offsetof(OPPN, offset) == 0x10c);
static_assert(offsetof(OPPN, aivar) == 0x110);
static_assert(offsetof(OPPN, savdestOppn) == 0x114);
static_assert(offsetof(OPPN, savdestSite) == 0x118);
static_assert(offsetof(OPPN, savtargetOppn) == 0x11c);
static_assert(offsetof(OPPN, savtargetSite) == 0x120);
static_assert(offsetof(OPPN, savsubactionLoop) == 0x124);
static_assert(offsetof(OPPN, savtask) == 0x128);
static_assert(offsetof(OPPN, savtaskcount) == 0x12c);
static_assert(offsetof(OPPN, savDestnX) == 0x130);
static_assert(offsetof(OPPN, savDestnY) == 0x134);
static_assert(offsetof(OPPN, savstopRange) == 0x138);
static_assert(offsetof(OPPN, savNextDestX) == 0x13c);
static_assert(offsetof(OPPN, savNextDestY) == 0x13e);
static_assert(offsetof(OPPN, main_prg) == 0x140);
static_assert(offsetof(OPPN, destructor_prg) == 0x144);
static_assert(offsetof(OPPN, xpos) == 0x148);
static_assert(offsetof(OPPN, ypos) == 0x14c);
static_assert(offsetof(OPPN, xadjust) == 0x150);
static_assert(offsetof(OPPN, yadjust) == 0x154);
static_assert(offsetof(OPPN, zadjust) == 0x158);
static_assert(offsetof(OPPN, htk) == 0x15c);
static_assert(offsetof(OPPN, scalevolume) == 0x160);
static_assert(offsetof(OPPN, force) == 0x164);
static_assert(offsetof(OPPN, gfx) == 0x168);
static_assert(offsetof(OPPN, scrnx) == 0x16c);
static_assert(offsetof(OPPN, scrny) == 0x170);
static_assert(offsetof(OPPN, frameno) == 0x174);
static_assert(offsetof(OPPN, teamremap) == 0x178);
static_assert(offsetof(OPPN, specialaction) == 0x17c);
static_assert(offsetof(OPPN, seq_ptr) == 0x180);
static_assert(offsetof(OPPN, seq_start) == 0x184);
static_assert(offsetof(OPPN, seq_repeats) == 0x188);
static_assert(offsetof(OPPN, seq_reploop) == 0x18c);
static_assert(offsetof(OPPN, mov_ptr) == 0x190);
static_assert(offsetof(OPPN, mov_start) == 0x194);
static_assert(offsetof(OPPN, mov_repeats) == 0x198);
static_assert(offsetof(OPPN, mov_reploop) == 0x19c);
static_assert(offsetof(OPPN, direction) == 0x1a0);
static_assert(offsetof(OPPN, invisibility) == 0x1a4);
static_assert(offsetof(OPPN, lastrecoiltime) == 0x1a8);
static_assert(offsetof(OPPN, pRegion) == 0x1ac);
static_assert(offsetof(OPPN, groups) == 0x1b0);
static_assert(offsetof(OPPN, sqf_waiting) == 0x1b4);
static_assert(offsetof(OPPN, sqf_interrupted) == 0x1b5);
static_assert(offsetof(OPPN, sqf_noresponse) == 0x1b6);
static_assert(offsetof(OPPN, sqf_noflip) == 0x1b7);
static_assert(offsetof(OPPN, sqf_noint) == 0x1b8);
static_assert(offsetof(OPPN, sqf_lives) == 0x1b9);
static_assert(offsetof(OPPN, sqf_move) == 0x1ba);
static_assert(offsetof(OPPN, sqf_update) == 0x1bb);
static_assert(offsetof(OPPN, sqf_inhouse) == 0x1bc);
static_assert(offsetof(OPPN, sqf_newcaps) == 0x1bd);
static_assert(offsetof(OPPN, sqf_recoil) == 0x1be);
static_assert(offsetof(OPPN, sqf_hostile) == 0x1bf);
static_assert(offsetof(OPPN, sqf_gp0) == 0x1c0);
static_assert(offsetof(OPPN, sqf_selected) == 0x1c1);
static_assert(offsetof(OPPN, sqf_trigger) == 0x1c2);
static_assert(offsetof(OPPN, sqf_active) == 0x1c3);
static_assert(offsetof(OPPN, sqf_destmoved) == 0x1c4);
static_assert(offsetof(OPPN, recoildirn) == 0x1c5);
static_assert(offsetof(OPPN, unused2) == 0x1c6);
static_assert(offsetof(OPPN, unused3) == 0x1c7);

// The object area: a free-slot bitmap (bit i set = slot i free) followed by the records. Slots 0
// to 479 are the shared pool, simulated alike on every machine; 480 to 543 the local pool.
constexpr uint32_t kSharedSlots = 480;
constexpr uint32_t kLocalSlots = kOppnSlots - kSharedSlots;
constexpr uint32_t kOppnBitmapWords = 17;

struct OppnAreaBlock {
  uint32_t freeBits[kOppnBitmapWords];
  OPPN slots[kOppnSlots];
};
static_assert(sizeof(OppnAreaBlock) == 248132);
static_assert(offsetof(OppnAreaBlock, slots) == 68);
static_assert(kOppnBitmapWords * 32 == kOppnSlots && kSharedSlots % 32 == 0);

// Allocated once at start-up with the screen buffers ("oppn buffers").
extern OppnAreaBlock* OppnArea;

// The slot of a record of the area; kOppnSlots or more for any other address.
inline uint32_t OppnSlot(const OPPN* rec) {
  uintptr_t distance =
      reinterpret_cast<uintptr_t>(rec) - reinterpret_cast<uintptr_t>(OppnArea->slots);
  uintptr_t slot = distance / sizeof(OPPN);
  return slot < kOppnSlots ? static_cast<uint32_t>(slot) : kOppnSlots;
}

// The record of pool slot `slot` (below kOppnSlots).
inline OPPN* OppnAtSlot(uint32_t slot) { return &OppnArea->slots[slot]; }

inline OPPN* OppnRef::get() const {
  if (tag == 0) return nullptr;
  uint32_t slot = tag - OppnNum;
  if (slot >= kOppnSlots) BadReference(tag);
  return &OppnArea->slots[slot];
}

inline void OppnRef::set(const OPPN* rec) {
  if (!rec) {
    tag = 0;
    return;
  }
  uint32_t slot = OppnSlot(rec);
  if (slot >= kOppnSlots) BadRecordAddress(rec);
  tag = OppnNum + slot;
}
