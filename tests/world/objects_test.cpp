// Slot pools, identities, linking, killing and freeing of object records.
#include <gtest/gtest.h>

#include <vector>

#include "world/map_view.h"
#include "tests/world/world_fixture.h"
#include "world/oppn_fields.h"

namespace {

using testsupport::ExpectFatal;
using worldtest::ObjectsTest;
using worldtest::ScopedRow;

// Every list pair the sentinels carry.
struct ListLinks {
  // Pointers to members let one loop read the same link pair of every list, from any record.
  OppnRef OPPN::*next;
  OppnRef OPPN::*prev;
};
const ListLinks kLists[] = {
    {&OPPN::next, &OPPN::prev},           {&OPPN::orignext, &OPPN::origprev},
    {&OPPN::nextchar, &OPPN::prevchar},   {&OPPN::nextfixer, &OPPN::prevfixer},
    {&OPPN::nextworker, &OPPN::prevworker}, {&OPPN::nextgangster, &OPPN::prevgangster},
    {&OPPN::nextundes, &OPPN::prevundes}, {&OPPN::nextbrazier, &OPPN::prevbrazier},
};

TEST_F(ObjectsTest, ResetBuildsTheTwoSentinels) {
  OPPN* head = &OppnArea->slots[0];
  OPPN* tail = &OppnArea->slots[1];
  EXPECT_EQ(OppnList, head);
  // The shared pool has 480 slots, 0 to 479, and the two sentinels hold the first two for good;
  // the 64 local slots follow from 480.
  EXPECT_EQ(OppnFreeCount, 478);
  EXPECT_EQ(LocalOppnFreeCount, 64);
  for (const ListLinks& l : kLists) {
    EXPECT_EQ((head->*l.next).get(), tail);
    // A tag of 0 is the null reference, so the head has nothing before it and the tail nothing
    // after it.
    EXPECT_EQ((head->*l.prev).tag, 0u);
    EXPECT_EQ((tail->*l.next).tag, 0u);
    EXPECT_EQ((tail->*l.prev).get(), head);
  }
  EXPECT_EQ(head->nextteam.tag, 0u);
  // These values lie far below and far above what ordinary map positions give, so both sentinels
  // keep their ends in an order by scrny.
  EXPECT_EQ(head->scrny, -0x12345678);
  EXPECT_EQ(tail->scrny, 0x12345678);
  EXPECT_EQ(head->main_prg.row(), PRG_Dummy_prg);
  EXPECT_EQ(head->id, 1);
  EXPECT_EQ(tail->id, 2);
  EXPECT_FALSE(IsFree(head));
  EXPECT_TRUE(IsFree(&OppnArea->slots[2]));
  EXPECT_TRUE(MainList().empty());
}

TEST_F(ObjectsTest, LowestFreeSlotIsTakenAndZeroed) {
  std::vector<OPPN*> recs;
  for (int i = 0; i < 40; ++i) recs.push_back(AllocOppn());  // slots 2..41, across a bitmap word
  EXPECT_EQ(OppnSlot(recs.front()), 2u);
  EXPECT_EQ(OppnSlot(recs.back()), 41u);
  recs[30]->gfx = 0x1234;
  // Slot 32 is freed first and slot 7 second, yet slot 7 is handed out first and 32 next: the
  // lowest free slot wins, not the one freed first. The gfx written above must be gone by then.
  FreeOppnSlot(recs[30]);  // slot 32
  FreeOppnSlot(recs[5]);   // slot 7
  EXPECT_EQ(AllocOppnSlot(), recs[5]);
  OPPN* again = AllocOppnSlot();
  EXPECT_EQ(again, recs[30]);
  EXPECT_EQ(again->gfx, 0u);
  // With both gaps filled, the search goes on behind slot 41.
  EXPECT_EQ(OppnSlot(AllocOppnSlot()), 42u);

  OPPN* local = AllocExtraOppnSlot();
  EXPECT_EQ(OppnSlot(local), 480u);
}

// With 32 slots free a spare request still succeeds and leaves 31; from there it is refused. The
// shared animation constructors follow the same rule and return null, so their callers must expect
// it, while AllocOppn may use up the rest and local animations draw on their own pool.
TEST_F(ObjectsTest, SpareRuleKeepsTheLastSlotsForPersons) {
  while (OppnFreeCount > 32) AllocOppn();
  OPPN* spare = AllocOppnIfSpare();
  ASSERT_NE(spare, nullptr);
  EXPECT_EQ(OppnFreeCount, 31);
  EXPECT_EQ(AllocOppnIfSpare(), nullptr);
  EXPECT_EQ(NewAnimOppnAt(10, 10, SeqRef::At(0)), nullptr);
  EXPECT_EQ(NewAnimOppnAtTile(1, 1, SeqRef::At(0)), nullptr);
  EXPECT_EQ(OppnFreeCount, 31);
  EXPECT_NE(AllocOppn(), nullptr);
  EXPECT_NE(NewLocalAnimOppnAt(10, 10, SeqRef::At(0)), nullptr);
}

TEST_F(ObjectsTest, FullSharedPoolDumpsAndStops) {
  while (OppnFreeCount > 0) AllocOppn();
  // The slot function only returns null on a full pool; AllocOppn turns that into a fatal stop
  // after writing the dump.
  EXPECT_EQ(AllocOppnSlot(), nullptr);
  EXPECT_EQ(ExpectFatal([] { AllocOppn(); }), "Error = Not enough memory for opponent buffer\n");
  std::string dump = ReadText("OPPNBUFF.DMP");
  // The bitmap and one record: 524 bytes in lines of 16.
  size_t lines = 0;
  for (char c : dump) lines += c == '\n';
  // The bitmap has a bit for each of the 480 + 64 slots, 68 bytes; with a record of 456 that is
  // 524, and (524 + 15) / 16 rounds up to 33 lines.
  EXPECT_EQ(lines, (68u + 456u + 15u) / 16u);
}

TEST_F(ObjectsTest, LocalPoolRunsOutQuietly) {
  for (int i = 0; i < 64; ++i) {
    OPPN* rec = AllocLocalOppn();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(OppnSlot(rec), 480u + i);
    EXPECT_EQ(rec->flags, OF_LOCAL);
  }
  // Unlike the shared pool, a full local pool gives null without stopping the game, and the shared
  // count stays as it was.
  EXPECT_EQ(AllocLocalOppn(), nullptr);
  EXPECT_EQ(NewLocalAnimOppnAt(0, 0, SeqRef::At(0)), nullptr);
  EXPECT_EQ(OppnFreeCount, 478);
}

TEST_F(ObjectsTest, FreeingAFreeOrForeignSlotIsFatal) {
  OPPN* rec = AllocOppn();
  FreeOppnSlot(rec);
  EXPECT_EQ(ExpectFatal([&] { FreeOppnSlot(rec); }),
            "Error = Attempt to free an unused OPPN buffer.\n");
  // ProtoOppn lies outside the pool, so it has no slot to free and meets the same message as a
  // slot freed twice.
  EXPECT_EQ(ExpectFatal([] { FreeOppnSlot(&ProtoOppn); }),
            "Error = Attempt to free an unused OPPN buffer.\n");
}

// Shared identities run from 1 to 32767 and local ones from 32769 to 65535, so the two never meet.
// Both wrap to the start of their own range; 0 is left out, as it marks a killed record.
TEST_F(ObjectsTest, IdentitiesWrapInTheirOwnRanges) {
  struct Case {
    bool local;
    int32_t last;
    int32_t next;
  };
  const Case cases[] = {
      {false, 32766, 32767}, {false, 32767, 1}, {false, 0, 1},
      {true, 65534, 65535},  {true, 65535, 32769}, {true, 32768, 32769},
  };
  for (const Case& c : cases) {
    OPPN* rec = c.local ? AllocLocalOppn() : AllocOppn();
    (c.local ? BufferIDLocal : BufferID) = c.last;
    // InitOppn moves the counter on first and then gives the record the new value, so the counter
    // holds the last identity given.
    InitOppn(rec, 0, 0);
    EXPECT_EQ(rec->id, c.next) << (c.local ? "local " : "shared ") << c.last;
    EXPECT_EQ(c.local ? BufferIDLocal : BufferID, c.next);
  }
}

TEST_F(ObjectsTest, InitOppnSetsStartValuesAndClearsFlags) {
  OPPN* rec = AllocLocalOppn();
  // Set beforehand to show that initialising clears flags but leaves flags2 alone.
  rec->flags2 = 0x55;
  AddOppn(&ProtoOppn, rec, -3, 20);
  EXPECT_EQ(rec->flags, 0u);  // the local bit is the creator's to set again
  EXPECT_EQ(rec->flags2, 0x55u);
  EXPECT_EQ(rec->htk, 1);
  EXPECT_EQ(rec->main_prg.row(), PRG_Dummy_prg);
  EXPECT_EQ(rec->action, -1);
  EXPECT_EQ(rec->sqf_update, 1);
  EXPECT_EQ(rec->count, 1000);
  EXPECT_EQ(rec->oppntype, 27);
  EXPECT_EQ(rec->movespeed, 2);
  EXPECT_EQ(rec->intellicount, 5);
  EXPECT_EQ(rec->teamremap, 1);
  // The block is the position shifted right by 4: -3 gives -1, where a division would give 0, and
  // 20 gives 1.
  EXPECT_EQ(rec->blkxpos, -1);
  EXPECT_EQ(rec->blkypos, 1);
  EXPECT_EQ(rec->scrnx, -23);
  // (-3 + 20) >> 1 is 17 >> 1 = 8, and scrnx is the difference, -3 - 20 = -23.
  EXPECT_EQ(rec->scrny, 8);
  OPPN* odd = Add(-3, 0);
  // -3 >> 1 rounds down to -2, where -3 / 2 would give -1.
  EXPECT_EQ(odd->scrny, -2);  // arithmetic shift
  EXPECT_EQ(MainList(), (std::vector<OPPN*>{odd, rec}));
}

TEST_F(ObjectsTest, AddOppnLinksAfterItsNeighbourInBothLists) {
  OPPN* a = Add(0, 0);
  OPPN* b = Add(50, 50, PRG_Dummy_prg, a);
  // Linked directly behind a, c comes before b although b was added earlier.
  OPPN* c = Add(10, 10, PRG_Dummy_prg, a);
  EXPECT_EQ(MainList(), (std::vector<OPPN*>{a, c, b}));
  EXPECT_EQ(a->orignext.get(), c);
  EXPECT_EQ(c->orignext.get(), b);
  EXPECT_EQ(b->origprev.get(), c);
  UnlinkOppnBoth(c);
  EXPECT_EQ(MainList(), (std::vector<OPPN*>{a, b}));
  EXPECT_EQ(a->orignext.get(), b);
  EXPECT_EQ(b->origprev.get(), a);
}

// Destructor calls seen by the test destructor.
std::vector<std::pair<OPPN*, int32_t>> destructorCalls;
// Notes its arguments and does nothing else, so the changes checked after a kill come from
// KillOppn itself.
void RecordingDestructor(OPPN* rec, int32_t parts) { destructorCalls.emplace_back(rec, parts); }

// The parts start as 7 and each flag in flags2 takes its bit out: the first 1, the second 2, so
// both together leave 4. KillOppn then sets both flags and drops the destructor, which keeps a
// repeated kill from running it again.
TEST_F(ObjectsTest, KillOppnRunsTheDestructorOnceWithThePartsLeft) {
  ScopedRow row(PRG_DESTR_Kill_Dog, RecordingDestructor);
  struct Case {
    uint32_t flags2;
    int32_t parts;
  };
  const Case cases[] = {{0, 7}, {OF2_DESTRPART1, 6}, {OF2_DESTRPART2, 5},
                        {OF2_DESTRPART1 | OF2_DESTRPART2, 4}};
  for (const Case& c : cases) {
    // The list is global and outlives each row, so it is emptied before the count is checked.
    destructorCalls.clear();
    OPPN* rec = Add(0, 0, PRG_Intelligence_prg);
    rec->destructor_prg.set(PRG_DESTR_Kill_Dog);
    rec->flags2 = c.flags2;
    rec->oppntype = 18;
    rec->task = 5;
    rec->numcarried = 3;
    rec->seq_ptr = SeqRef::At(0);
    rec->gfx = 0x2000;
    rec->sqf_selected = 1;
    NumSelected = 1;
    LoopCounter = 77;
    KillOppn(rec);
    // The second kill is deliberate: one destructor call must remain the total, and NumSelected
    // must stay at 0 instead of falling to -1.
    KillOppn(rec);
    ASSERT_EQ(destructorCalls.size(), 1u) << c.parts;
    EXPECT_EQ(destructorCalls[0].first, rec);
    EXPECT_EQ(destructorCalls[0].second, c.parts);
    EXPECT_EQ(rec->flags2 & (OF2_DESTRPART1 | OF2_DESTRPART2), OF2_DESTRPART1 | OF2_DESTRPART2);
    EXPECT_FALSE(rec->destructor_prg);
    EXPECT_EQ(NumSelected, 0);
    EXPECT_EQ(rec->sqf_selected, 0);
    EXPECT_EQ(rec->id, 0);
    EXPECT_EQ(rec->main_prg.row(), PRG_KillBuffer_prg);
    EXPECT_FALSE(rec->seq_ptr);
    EXPECT_EQ(rec->gfx, 0u);
    EXPECT_EQ(rec->oppntype, 27);
    EXPECT_EQ(rec->task, 1);
    EXPECT_EQ(rec->htk, 0);
    EXPECT_EQ(rec->numcarried, 0);
    EXPECT_FALSE(IsFree(rec));  // the slot is freed by the next pass
    // Both kills enter the ring, newest first, so entry 0 is the second kill and entry 1 the
    // first.
    EXPECT_EQ(LastKills[0].rec.get(), rec);
    EXPECT_EQ(LastKills[0].loopCounter, 77);
    EXPECT_EQ(LastKills[1].oppntype, 18);  // the first kill pushed the type it had
  }
  // Killing a null record must simply return.
  KillOppn(nullptr);
}

TEST_F(ObjectsTest, RingsKeepTheNewestFirst) {
  std::vector<OPPN*> recs;
  for (int i = 0; i < 12; ++i) {
    // The counter stamps each allocation with its own number, so record n carries n.
    LoopCounter = i;
    recs.push_back(AllocOppn());
  }
  // Entry i is the allocation i places before the last: entry 0 is number 11, entry 1 number 10.
  // The twelve allocations must therefore be at least as many as the ring holds.
  for (int i = 0; i < kLastRing; ++i) {
    EXPECT_EQ(LastAllocs[i].rec.get(), recs[11 - i]);
    EXPECT_EQ(LastAllocs[i].loopCounter, 11 - i);
  }
}

TEST_F(ObjectsTest, KillBufferFreesTheSlotAndCountsIt) {
  OPPN* shared = Add(0, 0);
  OPPN* local = AddLocal(5, 5);
  shared->pRegion = 4;
  KillOppn(shared);
  KillOppn(local);
  // Killing only marks a record and hands it to this program; the slot, the count and the links
  // are given back when it runs. The 1 it returns is the same for both pools.
  EXPECT_EQ(KillBuffer_prg(shared), 1);
  EXPECT_EQ(KillBuffer_prg(local), 1);
  EXPECT_EQ(shared->pRegion, 0u);
  EXPECT_TRUE(IsFree(shared));
  EXPECT_TRUE(IsFree(local));
  EXPECT_EQ(OppnFreeCount, 478);
  EXPECT_EQ(LocalOppnFreeCount, 64);
  EXPECT_TRUE(MainList().empty());
  // The head leads straight to the tail again, so the records have left the second list as well as
  // the main one.
  EXPECT_EQ(OppnList->orignext.get(), &OppnArea->slots[1]);
}

TEST_F(ObjectsTest, AnimationConstructorsPlaceAndStartTheirObject) {
  OPPN* first = Add(0, 0);
  OPPN* tile = NewAnimOppnAtTile(3, 4, SeqRef::At(2));
  ASSERT_NE(tile, nullptr);
  // A tile's object stands 7 points into its 16-point tile: 3 x 16 + 7 = 55 and 4 x 16 + 7 = 71.
  EXPECT_EQ(tile->xpos, 55);
  EXPECT_EQ(tile->ypos, 71);
  EXPECT_EQ(tile->main_prg.row(), PRG_Animate_prg);
  EXPECT_EQ(tile->seq_ptr, SeqRef::At(2));
  // seq_ptr moves along the stream as it plays, while seq_start keeps the place it began, so both
  // start out equal.
  EXPECT_EQ(tile->seq_start, SeqRef::At(2));
  OPPN* point = NewAnimOppnAt(-8, 9, SeqRef::At(0));
  EXPECT_EQ(point->xpos, -8);
  EXPECT_EQ(point->flags, 0u);
  OPPN* local = NewLocalAnimOppnAt(1, 2, SeqRef::At(0));
  // Initialising clears the flags, so the constructor has to set the local bit after it.
  EXPECT_EQ(local->flags, OF_LOCAL);
  EXPECT_GE(local->id, 32769);
  // Each is linked directly after the head.
  EXPECT_EQ(MainList(), (std::vector<OPPN*>{local, point, tile, first}));
}

TEST_F(ObjectsTest, ClearRegionsForgetsEveryDrawnRectangle) {
  OPPN* a = Add(0, 0);
  OPPN* b = AddLocal(0, 0);
  // One record from each pool, as the reset has to reach shared and local slots alike.
  a->pRegion = 1;
  b->pRegion = 2;
  MapDirty = 0;
  ClearRegions();
  EXPECT_EQ(a->pRegion, 0u);
  EXPECT_EQ(b->pRegion, 0u);
  // With the drawn rectangles forgotten, the map has to be drawn anew, so the call also marks it
  // dirty.
  EXPECT_EQ(MapDirty, 1);
}

}  // namespace
