// Slot pools, linking, initialising, killing and freeing of object records.
#include "world/objects.h"
#include "world/held.h"

#include <bit>
#include <cstring>

#include "world/cursor.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "world/map_view.h"
#include "platform/memory.h"
#include "platform/screen_buffers.h"
#include "world/houses.h"
#include "world/selection.h"
#include "world/step_counters.h"
#include "world/drawing.h"
#include "world/scripts.h"

OppnAreaBlock* OppnArea = nullptr;
int32_t NumSelected = 0;
int32_t OppnFreeCount = 0;
int32_t LocalOppnFreeCount = 0;
int32_t BufferID = 0;
// The first local id is 32769; shared ids run from 1 to 32767, so the two pools never give the
// same id and neither gives 0, the mark of a killed record.
int32_t BufferIDLocal = 0x8000;
OPPN* OppnList = nullptr;
OPPN* CurrOppn = nullptr;
OPPN ProtoOppn{};
const char* CurrentActivity = nullptr;
LastAlloc LastAllocs[kLastRing];
LastKill LastKills[kLastRing];

namespace {


// The lowest free slot of bitmap words first..last (inclusive), taken and zeroed.
OPPN* TakeSlot(uint32_t first, uint32_t last) {
  for (uint32_t w = first; w <= last; ++w) {
    uint32_t bits = OppnArea->freeBits[w];
    if (bits == 0) continue;
    // A set bit is a free slot, so the lowest set bit is the lowest free slot: bits 0b1100 in word
    // 15 give bit 2, and slot 15 x 32 + 2 = 482.
    uint32_t bit = static_cast<uint32_t>(std::countr_zero(bits));
    OppnArea->freeBits[w] = bits & ~(1u << bit);
    OPPN* rec = &OppnArea->slots[w * 32 + bit];
    std::memset(static_cast<void*>(rec), 0, sizeof *rec);
    return rec;
  }
  return nullptr;
}

template <typename Entry>
void PushRing(Entry (&ring)[kLastRing], const Entry& entry) {
  for (int i = kLastRing - 1; i > 0; --i) ring[i] = ring[i - 1];
  ring[0] = entry;
}

// Inserts `rec` directly after `after` in one list.
void LinkAfter(OPPN* after, OPPN* rec, OppnRef OPPN::*next, OppnRef OPPN::*prev) {
  // Read before the link of `after` changes, or the rest of the list would be lost.
  OPPN* following = (after->*next).get();
  (rec->*next).set(following);
  (rec->*prev).set(after);
  if (following) (following->*prev).set(rec);
  (after->*next).set(rec);
}

// Joins the neighbours to each other but leaves the record's own links as they were; a missing
// neighbour is skipped.
void Unlink(OPPN* rec, OppnRef OPPN::*next, OppnRef OPPN::*prev) {
  OPPN* before = (rec->*prev).get();
  OPPN* following = (rec->*next).get();
  if (before) (before->*next) = rec->*next;
  if (following) (following->*prev) = rec->*prev;
}

}  // namespace

void LinkAtListHead(OPPN* rec, OppnRef OPPN::*next, OppnRef OPPN::*prev) {
  LinkAfter(OppnList, rec, next, prev);
}

void UnlinkFromList(OPPN* rec, OppnRef OPPN::*next, OppnRef OPPN::*prev) {
  Unlink(rec, next, prev);
  // With both links cleared a second call finds no neighbours and changes nothing, which
  // KillBuffer_prg relies on when it goes through the lists.
  rec->*next = OppnRef{0};
  rec->*prev = OppnRef{0};
}

OPPN* AllocOppnSlot() { return TakeSlot(0, kSharedSlots / 32 - 1); }

OPPN* AllocExtraOppnSlot() { return TakeSlot(kSharedSlots / 32, kOppnBitmapWords - 1); }

void FreeOppnSlot(OPPN* rec) {
  uint32_t slot = OppnSlot(rec);
  uint32_t mask = 1u << (slot % 32);
  // The range test comes first, so that a slot outside the area never indexes the bitmap; a bit
  // already set means the slot is free.
  if (slot >= kOppnSlots || (OppnArea->freeBits[slot / 32] & mask) != 0) {
    FatalError("Attempt to free an unused OPPN buffer.", 0);
    return;
  }
  OppnArea->freeBits[slot / 32] |= mask;
}

OPPN* AllocOppn() {
  OPPN* rec = AllocOppnSlot();
  if (!rec) {
    HexDumpToFile(OppnArea, "OPPNBUFF.DMP", offsetof(OppnAreaBlock, slots) + sizeof(OPPN));
    FatalErrorWith("Not enough memory for opponent buffer", "");
  }
  --OppnFreeCount;
  LastAlloc entry{};
  entry.rec.set(rec);
  entry.loopCounter = LoopCounter;
  PushRing(LastAllocs, entry);
  return rec;
}

OPPN* AllocLocalOppn() {
  if (LocalOppnFreeCount <= 0) return nullptr;
  OPPN* rec = AllocExtraOppnSlot();
  if (!rec) return nullptr;
  --LocalOppnFreeCount;
  rec->flags |= OF_LOCAL;
  return rec;
}

OPPN* AllocOppnIfSpare() { return OppnFreeCount >= kSpareSlots ? AllocOppn() : nullptr; }

void LinkOppnBoth(OPPN* after, OPPN* rec) {
  LinkAfter(after, rec, &OPPN::next, &OPPN::prev);
  LinkAfter(after, rec, &OPPN::orignext, &OPPN::origprev);
}

void UnlinkOppnBoth(OPPN* rec) {
  Unlink(rec, &OPPN::next, &OPPN::prev);
  Unlink(rec, &OPPN::orignext, &OPPN::origprev);
}

void AddOppn(OPPN* after, OPPN* rec, int32_t x, int32_t y) {
  LinkOppnBoth(after == &ProtoOppn ? OppnList : after, rec);
  InitOppn(rec, x, y);
}

void InitOppn(OPPN* rec, int32_t x, int32_t y) {
  if (OppnSlot(rec) < kSharedSlots) {
    // Wraps from 32767 to 1, passing over 0, which would make a living record look killed.
    BufferID = BufferID >= 32767 ? 1 : BufferID + 1;
    rec->id = BufferID;
  } else {
    BufferIDLocal = BufferIDLocal >= 65535 ? 32769 : BufferIDLocal + 1;
    rec->id = BufferIDLocal;
  }
  rec->htk = 1;
  rec->main_prg.set(PRG_Dummy_prg);
  rec->action = -1;
  rec->subaction = 0;
  rec->task = 0;
  rec->direction = 0;
  rec->sqf_update = 1;
  rec->count = 1000;
  rec->oppntype = kDummyType;
  rec->movespeed = 2;
  rec->intellicount = 5;
  rec->teamremap = 1;
  rec->flags = 0;
  rec->xpos = x;
  rec->ypos = y;
  rec->blkxpos = x >> 4;
  rec->blkypos = y >> 4;
  // 32-bit wrapping sums, as the depth key always was.
  rec->scrnx = static_cast<int32_t>(static_cast<uint32_t>(x) - static_cast<uint32_t>(y));
  // The sum wraps as unsigned and is halved as signed: the head sentinel's two coordinates add up
  // to -0x2468ACF0 and give -0x12345678 again, which keeps it at the low end of the depth order.
  rec->scrny = static_cast<int32_t>(static_cast<uint32_t>(x) + static_cast<uint32_t>(y)) >> 1;
}

// Marks the record as dead but leaves it on the main list with its slot taken until KillBuffer_prg
// runs. A second call before then adds another LastKills entry, but neither lowers NumSelected nor
// runs the destructor again, since the first call cleared sqf_selected and destructor_prg.
void KillOppn(OPPN* rec) {
  if (!rec) return;
  LastKill entry{};
  entry.rec.set(rec);
  entry.loopCounter = LoopCounter;
  entry.oppntype = rec->oppntype;
  PushRing(LastKills, entry);
  ReleaseHeld(rec);
  rec->id = 0;
  InitSeq(rec, SeqRef{0});
  rec->main_prg.set(PRG_KillBuffer_prg);
  if (rec->sqf_selected) {
    rec->sqf_selected = 0;
    --NumSelected;
  }
  if (rec->destructor_prg) {
    // A part whose flag is already set is left out: with only OF2_DESTRPART1 set the destructor
    // gets DP_LISTS and DP_TEAM.
    int32_t parts = DP_LISTS;
    if ((rec->flags2 & OF2_DESTRPART1) == 0) parts |= DP_SITE;
    if ((rec->flags2 & OF2_DESTRPART2) == 0) parts |= DP_TEAM;
    rec->flags2 |= OF2_DESTRPART1 | OF2_DESTRPART2;
    // Cleared before the call, so that a destructor that ends its own record again cannot run
    // twice.
    DestructorRef destructor = rec->destructor_prg;
    rec->destructor_prg = DestructorRef{0};
    RunDestructor(destructor, rec, parts);
  }
  // Set only after the destructor has run, which therefore still finds the real type, although id
  // is already 0.
  rec->oppntype = kDummyType;
  rec->task = 1;
  rec->htk = 0;
  rec->numcarried = 0;
}

int32_t Dummy_prg(OPPN*) { return 0; }

// Runs as the killed record's program and undoes its linking and allocation. The record must not
// be used afterwards, since the next allocation may take the slot and zero it.
int32_t KillBuffer_prg(OPPN* rec) {
  if (rec->pRegion) {
    if (const REGN* r = DrawnRegion(rec)) AddUpdateRegn(r->x, r->y, r->width, r->height);
    rec->pRegion = 0;
  }
  UnlinkOppnBoth(rec);
  // A record that no destructor took off the character and class lists leaves them now: a
  // freed slot on a list would be walked as a live one.
  for (const LinkPair& list : kSentinelLists)
    if (list.next != &OPPN::next && list.next != &OPPN::orignext) UnlinkFromList(rec, list.next, list.prev);
  uint32_t slot = OppnSlot(rec);
  FreeOppnSlot(rec);
  if (slot < kSharedSlots)
    ++OppnFreeCount;
  else
    ++LocalOppnFreeCount;
  return 1;
}

int32_t RunProgram(OPPN* rec) {
  // Unsigned, so a tag below CNV_PRG_START wraps to a huge row and fails the same bound test as
  // one past the table.
  uint32_t row = rec->main_prg.tag - CNV_PRG_START;
  if (row >= kProgramRows || ProgramTable[row].program == nullptr) BadReference(rec->main_prg.tag);
  return ProgramTable[row].program(rec);
}

void RunDestructor(DestructorRef destructor, OPPN* rec, int32_t parts) {
  uint32_t row = destructor.tag - CNV_PRG_START;
  if (row >= kProgramRows || ProgramTable[row].destructor == nullptr) BadReference(destructor.tag);
  ProgramTable[row].destructor(rec, parts);
}

// Needs OppnArea allocated. Records still in the area are dropped without running their
// destructors, and the id counters run on.
void ResetOppnList() {
  OppnList = nullptr;
  CursorOppn = nullptr;
  for (uint32_t& word : OppnArea->freeBits) word = 0xFFFFFFFFu;
  LocalOppnFreeCount = static_cast<int32_t>(kLocalSlots);
  OppnFreeCount = static_cast<int32_t>(kSharedSlots);

  // With every bit set the first two allocations take slots 0 and 1, which leaves 478 of the 480
  // shared slots free.
  OPPN* head = AllocOppn();
  InitOppn(head, kHeadPos, kHeadPos);
  OppnList = head;
  OPPN* tail = AllocOppn();
  InitOppn(tail, kTailPos, kTailPos);
  for (const LinkPair& list : kSentinelLists) {
    (head->*list.next).set(tail);
    (head->*list.prev).set(nullptr);
    (tail->*list.next).set(nullptr);
    (tail->*list.prev).set(head);
  }
}

void ClearRegions() {
  for (OPPN* rec = OppnList->next.get(); rec->next; rec = rec->next.get()) rec->pRegion = 0;
  EmptyRestoreList();
  MapDirty = 1;
}

namespace {

OPPN* StartAnim(OPPN* rec, int32_t x, int32_t y, SeqRef stream, uint32_t extraFlags) {
  if (!rec) return nullptr;
  AddOppn(&ProtoOppn, rec, x, y);
  // Comes after AddOppn, whose InitOppn clears flags and would wipe OF_LOCAL.
  rec->flags |= extraFlags;
  InitSeq(rec, stream);
  rec->main_prg.set(PRG_Animate_prg);
  return rec;
}

}  // namespace

OPPN* NewAnimOppnAtTile(int32_t tileX, int32_t tileY, SeqRef stream) {
  // Tile 5 gives 5 x 16 + 7 = 87, and the shift by 4 in InitOppn brings back 5.
  return StartAnim(AllocOppnIfSpare(), tileX * 16 + 7, tileY * 16 + 7, stream, 0);
}

OPPN* NewAnimOppnAt(int32_t x, int32_t y, SeqRef stream) {
  return StartAnim(AllocOppnIfSpare(), x, y, stream, 0);
}

OPPN* NewLocalAnimOppnAt(int32_t x, int32_t y, SeqRef stream) {
  return StartAnim(AllocLocalOppn(), x, y, stream, OF_LOCAL);
}

// Does not fill freeBits, so ResetOppnList has to run before a slot is taken.
void AllocOppnArea() {
  OppnArea = static_cast<OppnAreaBlock*>(MemAlloc(sizeof(OppnAreaBlock), "oppn buffers"));
  if (!OppnArea) FatalError("Not enough mem to allocate OPPN Area.", 0);
}

void AllocFreeOppnArea() {
  OppnArea = MemAllocOrFail<OppnAreaBlock>(sizeof(OppnAreaBlock), "oppn buffers",
                                           "Not enough mem to allocate OPPN Area.");
  std::memset(OppnArea->freeBits, 0xFF, sizeof OppnArea->freeBits);
}

void FreeOppnArea() {
  if (!OppnArea) return;
  MemFree(OppnArea, sizeof(OppnAreaBlock));
  OppnArea = nullptr;
  // The head sentinel lay in the freed area; null makes FirstOnList return at once.
  OppnList = nullptr;
}
