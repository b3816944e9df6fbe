// Object pools, lists and passes: the life of an OPPN record from allocation to freeing.
//
// Eight pairs of links thread the records between a head and a tail sentinel: the main list
// (next/prev, kept in ascending scrny by the passes), the creation-order list and the character,
// fixer, worker, gangster, undesirables and brazier lists. Every record of the area is on the
// main and creation-order lists. A killed record keeps its slot for the rest of the pass (its id
// of 0 tells holders of a reference that it is gone); its own KillBuffer_prg frees it in the
// next pass.
#pragma once

#include <cstdint>

#include "world/held.h"  // ReleaseHeld, PickUpCharacter, FreeHeldCharacter
#include "world/oppn.h"
#include "world/programs.h"

// Free slots of the shared and the local pool.
extern int32_t OppnFreeCount;
extern int32_t LocalOppnFreeCount;
// Last identity given in the shared pool (houses take theirs from it too) and in the local pool.
extern int32_t BufferID;
extern int32_t BufferIDLocal;
// The head sentinel, through which every list is reached.
extern OPPN* OppnList;
// The template record outside the area; AddOppn reads it as the head sentinel.
extern OPPN ProtoOppn;

// Every link pair of the sentinels' lists; the team list is headed in TeamData instead.
struct LinkPair {
  OppnRef OPPN::*next;
  OppnRef OPPN::*prev;
};
inline constexpr LinkPair kSentinelLists[] = {
    {&OPPN::next, &OPPN::prev},
    {&OPPN::orignext, &OPPN::origprev},
    {&OPPN::nextchar, &OPPN::prevchar},
    {&OPPN::nextfixer, &OPPN::prevfixer},
    {&OPPN::nextworker, &OPPN::prevworker},
    {&OPPN::nextgangster, &OPPN::prevgangster},
    {&OPPN::nextundes, &OPPN::prevundes},
    {&OPPN::nextbrazier, &OPPN::prevbrazier},
};
// The selected person, or none.
extern OPPN* CurrOppn;

// The first record of the list that `next` links (the character list, the workers, ...) for which
// pred is true, in list order; none when there is none. A damaged ring ends after every slot.
template <typename Pred>
OPPN* FirstOnList(OppnRef OPPN::*next, Pred pred) {
  if (!OppnList) return nullptr;
  uint32_t guard = 0;
  for (OPPN* c = (OppnList->*next).get(); c && c->*next && guard < kOppnSlots; c = (c->*next).get(), ++guard)
    if (pred(c)) return c;
  return nullptr;
}

// Calls fn for every record of the list that `next` links, in list order.
template <typename Fn>
void ForEachOnList(OppnRef OPPN::*next, Fn fn) {
  FirstOnList(next, [&](OPPN* c) {
    fn(c);
    return false;
  });
}

// Calls fn for every person of the character list, in list order.
template <typename Fn>
void ForEachCharacter(Fn fn) {
  ForEachOnList(&OPPN::nextchar, fn);
}
// What the main thread is doing, for diagnostics ("In ProcessNME"); null for nothing.
extern const char* CurrentActivity;

// Diagnostic rings of the last records allocated and killed, newest first; per machine.
constexpr int kLastRing = 10;
struct LastAlloc {
  OppnRef rec;
  int32_t loopCounter;
};
struct LastKill {
  OppnRef rec;
  int32_t loopCounter;
  int32_t oppntype;
};
extern LastAlloc LastAllocs[kLastRing];
extern LastKill LastKills[kLastRing];

// The optional-object reserve: AllocOppnIfSpare leaves the last shared slots to persons.
constexpr int32_t kSpareSlots = 32;
// The sentinels' positions.
constexpr int32_t kHeadPos = -0x12345678;
constexpr int32_t kTailPos = 0x12345678;

// Slots: the lowest free one of the shared (0..479) or local (480..543) pool, zeroed; null when
// the pool is full. FreeOppnSlot of a slot that is free or not in the area is fatal.
OPPN* AllocOppnSlot();
OPPN* AllocExtraOppnSlot();
void FreeOppnSlot(OPPN* rec);

// A shared record; a full pool writes "OPPNBUFF.DMP" and is fatal, so it never returns null.
OPPN* AllocOppn();
// A local record (flags OF_LOCAL), or null when the local pool is full.
OPPN* AllocLocalOppn();
// A shared record only while at least kSpareSlots are free, else null.
OPPN* AllocOppnIfSpare();

void LinkOppnBoth(OPPN* after, OPPN* rec);
// Links `rec` at the front of one of the lists the head sentinel heads (the character list, a
// class list), through the link pair `next`, `prev`.
void LinkAtListHead(OPPN* rec, OppnRef OPPN::*next, OppnRef OPPN::*prev);
// Takes `rec` off that list again and clears its two links; a record on no list is left alone.
void UnlinkFromList(OPPN* rec, OppnRef OPPN::*next, OppnRef OPPN::*prev);
void UnlinkOppnBoth(OPPN* rec);
// Links `rec` after `after` (&ProtoOppn: the head) and initialises it at (x, y).
void AddOppn(OPPN* after, OPPN* rec, int32_t x, int32_t y);
// Identity and start values; clears `flags`, so a local record's creator sets OF_LOCAL again.
void InitOppn(OPPN* rec, int32_t x, int32_t y);

// Ends a record (null does nothing): id 0, animation stopped, destructor run once, program
// KillBuffer_prg. The slot is freed by that program in the next pass.
void KillOppn(OPPN* rec);

// One pass over every record: each runs its program, first pass then second pass, and each
// takes one insertion step towards its depth place.
void ProcessNME();
// One walk of the main list; runs the records whose OF_SECONDPASS bit equals `passFlag`.
void ProcessNMEList(uint32_t passFlag);
// The insertion step for one record, for code that moved it outside its own program.
void ResortOppn(OPPN* rec);

// Empties the area and builds the two sentinels (slots 0 and 1).
void ResetOppnList();
// Allocates the object area ("oppn buffers"); a failure is fatal. FreeOppnArea returns it.
void AllocOppnArea();
void FreeOppnArea();
// The object area as start-up makes it with the screen buffers: every slot free.
void AllocFreeOppnArea();
// Forgets every record's last drawn rectangle, empties the restore list and asks for the whole
// map view to be drawn again.
void ClearRegions();

// Short-lived animation objects, linked after the head and run by Animate_prg; null when no
// slot is to be had. At the centre of a tile, at a map point, and a local one at a map point.
OPPN* NewAnimOppnAtTile(int32_t tileX, int32_t tileY, SeqRef stream);
OPPN* NewAnimOppnAt(int32_t x, int32_t y, SeqRef stream);
OPPN* NewLocalAnimOppnAt(int32_t x, int32_t y, SeqRef stream);

// Runs the record's program.
int32_t RunProgram(OPPN* rec);
// Runs the destructor of a destructor row.
void RunDestructor(DestructorRef destructor, OPPN* rec, int32_t parts);

// A new object of carried kind `kind` (PRODUCTS row: products, materials, money, the bag) that
// follows the carrier, `count` of them; its picture is the kind's row of PRODUCTS.
void CreateObjectOppn(OPPN* carrier, int32_t kind, int32_t count);
