// The commands of the animation channel: branches, loops, fields, globals, calls, spawning,
// sounds and the routines that start streams.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "world/map_view.h"
#include "tests/world/script_fixture.h"

namespace {

using worldtest::ImageBuilder;
using worldtest::Label;
using worldtest::ScopedCallback;
using worldtest::ScopedRow;
using worldtest::ScriptTest;

// Sprite numbers two apart leave the odd number between them for a back view. B + 2 serves as a
// third picture where one is needed.
constexpr uint32_t A = 0x9E000, B = 0x9E002;

struct BranchCase {
  const char* name;
  std::function<void(ImageBuilder&, Label)> command;  // jumps to the label or falls through
  std::function<void(OPPN* rec, OPPN* other)> setup;
  bool jumps;
};

// CALLJ jumps to the stream its callback returns. This one hands back the target it was given, and
// ToNothing returns an empty reference, on which the stream simply goes on.
SeqRef ToTarget(OPPN*, SeqRef target) { return target; }
SeqRef ToNothing(OPPN*, SeqRef) { return SeqRef{0}; }

// Each case puts its command before a frame of A, with a frame of B at the target, so the picture
// after a single run tells which way the stream went.
TEST_F(ScriptTest, BranchesJumpOnlyWhenTheirConditionHolds) {
  const auto none = [](OPPN*, OPPN*) {};
  const auto withDest = [](OPPN* rec, OPPN* other) { rec->destOppn.set(other); };
  // The comparing commands take a mask and a value: flags 0x10004 masked with 0x10000 gives
  // 0x10000 and jumps, while 0x4 gives 0 and does not. SyncCount 16 masked with 7 gives 0, but 17
  // gives 1. The commands that look through destOppn never jump when it names no record, so PIFB
  // and PIFNB both fall through then.
  const BranchCase cases[] = {
      {"IFEQ held", [](ImageBuilder& b, Label t) { b.IfEq(SEQ_FIELD(flags), 0x10000, 0x10000, t); },
       [](OPPN* r, OPPN*) { r->flags = 0x10004; }, true},
      {"IFEQ not held",
       [](ImageBuilder& b, Label t) { b.IfEq(SEQ_FIELD(flags), 0x10000, 0x10000, t); },
       [](OPPN* r, OPPN*) { r->flags = 0x4; }, false},
      {"IFNE", [](ImageBuilder& b, Label t) { b.IfNe(SEQ_FIELD(mov_ptr), 0xFFFFFFFF, 0, t); },
       [](OPPN* r, OPPN*) { r->mov_ptr = SeqRef::At(0); }, true},
      {"IFNE equal", [](ImageBuilder& b, Label t) { b.IfNe(SEQ_FIELD(mov_ptr), 0xFFFFFFFF, 0, t); },
       none, false},
      {"IFB", [](ImageBuilder& b, Label t) { b.IfB(SEQ_FIELD(sqf_gp0), t); },
       [](OPPN* r, OPPN*) { r->sqf_gp0 = 1; }, true},
      {"IFB clear", [](ImageBuilder& b, Label t) { b.IfB(SEQ_FIELD(sqf_gp0), t); }, none, false},
      {"IFNB", [](ImageBuilder& b, Label t) { b.IfNB(SEQ_FIELD(sqf_gp0), t); }, none, true},
      {"IFEQG every eighth step", [](ImageBuilder& b, Label t) { b.IfEqG(SG_SyncCount, 7, 0, t); },
       [](OPPN*, OPPN*) { SyncCount = 16; }, true},
      {"IFEQG other step", [](ImageBuilder& b, Label t) { b.IfEqG(SG_SyncCount, 7, 0, t); },
       [](OPPN*, OPPN*) { SyncCount = 17; }, false},
      {"IFNEG", [](ImageBuilder& b, Label t) { b.IfNeG(SG_AltBuildingView, 1, 0, t); },
       [](OPPN*, OPPN*) { AltBuildingView = 1; }, true},
      {"PIFB", [](ImageBuilder& b, Label t) { b.PIfB(SEQ_FIELD(destOppn), SEQ_FIELD(sqf_gp0), t); },
       [](OPPN* r, OPPN* o) {
         r->destOppn.set(o);
         o->sqf_gp0 = 1;
       },
       true},
      {"PIFB no record",
       [](ImageBuilder& b, Label t) { b.PIfB(SEQ_FIELD(destOppn), SEQ_FIELD(sqf_gp0), t); }, none,
       false},
      {"PIFNB",
       [](ImageBuilder& b, Label t) { b.PIfNB(SEQ_FIELD(destOppn), SEQ_FIELD(sqf_gp0), t); },
       withDest, true},
      {"PIFNB no record",
       [](ImageBuilder& b, Label t) { b.PIfNB(SEQ_FIELD(destOppn), SEQ_FIELD(sqf_gp0), t); }, none,
       false},
      {"PIFEQ",
       [](ImageBuilder& b, Label t) {
         b.PIfEq(SEQ_FIELD(destOppn), SEQ_FIELD(flags), 0x400, 0x400, t);
       },
       [](OPPN* r, OPPN* o) {
         // The other record's 0x404 masked with 0x400 equals 0x400, so the branch is taken because
         // of that record's flags and not the running record's own.
         r->destOppn.set(o);
         o->flags = 0x404;
       },
       true},
      {"PIFEQ no record",
       [](ImageBuilder& b, Label t) {
         // The value compared with is 0, which a missing record read as zeros would match; falling
         // through proves that the reference is tested first.
         b.PIfEq(SEQ_FIELD(destOppn), SEQ_FIELD(flags), 0x400, 0, t);
       },
       none, false},
      {"IFRND certain", [](ImageBuilder& b, Label t) { b.IfRnd(4, 4, t); }, none, true},
      {"IFRND never", [](ImageBuilder& b, Label t) { b.IfRnd(0, 4, t); }, none, false},
      {"LIFRND certain", [](ImageBuilder& b, Label t) { b.LIfRnd(2, 2, t); }, none, true},
      {"LOOP counting down",
       [](ImageBuilder& b, Label t) {
         // LOOP lowers the count from 2 to 1 and jumps because a round is left.
         b.SetLoop(2);
         b.Loop(t);
       },
       none, true},
      {"LOOP at its last round",
       [](ImageBuilder& b, Label t) {
         // The count falls from 1 to 0, so this was the last round and the stream goes on.
         b.SetLoop(1);
         b.Loop(t);
       },
       none, false},
      {"LOOP of 0",
       [](ImageBuilder& b, Label t) {
         // A count of 0 must end the loop too, instead of wrapping round to a huge number of
         // rounds.
         b.SetLoop(0);
         b.Loop(t);
       },
       none, false},
      {"CALLJ answering the target",
       [](ImageBuilder& b, Label t) { b.CallJ(CB_SeqIfSiteParty, t); }, none, true},
      {"CALLJ answering nothing", [](ImageBuilder& b, Label t) { b.CallJ(CB_SeqIfSiteFree, t); },
       none, false},
  };
  // Both callbacks stay in place for the whole table, since they last only as long as these
  // objects.
  ScopedCallback yes(CB_SeqIfSiteParty, ToTarget);
  ScopedCallback no(CB_SeqIfSiteFree, ToNothing);
  for (const BranchCase& c : cases) {
    ImageBuilder b;
    Label s = b.Here();
    Label target = b.NewLabel();
    c.command(b, target);
    b.Frame(3, A);
    b.End();
    b.Place(target);
    b.Frame(3, B);
    b.End();
    Use(b);
    // The globals are reset before the case's own setup, which may change them, so no case sees
    // values left by an earlier one.
    SyncCount = 0;
    AltBuildingView = 0;
    OPPN* rec = Running(b.Ref(s));
    OPPN* other = Add(10, 10);
    c.setup(rec, other);
    RunSeq(rec);
    EXPECT_EQ(rec->gfx, c.jumps ? B : A) << c.name;
  }
  // These globals outlive the test, so they are put back for the tests that follow.
  SyncCount = 0;
  AltBuildingView = 0;
}

TEST_F(ScriptTest, LoopCounts) {
  // Runs the body (a count and a frame) under the given loop set-up and returns its rounds.
  const auto rounds = [this](const std::function<void(ImageBuilder&)>& setLoop) {
    ImageBuilder b;
    Label s = b.Here();
    setLoop(b);
    Label body = b.Here();
    b.AddL(SEQ_FIELD(taskcount), 1);
    b.Frame(3, A);
    b.Loop(body);
    b.End();
    Use(b);
    OPPN* rec = Running(b.Ref(s));
    // A round takes one pass, so 20 passes are more than enough for the five rounds that the
    // largest count here allows.
    for (int i = 0; i < 20; ++i) RunSeq(rec);
    return rec->taskcount;
  };
  // The body stands before LOOP and so runs once even for a count of 0, which makes 0 and 1 alike.
  EXPECT_EQ(rounds([](ImageBuilder& b) { b.SetLoop(0); }), 1);
  EXPECT_EQ(rounds([](ImageBuilder& b) { b.SetLoop(1); }), 1);
  EXPECT_EQ(rounds([](ImageBuilder& b) { b.SetLoop(3); }), 3);

  std::set<int> counts;
  // Many seeds are tried so that each possible count turns up. RNDLOOP may draw only from the
  // shared generator, which the comparison of the local seed confirms in each round.
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    RndSeed = seed * 7919u;
    uint32_t local = RndSeed2;
    counts.insert(rounds([](ImageBuilder& b) { b.RndLoop(5, 2); }));
    EXPECT_EQ(RndSeed2, local);
  }
  // RNDLOOP 5, 2 gives counts from 2 to 5 with both ends included; the exact set shows that no
  // value is missing or out of range.
  EXPECT_EQ(counts, (std::set<int>{2, 3, 4, 5}));

  // LRNDLOOP is the counterpart that draws from the local generator, so now the shared seed must
  // stay put. A single draw can only be checked against the bounds.
  uint32_t sync = RndSeed;
  int local = rounds([](ImageBuilder& b) { b.LRndLoop(5, 2); });
  EXPECT_EQ(RndSeed, sync);
  EXPECT_GE(local, 2);
  EXPECT_LE(local, 5);
}

// A case runs one command on a record prepared by setup, and holds looks at the fields or globals
// afterwards.
struct FieldCase {
  const char* name;
  std::function<void(ImageBuilder&)> command;
  std::function<void(OPPN*)> setup;
  std::function<bool(const OPPN*)> holds;
};

// Each command is followed by a frame, so one run carries it out and then stops.
TEST_F(ScriptTest, FieldAndGlobalCommands) {
  const auto none = [](OPPN*) {};
  // Some worked values: 0x4004 xor 0x4001 is 0x5; 1 plus 0xFFFFFFFE wraps to 0xFFFFFFFF, read as
  // -1; SETPOS -20, 300 also renews the depth key, here half the sum of both, 140. FACEFRONT and
  // FACEBACK turn direction d into 3 - d only when it faces the other way: 2 becomes 1 and 3
  // becomes 0, while 1 already faces front.
  const FieldCase cases[] = {
      {"SETB", [](ImageBuilder& b) { b.SetB(SEQ_FIELD(sqf_trigger)); }, none,
       [](const OPPN* r) { return r->sqf_trigger == 1; }},
      {"CLRB", [](ImageBuilder& b) { b.ClrB(SEQ_FIELD(sqf_noflip)); },
       [](OPPN* r) { r->sqf_noflip = 1; }, [](const OPPN* r) { return r->sqf_noflip == 0; }},
      {"TOGB",
       [](ImageBuilder& b) {
         // Two fields are toggled in one case, one from 1 to 0 and the other from 0 to 1.
         b.TogB(SEQ_FIELD(sqf_gp0));
         b.TogB(SEQ_FIELD(sqf_hostile));
       },
       [](OPPN* r) { r->sqf_gp0 = 1; },
       [](const OPPN* r) { return r->sqf_gp0 == 0 && r->sqf_hostile == 1; }},
      {"SETL", [](ImageBuilder& b) { b.SetL(SEQ_FIELD(teamremap), 5); }, none,
       [](const OPPN* r) { return r->teamremap == 5; }},
      {"XORL", [](ImageBuilder& b) { b.XorL(SEQ_FIELD(flags), 0x4001); },
       [](OPPN* r) { r->flags = 0x4004; }, [](const OPPN* r) { return r->flags == 0x5; }},
      {"ANDL", [](ImageBuilder& b) { b.AndL(SEQ_FIELD(flags2), ~0x800u); },
       [](OPPN* r) { r->flags2 = 0x880; }, [](const OPPN* r) { return r->flags2 == 0x80; }},
      {"ORL", [](ImageBuilder& b) { b.OrL(SEQ_FIELD(flags2), 0x800); },
       [](OPPN* r) { r->flags2 = 0x80; }, [](const OPPN* r) { return r->flags2 == 0x880; }},
      {"ADDL wraps", [](ImageBuilder& b) { b.AddL(SEQ_FIELD(zadjust), 0xFFFFFFFE); },
       [](OPPN* r) { r->zadjust = 1; }, [](const OPPN* r) { return r->zadjust == -1; }},
      {"COPYL", [](ImageBuilder& b) { b.CopyL(SEQ_FIELD(objcarried), SEQ_FIELD(numcarried)); },
       [](OPPN* r) { r->objcarried = 9; }, [](const OPPN* r) { return r->numcarried == 9; }},
      {"SETPOS", [](ImageBuilder& b) { b.SetPos(-20, 300); }, none,
       [](const OPPN* r) { return r->xpos == -20 && r->ypos == 300 && r->scrny == 140; }},
      {"SETG", [](ImageBuilder& b) { b.SetG(SG_AltBuildingView, 1); }, none,
       [](const OPPN*) { return AltBuildingView == 1; }},
      {"XORG", [](ImageBuilder& b) { b.XorG(SG_AltBuildingView, 3); },
       [](OPPN*) { AltBuildingView = 1; }, [](const OPPN*) { return AltBuildingView == 2; }},
      {"PSETB", [](ImageBuilder& b) { b.PSetB(SEQ_FIELD(destOppn), SEQ_FIELD(sqf_trigger)); },
       [](OPPN* r) { r->destOppn.set(r + 1); },
       [](const OPPN* r) { return r->sqf_trigger == 0 && (r + 1)->sqf_trigger == 1; }},
      {"PSETB no record",
       [](ImageBuilder& b) { b.PSetB(SEQ_FIELD(destOppn), SEQ_FIELD(sqf_trigger)); }, none,
       [](const OPPN* r) { return r->sqf_trigger == 0; }},
      {"FACEFRONT of 2", [](ImageBuilder& b) { b.FaceFront(); }, [](OPPN* r) { r->direction = 2; },
       [](const OPPN* r) { return r->direction == 1; }},
      {"FACEFRONT of 3", [](ImageBuilder& b) { b.FaceFront(); }, [](OPPN* r) { r->direction = 3; },
       [](const OPPN* r) { return r->direction == 0; }},
      {"FACEFRONT of 1", [](ImageBuilder& b) { b.FaceFront(); }, [](OPPN* r) { r->direction = 1; },
       [](const OPPN* r) { return r->direction == 1; }},
      {"FACEBACK of 0", [](ImageBuilder& b) { b.FaceBack(); }, none,
       [](const OPPN* r) { return r->direction == 3; }},
      {"FACEBACK of 1", [](ImageBuilder& b) { b.FaceBack(); }, [](OPPN* r) { r->direction = 1; },
       [](const OPPN* r) { return r->direction == 2; }},
      {"FACEBACK of 2", [](ImageBuilder& b) { b.FaceBack(); }, [](OPPN* r) { r->direction = 2; },
       [](const OPPN* r) { return r->direction == 2; }},
  };
  for (const FieldCase& c : cases) {
    ImageBuilder b;
    Label s = b.Here();
    c.command(b);
    b.Frame(3, A);
    b.End();
    Use(b);
    AltBuildingView = 0;
    OPPN* rec = AllocOppn();  // the next slot is its neighbour, for PSETB
    AddOppn(&ProtoOppn, rec, 100, 100);
    OPPN* next = AllocOppn();
    AddOppn(&ProtoOppn, next, 0, 0);
    // The PSETB case reaches the second record as rec + 1, so the test stops here if the slots are
    // not neighbours.
    ASSERT_EQ(next, rec + 1);
    InitSeq(rec, b.Ref(s));
    // The setup must follow InitSeq, which clears fields such as sqf_gp0 and sqf_trigger and would
    // wipe out the prepared values.
    c.setup(rec);
    RunSeq(rec);
    EXPECT_TRUE(c.holds(rec)) << c.name;
  }
  AltBuildingView = 0;
}

// seq_start is both the mark and the return point: GOSUB stores the position after itself there,
// MARK stores the current one, and BACK goes to whatever is stored. A MARK inside a subroutine
// would therefore replace its way back.
TEST_F(ScriptTest, MarksAndSubroutines) {
  ImageBuilder b;
  Label sub = b.NewLabel();
  Label s = b.Here();
  b.Frame(3, A);
  b.Gosub(sub);
  Label back = b.Here();
  b.Frame(3, B);
  b.Mark();
  Label marked = b.Here();
  b.Frame(6, A);
  // This BACK finds the mark set after B and not the older return point, so the stream shows A
  // from here on.
  b.Back();
  b.Place(sub);
  b.Frame(3, B + 2);
  b.Back();
  Use(b);
  OPPN* rec = Running(b.Ref(s));
  // After A, the subroutine's frame is shown in the next pass, as GOSUB itself takes no time.
  EXPECT_EQ(Shown(rec, 2), (std::vector<uint32_t>{A, B + 2}));
  EXPECT_EQ(rec->seq_start, b.Ref(back));  // the return point
  EXPECT_EQ(Shown(rec, 1), (std::vector<uint32_t>{B}));
  EXPECT_EQ(Shown(rec, 5), (std::vector<uint32_t>{A, A, A, A, A}));
  EXPECT_EQ(rec->seq_start, b.Ref(marked));

  ImageBuilder j;
  Label js = j.Here();
  Label idle = j.NewLabel();
  j.Frame(3, A);
  // JUMPMARK jumps and also makes its target the mark. The frame of B is skipped, and the BACK at
  // the end repeats the idle frame without a MARK of its own.
  j.JumpMark(idle);
  j.Frame(3, B);
  j.Place(idle);
  j.Frame(3, B + 2);
  j.Back();
  Use(j);
  rec = Running(j.Ref(js));
  EXPECT_EQ(Shown(rec, 4), (std::vector<uint32_t>{A, B + 2, B + 2, B + 2}));
  EXPECT_EQ(rec->seq_start, j.Ref(idle));
}

// These keep what the callback saw, since a callback for CALL returns nothing.
OPPN* callSeen = nullptr;
SeqRef callPosition{0};
void NoteCall(OPPN* rec) {
  callSeen = rec;
  callPosition = rec->seq_ptr;
}

// The position must be stored in the record before the callback runs, and must already lie behind
// the operand. Otherwise code that reads seq_ptr would find the middle of the command.
TEST_F(ScriptTest, CallRunsWithThePositionPastItsOperand) {
  ScopedCallback call(CB_SeqSetFenceRepeats, NoteCall);
  ImageBuilder b;
  Label s = b.Here();
  b.Call(CB_SeqSetFenceRepeats);
  Label after = b.Here();
  b.Frame(3, A);
  b.End();
  Use(b);
  OPPN* rec = Running(b.Ref(s));
  RunSeq(rec);
  EXPECT_EQ(callSeen, rec);
  EXPECT_EQ(callPosition, b.Ref(after));
  EXPECT_EQ(rec->gfx, A);
}

int childRuns = 0;
int32_t CountChildRun(OPPN*) {
  ++childRuns;
  return 0;
}
// Movement runs before animation, and this order decides how the two spawned children lie on the
// list below.
int32_t RunChannels(OPPN* rec) {
  RunMov(rec);
  RunSeq(rec);
  return 0;
}

// The parent spawns row 3 once from each channel. A new child goes in directly behind its parent,
// so the list grows from parent, movement child to parent, animation child, movement child. The
// children wait for the next pass and take their streams and program from the spawn row.
TEST_F(ScriptTest, SpawnedChildSitsBehindItsParentAndRunsNextPass) {
  ScopedRow parentRow(PRG_Object_prg, RunChannels);
  ScopedRow childRow(PRG_Shrapnel_prg, CountChildRun);
  ImageBuilder b;
  Label childAnim = b.Here();
  b.Frame(30, B);
  b.End();
  Label childMov = b.Here();
  b.Step(1, 0, 0);
  b.End();
  Label anim = b.Here();
  b.Spawn(3);
  // The long frame holds the animation stream through the second pass too.
  b.Frame(300, A);
  b.End();
  Label mov = b.Here();
  b.Spawn(3);
  // A step of zero passes time without moving the parent, so the children can be compared with its
  // starting place.
  b.Step(0, 0, 0);
  b.End();
  Use(b);
  spawn_[3] =
      SpawnRec{b.Ref(childAnim), b.Ref(childMov), ProgramRef{CNV_PRG_START + PRG_Shrapnel_prg}};

  OPPN* parent = Add(40, 60, PRG_Object_prg);
  InitSeq(parent, b.Ref(anim));
  SetMov(parent, b.Ref(mov));
  // Direction and height are set to values other than 0, so that a copied value can be told from a
  // fresh record's.
  parent->direction = 2;
  parent->zadjust = -5;
  childRuns = 0;
  ProcessNME();
  std::vector<OPPN*> list = MainList();
  ASSERT_EQ(list.size(), 3u);
  // The movement channel ran first: its child came first and sits furthest back.
  OPPN* fromMov = list[2];
  OPPN* fromAnim = list[1];
  EXPECT_EQ(list[0], parent);
  // The children already stand behind the running record, yet the pass that made them must not run
  // them.
  EXPECT_EQ(childRuns, 0);
  for (OPPN* child : {fromAnim, fromMov}) {
    EXPECT_EQ(child->destOppn.get(), parent);
    EXPECT_EQ(child->zadjust, -5);
    EXPECT_EQ(child->xpos, 40);
    EXPECT_EQ(child->ypos, 60);
    EXPECT_EQ(child->seq_ptr, b.Ref(childAnim));
    EXPECT_EQ(child->mov_ptr, b.Ref(childMov));
    EXPECT_EQ(child->main_prg.row(), PRG_Shrapnel_prg);
  }
  // Only a spawn from the animation channel passes on the direction; a child from the movement
  // channel starts with 0, though position and height are copied for both.
  EXPECT_EQ(fromAnim->direction, 2);
  EXPECT_EQ(fromMov->direction, 0);
  ProcessNME();
  // Each child ran exactly once in the second pass.
  EXPECT_EQ(childRuns, 2);
}

// Region 0 means that the record was not drawn.
struct SoundCase {
  uint32_t region;
  uint32_t flags;
  bool plays;
};

// Script sounds of a record that was not drawn are silent when it asks so; a silent RNDSOUND
// draws nothing from the local generator.
TEST_F(ScriptTest, SoundsOfUndrawnRecords) {
  // Silence needs both conditions: an undrawn record without OF_QUIETUNSEEN still plays, and so
  // does a drawn one with it.
  const SoundCase cases[] = {{0, OF_QUIETUNSEEN, false}, {1, OF_QUIETUNSEEN, true}, {0, 0, true}};
  for (const SoundCase& c : cases) {
    ImageBuilder b;
    Label s = b.Here();
    b.RndSound({154, 155, 156});
    b.Frame(3, A);
    b.End();
    Use(b);
    OPPN* rec = Running(b.Ref(s));
    rec->pRegion = c.region;
    rec->flags = c.flags;
    uint32_t sync = RndSeed;
    uint32_t local = RndSeed2;
    RunSeq(rec);
    // RNDSOUND picks one of the three sounds with the local generator, so a changed local seed is
    // the sign that a sound was chosen.
    EXPECT_EQ(RndSeed2 != local, c.plays) << c.region << " " << c.flags;
    EXPECT_EQ(RndSeed, sync);
    // The stream goes on to its frame whether or not the sound was played.
    EXPECT_EQ(rec->gfx, A);
  }
}

TEST_F(ScriptTest, StreamStartsResetTheChannel) {
  ImageBuilder b;
  Label s = b.Here();
  b.Frame(3, A);
  b.End();
  Use(b);
  OPPN* rec = Add(0, 0);
  // Fills the fields of both channels with values other than 0, so that each start shows exactly
  // which ones it clears and which it leaves alone.
  const auto dirty = [&] {
    rec->gfx = 5;
    rec->frameno = 5;
    rec->seq_reploop = rec->mov_reploop = 7;
    rec->seq_repeats = rec->mov_repeats = 9;
    rec->sqf_noint = rec->sqf_trigger = rec->sqf_gp0 = 1;
    rec->mov_ptr = rec->mov_start = SeqRef::At(2);
  };
  dirty();
  InitSeq(rec, b.Ref(s));
  EXPECT_EQ(rec->seq_ptr, b.Ref(s));
  EXPECT_EQ(rec->seq_start, b.Ref(s));
  EXPECT_EQ(rec->gfx | rec->frameno, 0u);
  // Joining the fields with "or" gives 0 only if each of them is 0. InitSeq clears the movement
  // counters as well, although the movement stream itself keeps its position.
  EXPECT_EQ(rec->seq_reploop | rec->mov_reploop | rec->seq_repeats | rec->mov_repeats, 0);
  EXPECT_EQ(rec->sqf_noint | rec->sqf_trigger | rec->sqf_gp0, 0);
  EXPECT_EQ(rec->mov_ptr, SeqRef::At(2));  // the movement stream goes on

  dirty();
  // SetSeqOnly differs from InitSeq in keeping sqf_trigger, while sqf_gp0 is cleared by both.
  SetSeqOnly(rec, b.Ref(s));
  EXPECT_EQ(rec->sqf_trigger, 1);
  EXPECT_EQ(rec->sqf_gp0, 0);

  dirty();
  // SetMov resets its own channel only, so the animation's loop count of 7 survives.
  SetMov(rec, b.Ref(s));
  EXPECT_EQ(rec->mov_ptr, b.Ref(s));
  EXPECT_EQ(rec->mov_start, b.Ref(s));
  EXPECT_EQ(rec->mov_reploop | rec->mov_repeats, 0);
  EXPECT_EQ(rec->seq_reploop, 7);
  // An empty reference is accepted and leaves the record without a movement stream.
  SetMov(rec, SeqRef{0});
  EXPECT_EQ(rec->mov_ptr.tag, 0u);

  // A reference before the image is started all the same.
  InitSeq(rec, SeqRef{0x1234});
  EXPECT_EQ(rec->seq_ptr.tag, 0x1234u);
}

// Both commands replace the stream while it is being run. The run must go on at the new position
// at once, so the frame of A behind each command is not shown.
TEST_F(ScriptTest, InitSeqAndSetActionGoOnInTheNewStreamInTheSamePass) {
  ImageBuilder b;
  Label other = b.Here();
  b.Frame(3, B);
  b.End();
  Label action = b.Here();
  b.Frame(3, B + 2);
  b.End();
  Label s = b.Here();
  // The trigger is raised just before INITSEQ, so finding it at 0 afterwards shows that the
  // command does the full reset.
  b.SetB(SEQ_FIELD(sqf_trigger));
  b.InitSeq(other);
  b.Frame(3, A);
  b.End();
  Label act = b.Here();
  b.SetAction(5);
  b.Frame(3, A);
  b.End();
  Use(b);
  actionAnim_[0][5] = b.Ref(action);
  OPPN* rec = Running(b.Ref(s));
  RunSeq(rec);
  EXPECT_EQ(rec->gfx, B);
  EXPECT_EQ(rec->sqf_trigger, 0);

  rec = Running(b.Ref(act));
  rec->oppntype = 0;
  RunSeq(rec);
  // SETACTION 5 looked up row 0, column 5 and went straight on to that stream's frame.
  EXPECT_EQ(rec->gfx, B + 2);
  EXPECT_EQ(rec->action, 5);
  // In a house the stream goes on after the command.
  rec = Running(b.Ref(act));
  rec->oppntype = 0;
  // With this set, SetAction records the action but leaves seq_ptr alone, so the frame behind the
  // command is reached.
  rec->sqf_inhouse = 1;
  RunSeq(rec);
  EXPECT_EQ(rec->gfx, A);
  EXPECT_EQ(rec->action, 5);
}

}  // namespace
