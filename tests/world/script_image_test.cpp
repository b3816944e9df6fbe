// The built-in image: its bounds, the shape and coverage of every table that points into it,
// the registries, and the streams whose behaviour the game's code relies on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/world/script_fixture.h"

namespace {

using worldtest::ScriptTest;

// Checks the built-in image in two ways: plain tests read its words and tables directly, and
// fixture tests run its streams on a record and watch the fields they change. The fixture tests
// here never call Use, so the interpreter keeps reading the built-in image and tables, not the
// empty ones in the fixture. A stream is started with SetAction, InitSeq or SetMov and then
// stepped, one pass per RunSeq or RunMov. Exact values such as pass counts and table totals are
// pinned, so an edit to the image data has to be matched here.
constexpr uint16_t kEnd = SeqWord(SeqOp::END);

TEST(BuiltInImage, BoundsAndEnds) {
  size_t words = static_cast<size_t>(EofSeq - SofSeq);
  // Stops the test before the indexing below; with three words or more, the two leading ENDs and
  // the closing one are separate words.
  ASSERT_GE(words, 3u);
  // The pointers count 16-bit words while the limit is in bytes, hence the doubling.
  EXPECT_LE(words * 2, kSeqImageMaxBytes);
  EXPECT_EQ(SofSeq[0], kEnd);
  EXPECT_EQ(SofSeq[1], kEnd);
  EXPECT_EQ(SofSeq[words - 1], kEnd);
}

TEST(BuiltInImage, ActionTableCoverage) {
  // Types and the actions they have streams for.
  const uint32_t all = (1u << 19) - 1;                  // 0 to 18
  const uint32_t simple = ((1u << 16) - 1) | 1u << 18;  // 0 to 15, 18
  const uint32_t dying = 1u << 12 | 1u << 13;
  // One mask per type, in table order: bit a is set when the type has a stream for action a. The
  // dying rows, for example, have bits 12 and 13 alone.
  const uint32_t expected[kAnimTypes] = {
      all | 1u << 22 | 1u << 23,
      all | 1u << 22 | 1u << 23,
      all | 1u << 20,
      all | 1u << 21,
      all | 1u << 21,
      all | 1u << 21,
      simple,
      simple,
      simple,
      all | 1u << 22 | 1u << 23,
      all | 1u << 20,
      all,
      simple,
      all,
      all,
      simple,
      all | 1u << 20 | 1u << 22,
      simple,
      all,
      simple,
      all | 1u << 22,
      all | 1u << 22,
      dying,
      0,
      all | 1u << 21,
      dying,
      dying,
      0,
  };
  int set = 0;
  for (int t = 0; t < kAnimTypes; ++t)
    for (int a = 0; a < kActionCodes; ++a) {
      bool has = static_cast<bool>(ActionAnimTable[t][a]);
      set += has;
      EXPECT_EQ(has, ((expected[t] >> a) & 1u) != 0) << "type " << t << " action " << a;
    }
  // Sum of the bits set in the masks above: `all` gives 19, `simple` 17 and `dying` 2, plus the
  // extra high bits.
  EXPECT_EQ(set, 445);
  for (int t = 0; t < kAnimTypes; ++t) {
    // Types without action 3, such as the dying ones, have no pairs to compare. For the rest,
    // actions 5 and 6 reuse the streams of 3 and 4.
    if (!ActionAnimTable[t][3]) continue;
    EXPECT_EQ(ActionAnimTable[t][3], ActionAnimTable[t][5]) << "type " << t;
    EXPECT_EQ(ActionAnimTable[t][4], ActionAnimTable[t][6]) << "type " << t;
  }
}

TEST(BuiltInImage, ToolTableShape) {
  for (int tool = 0; tool <= 5; ++tool)
    for (int c = 2; c < kToolStreams; ++c) EXPECT_EQ(ToolAnimTable[tool][c], ToolAnimTable[0][2]);
  for (int tool = 0; tool <= 5; ++tool)
    EXPECT_NE(ToolAnimTable[tool][0], ToolAnimTable[tool][1]) << "tool " << tool;
  // These four tools share their first two streams, but column 2 must differ from the stream that
  // tools 0 to 5 have there.
  for (int tool = 6; tool <= 9; ++tool) {
    EXPECT_EQ(ToolAnimTable[tool][0], ToolAnimTable[6][0]);
    EXPECT_EQ(ToolAnimTable[tool][1], ToolAnimTable[6][1]);
    EXPECT_NE(ToolAnimTable[tool][2], ToolAnimTable[0][2]) << "weapon " << tool;
  }
  for (int c = 0; c < kToolStreams; ++c) EXPECT_EQ(ToolAnimTable[10][c], ToolAnimTable[11][c]);
  for (int tool = 0; tool < kAnimTools; ++tool)
    for (int c = 0; c < kToolStreams; ++c) EXPECT_TRUE(ToolAnimTable[tool][c]);
}

TEST(BuiltInImage, SpawnRowsKnockBackAndHouses) {
  const ProgramRow programs[kSpawnRecs] = {
      PRG_Shrapnel_prg, PRG_Animate_prg,  PRG_Animate_prg, PRG_Animate_prg, PRG_Projectile_prg,
      PRG_Animate_prg,  PRG_SoundSeq_prg, PRG_Animate_prg, PRG_Animate_prg, PRG_Animate_prg,
      PRG_Animate_prg,  PRG_Gunk_prg,     PRG_Animate_prg,
  };
  for (int row = 0; row < kSpawnRecs; ++row) {
    EXPECT_EQ(SpawnRecTable[row].program.row(), programs[row]) << "row " << row;
    EXPECT_TRUE(SpawnRecTable[row].anim) << "row " << row;
    EXPECT_EQ(static_cast<bool>(SpawnRecTable[row].mov), row == 4) << "row " << row;
  }
  EXPECT_EQ(SpawnRecTable[9].anim, SeqEntryRef(SE_seqExplosion));
  // Tags count bytes, so the quiet entry lies two words into the loud one and runs the same words
  // from there on.
  EXPECT_EQ(SeqEntryRef(SE_seqExplosionQuiet).tag, SeqEntryRef(SE_seqExplosion).tag + 4);

  std::set<uint32_t> knockBacks;
  for (int tool = 0; tool < kToolRows; ++tool) knockBacks.insert(KnockBackSeqOf(tool).tag);
  // Tools share streams: the set keeps distinct tags, and four remain. One past the last tool must
  // give an empty reference.
  EXPECT_EQ(knockBacks.size(), 4u);
  EXPECT_FALSE(KnockBackSeqOf(kToolRows));

  std::set<int> animated;
  for (int type = 0; type < kHouseTypes; ++type)
    if (HouseAnimSeqOf(type)) animated.insert(type);
  EXPECT_EQ(animated, (std::set<int>{0, 1, 2, 33, 38, 42, 44, 46}));
  for (int i = 0; i < kHouseBlowEffects; ++i) EXPECT_TRUE(HouseBlowEffects[i]);
  for (int i = 0; i < kHouseDestroyEffects; ++i) EXPECT_TRUE(HouseDestroyEffects[i]);
  for (int i = 0; i < kWhirlEffects; ++i) EXPECT_TRUE(WhirlEffects[i]);
}

TEST(BuiltInImage, Registries) {
  std::set<std::string> names;
  for (const SeqEntryRow& row : SeqEntries) {
    // insert reports false for a name already in the set, so this fails on a duplicate.
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_TRUE(SeqEntryRef(row.id)) << row.name;
    EXPECT_EQ(std::string(row.name).substr(0, 3) == "mov", row.chan == SeqChan::Move) << row.name;
  }
  // Emptied so that callback names are compared with each other and not with the entry names.
  names.clear();
  for (int i = 0; i < kSeqCallbacks; ++i) {
    const SeqCallback& cb = SeqCallbacks[i];
    EXPECT_TRUE(names.insert(cb.name).second) << cb.name;
    // Tests first, then the three actions.
    EXPECT_EQ(cb.test != nullptr, i < 24) << cb.name;
    EXPECT_EQ(cb.action != nullptr, i >= 24) << cb.name;
  }
  // Looks rows up by id, which catches a table whose order has drifted from its enum.
  EXPECT_STREQ(SeqCallbacks[CB_SeqNoteLoudness].name, "SeqNoteLoudness");
  EXPECT_STREQ(SeqGlobals[SG_SyncCount].name, "SyncCount");
  EXPECT_STREQ(SeqGlobals[SG_AltBuildingView].name, "AltBuildingView");
}

// The streams of the worker run on the built-in image.
class WorkerStreams : public ScriptTest {
 protected:
  OPPN* Worker() {
    OPPN* rec = Add(200, 200);
    rec->oppntype = 0;
    return rec;
  }
};

TEST_F(WorkerStreams, WalkingLoopsFourFramesABCB) {
  OPPN* rec = Worker();
  SetAction(rec, 0);
  std::vector<uint32_t> shown = Shown(rec, 24);
  // i / 3 * 3 is the first pass of the group of three: passes 9, 10 and 11 all compare with pass
  // 9. A full cycle is therefore 12 passes.
  for (int i = 0; i < 24; ++i) EXPECT_EQ(shown[i], shown[i / 3 * 3]) << "pass " << i;
  uint32_t a = shown[0], b = shown[3], c = shown[6];
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_NE(a, c);
  EXPECT_EQ(shown[9], b);
  EXPECT_EQ(shown[12], a);
  EXPECT_EQ(shown[21], b);
}

TEST_F(WorkerStreams, WalkingRepeatsOnlyWhileFast) {
  OPPN* rec = Worker();
  rec->flags = OF_FASTSPEED;
  SetAction(rec, 1);
  std::vector<uint32_t> fast = Shown(rec, 8);
  EXPECT_EQ(std::vector<uint32_t>(fast.begin(), fast.begin() + 4),
            std::vector<uint32_t>(fast.begin() + 4, fast.end()));
  EXPECT_EQ(rec->action, 1);

  // The stream tests the flag as it runs, so clearing it midway is enough: within four passes the
  // record is back on action 0 and its stream.
  rec->flags = 0;
  Shown(rec, 4);
  EXPECT_EQ(rec->action, 0);
  EXPECT_EQ(rec->seq_start, ActionAnimTable[0][0]);
}

// After the blow the attacker signals and guards: a loop that shows it standing and never
// signals again, so that a house attack waiting for its next stroke is not ended early.
TEST_F(WorkerStreams, AttackSignalsThenGuards) {
  OPPN* rec = Worker();
  InitSeq(rec, ActionAnimTable[0][16]);
  Shown(rec, 12);
  EXPECT_EQ(rec->sqf_trigger, 1);
  SeqRef guard = rec->seq_start;
  EXPECT_NE(guard, ActionAnimTable[0][16]);
  // Cleared by hand so that a second signal during the next 200 passes would show.
  rec->sqf_trigger = 0;
  Shown(rec, 200);
  EXPECT_EQ(rec->sqf_trigger, 0);
  EXPECT_EQ(rec->seq_start, guard);
  EXPECT_TRUE(rec->seq_ptr);
}

TEST_F(WorkerStreams, BrutoAttackSpawnsTheBlowAndSignals) {
  OPPN* rec = Worker();
  rec->oppntype = 9;
  InitSeq(rec, ActionAnimTable[9][16]);
  Shown(rec, 16);
  EXPECT_EQ(rec->sqf_trigger, 1);
  EXPECT_NE(rec->seq_start, ActionAnimTable[9][16]);
  std::vector<OPPN*> list = MainList();
  // The attacker comes first in the list and the spawned blow second; the blow points back to the
  // attacker and runs the stream of spawn row 3.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1]->destOppn.get(), rec);
  EXPECT_EQ(list[1]->seq_start, SpawnRecTable[3].anim);
}

// The recoil waits while the knock-back moves the victim, then goes back to standing.
TEST_F(WorkerStreams, RecoilWaitsForTheKnockBack) {
  OPPN* rec = Worker();
  SetAction(rec, 0);
  Shown(rec, 4);
  SetAction(rec, 8);
  SetMov(rec, KnockBackSeqOf(8));  // six steps
  int passes = 0;
  int movedFor = 0;
  // The cap keeps a recoil that never ends from hanging the test.
  while (rec->sqf_recoil && passes < 100) {
    // Counted before RunMov, so the pass that reads END and clears mov_ptr is included.
    if (rec->mov_ptr) ++movedFor;
    RunMov(rec);
    RunSeq(rec);
    ++passes;
  }
  EXPECT_EQ(rec->sqf_recoil, 0);
  EXPECT_FALSE(rec->mov_ptr);
  EXPECT_EQ(movedFor, 7);  // six steps and the END
  EXPECT_EQ(rec->xpos, 200 - 22);
  EXPECT_EQ(rec->seq_start, ActionAnimTable[0][0]);
  EXPECT_EQ(rec->action, 0);
}

TEST_F(WorkerStreams, KnockedOutWaitsUntilThePersonMayGetUp) {
  constexpr uint32_t kWaiting = 0x800, kHeld = 0x80;
  OPPN* rec = Worker();
  // A fixed seed makes any random draw in the stream the same on every run.
  RndSeed = 5;
  SetAction(rec, 14);
  Shown(rec, 60);
  EXPECT_TRUE(rec->seq_ptr);
  EXPECT_EQ(rec->flags2 & kWaiting, kWaiting);
  rec->flags2 |= kHeld;
  // Set while the held bit is still on: the stream must go on waiting until that bit is cleared
  // below.
  rec->sqf_gp0 = 1;
  Shown(rec, 30);
  EXPECT_TRUE(rec->seq_ptr) << "still held";
  rec->flags2 &= ~kHeld;
  Shown(rec, 30);
  EXPECT_FALSE(rec->seq_ptr);
  EXPECT_EQ(rec->flags2 & kWaiting, 0u);
  // The stream has ended, yet its last frame stays on the record.
  EXPECT_NE(rec->gfx, 0u);
}

TEST_F(WorkerStreams, DyingEndsOnTheBody) {
  OPPN* rec = Worker();
  SetAction(rec, 12);
  Shown(rec, 40);
  EXPECT_FALSE(rec->seq_ptr);
  EXPECT_NE(rec->gfx, 0u);
}

TEST_F(ScriptTest, WaitTriggerSignalsAfter120Ticks) {
  OPPN* rec = Running(SeqEntryRef(SE_seqWaitTrigger));
  // Forty silent passes and a signal on the 41st: 120 ticks at three ticks a pass. No frame is
  // drawn meanwhile.
  for (int pass = 1; pass <= 40; ++pass) {
    RunSeq(rec);
    ASSERT_EQ(rec->sqf_trigger, 0) << "pass " << pass;
    EXPECT_EQ(rec->gfx, 0u);
  }
  RunSeq(rec);
  EXPECT_EQ(rec->sqf_trigger, 1);
}

TEST_F(ScriptTest, ExplosionEntriesShareTheirFrames) {
  OPPN* loud = Running(SeqEntryRef(SE_seqExplosion));
  OPPN* quiet = Running(SeqEntryRef(SE_seqExplosionQuiet));
  EXPECT_EQ(Shown(loud, 8), Shown(quiet, 8));
}

}  // namespace
