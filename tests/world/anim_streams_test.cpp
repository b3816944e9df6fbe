// The built-in animation content run on the interpreter: every character type in every action
// and facing, every tool, the recoil's return into an interrupted attack, and the rules by which
// the streams signal the person program.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/frame_map.h"
#include "world/map_view.h"
#include "tests/world/script_fixture.h"
#include "world/anim_frames.h"
#include "world/script_check.h"

namespace {

using worldtest::ScopedCallback;
using worldtest::ScriptTest;

bool Covered(int type, int action) { return static_cast<bool>(ActionAnimTable[type][action]); }

// Which bank frame a sprite id shows, and whether the frame map names it.
struct Frame {
  uint32_t slot;
  uint32_t frame;
};
Frame Decode(uint32_t sprite) {
  uint32_t id = sprite & kSpriteNumberMask;
  uint32_t frames = kFramesPerSlot;
  return {id / frames, id % frames};
}
bool InFrameMap(uint32_t sprite) {
  Frame f = Decode(sprite);
  switch (f.slot) {
    case anim::kSlotPeople:
      return f.frame < anim::kPeopleFrames;
    case anim::kSlotTools:
      return f.frame < anim::kToolFrames;
    case anim::kSlotEffects:
      return f.frame >= anim::kEffectFirstFrame && f.frame < anim::kEffectEndFrame;
    default:
      return false;
  }
}

enum class Outcome { Ended, Looped, Running };

struct RunResult {
  Outcome outcome = Outcome::Running;
  int passes = 0;
  int triggers = 0;  // passes on which sqf_trigger went from clear to set
  std::vector<uint32_t> shown;
};

class AnimStreams : public ScriptTest {
 protected:
  OPPN* rec_ = nullptr;

  void SetUp() override {
    ScriptTest::SetUp();
    rec_ = Add(400, 400);
  }

  // The record, fresh, as a person of `type` facing `direction`.
  OPPN* Person(int type, int direction = 0) {
    InitSeq(rec_, SeqRef{0});
    SetMov(rec_, SeqRef{0});
    rec_->oppntype = type;
    rec_->direction = direction;
    rec_->flags = OF_CANBEHIT;
    rec_->flags2 = 0;
    rec_->tool = 0;
    rec_->action = 0;
    rec_->sqf_recoil = 0;
    rec_->sqf_inhouse = 0;
    rec_->sqf_noflip = 0;
    rec_->targetSite = HouseRef{0};
    rec_->zadjust = 0;
    rec_->xpos = 400;
    rec_->ypos = 400;
    return rec_;
  }

  // Runs both channels until the animation stream ends or its state at a pass boundary comes
  // round again (it loops). `release` is the pass on which the person program would let a
  // knocked-out person get up (sqf_gp0), 0 for never.
  static RunResult Run(OPPN* rec, int maxPasses, int release = 0) {
    RunResult r;
    std::set<std::tuple<uint32_t, int32_t, int32_t, uint32_t, uint32_t, int32_t, uint8_t>> seen;
    for (r.passes = 1; r.passes <= maxPasses; ++r.passes) {
      if (r.passes == release) rec->sqf_gp0 = 1;
      uint8_t before = rec->sqf_trigger;
      RunMov(rec);
      RunSeq(rec);
      if (!before && rec->sqf_trigger) ++r.triggers;
      r.shown.push_back(rec->gfx);
      if (!rec->seq_ptr) {
        r.outcome = Outcome::Ended;
        return r;
      }
      if (r.passes < release) continue;  // waiting to be let up is no loop
      auto state = std::make_tuple(rec->seq_ptr.tag, rec->seq_repeats, rec->seq_reploop,
                                   rec->seq_start.tag, rec->mov_ptr.tag, rec->action,
                                   rec->sqf_gp0);
      if (!seen.insert(state).second) {
        r.outcome = Outcome::Looped;
        return r;
      }
    }
    --r.passes;
    return r;
  }

  // The frames a person of `type` facing `direction` shows must be its own type's (or a tool's),
  // turned for the facing.
  static void ExpectTurned(const std::vector<uint32_t>& shown, int direction,
                           const std::string& what) {
    for (uint32_t gfx : shown) {
      ASSERT_NE(gfx, 0u) << what << ": a person vanished";
      ASSERT_TRUE(InFrameMap(gfx)) << what << std::hex << ": sprite 0x" << gfx;
      Frame f = Decode(gfx);
      if (f.slot != anim::kSlotPeople && f.slot != anim::kSlotTools) continue;
      EXPECT_EQ((f.frame & 1) != 0, direction >= 2) << what << ": the view for the facing";
      EXPECT_EQ((gfx & kPrintMirror) != 0, direction == 1 || direction == 2) << what;
    }
  }
};

std::string Name(int type, int action, int direction) {
  return "type " + std::to_string(type) + " action " + std::to_string(action) + " facing " +
         std::to_string(direction);
}

TEST_F(AnimStreams, EveryTypeInEveryActionAndFacingEndsOrLoops) {
  for (int type = 0; type < kAnimTypes; ++type)
    for (int action = 0; action < kActionCodes; ++action) {
      if (!Covered(type, action)) continue;
      for (int direction = 0; direction < 4; ++direction) {
        std::string what = Name(type, action, direction);
        OPPN* p = Person(type, direction);
        if (action >= 8 && action <= 11) {  // entered as SetAction enters a recoil
          SetSeqOnly(p, ActionAnimTable[type][0]);
          p->seq_ptr = ActionAnimTable[type][action];
          p->sqf_recoil = 1;
        } else {
          SetSeqOnly(p, ActionAnimTable[type][action]);
          p->action = action;
        }
        RunResult r = Run(p, 3000, 40);
        EXPECT_NE(r.outcome, Outcome::Running) << what;
        ExpectTurned(r.shown, direction, what);
        for (uint32_t gfx : r.shown) {
          Frame f = Decode(gfx);
          if (f.slot == anim::kSlotPeople) {
            EXPECT_EQ(f.frame / (anim::kPoses * 2), static_cast<uint32_t>(type)) << what;
          }
        }
        if (action >= 8 && action <= 11) {
          EXPECT_EQ(p->sqf_recoil, 0) << what;
        }
        if (action == 12 || action == 13 || action == 14 || action == 15 || action == 20) {
          EXPECT_EQ(r.outcome, Outcome::Ended) << what;
        }
      }
    }
}

TEST_F(AnimStreams, EveryToolStreamEndsOrLoopsOnItsHoldersFrames) {
  for (int tool = 0; tool < kAnimTools; ++tool)
    for (int c = 0; c < kToolStreams; ++c)
      for (int direction = 0; direction < 4; ++direction) {
        std::string what = "tool " + std::to_string(tool) + " column " + std::to_string(c);
        OPPN* p = Person(anim::ToolHolderType(tool), direction);
        p->tool = tool;
        SetSeqOnly(p, ToolAnimTable[tool][c]);
        RunResult r = Run(p, 2000);
        EXPECT_EQ(r.outcome, Outcome::Looped) << what;
        ExpectTurned(r.shown, direction, what);
        // Attacks signal once, at their blow; work does not signal.
        EXPECT_EQ(r.triggers, c >= 2 ? 1 : 0) << what;
        EXPECT_EQ(p->sqf_gp0, 0) << what;
      }
}

// SetAction reaches the tool streams for the types that hold tools, and the type's own rows for
// everybody else.
TEST_F(AnimStreams, AttacksAndWorkGoThroughTheToolTable) {
  for (int seed = 0; seed < 16; ++seed) {
    RndSeed = static_cast<uint32_t>(seed * 7919 + 1);
    OPPN* p = Person(2);
    p->tool = 8;
    SetAction(p, 16);
    EXPECT_TRUE(p->seq_start == ToolAnimTable[8][2] || p->seq_start == ToolAnimTable[8][3]);
    p = Person(0);
    p->tool = 3;
    SetAction(p, 19);
    EXPECT_TRUE(p->seq_start == ToolAnimTable[3][0] || p->seq_start == ToolAnimTable[3][1]);
    p = Person(9);
    SetAction(p, 16);
    EXPECT_TRUE(p->seq_start == ActionAnimTable[9][16] || p->seq_start == ActionAnimTable[9][17]);
  }
}

// Every attack: a blow on its first pass is interrupted by a recoil, which, once the knock-back
// has run, goes back to the attack's mark, and the blow then lands (the signal after HIT).
TEST_F(AnimStreams, RecoilResumesAnInterruptedAttackAtItsMark) {
  struct Attack {
    int type;
    int tool;
    SeqRef stream;
  };
  std::vector<Attack> attacks;
  for (int type = 0; type < kAnimTypes; ++type)
    for (int a : {16, 17})
      if (Covered(type, a)) attacks.push_back({type, 0, ActionAnimTable[type][a]});
  for (int tool = 0; tool < kAnimTools; ++tool)
    for (int c = 2; c < kToolStreams; ++c)
      attacks.push_back({anim::ToolHolderType(tool), tool, ToolAnimTable[tool][c]});

  for (const Attack& attack : attacks) {
    std::string what = "type " + std::to_string(attack.type) + " tool " +
                       std::to_string(attack.tool) + " at 0x" + std::to_string(attack.stream.tag);
    OPPN* p = Person(attack.type);
    p->tool = attack.tool;
    SetSeqOnly(p, attack.stream);
    p->action = 16;
    RunSeq(p);
    ASSERT_EQ(p->sqf_trigger, 0) << what << ": the blow came on the first pass";
    SetAction(p, 8);
    SetMov(p, KnockBackSeqOf(9));
    EXPECT_EQ(p->action, 16) << what;
    int passes = 0;
    while (p->sqf_recoil && passes++ < 100) {
      RunMov(p);
      RunSeq(p);
    }
    ASSERT_EQ(p->sqf_recoil, 0) << what;
    EXPECT_FALSE(p->mov_ptr) << what;
    EXPECT_EQ(p->seq_start, attack.stream) << what << ": not back at the attack's mark";
    EXPECT_EQ(p->sqf_trigger, 0) << what;
    for (passes = 0; !p->sqf_trigger && passes < 30; ++passes) RunSeq(p);
    EXPECT_EQ(p->sqf_trigger, 1) << what << ": the resumed attack never struck";
  }
}

// Standing leads to an idle variant, which signals and stands again; acknowledging does not.
TEST_F(AnimStreams, StandingIdlesSignalAndAcknowledgingDoesNot) {
  for (int type = 0; type < kAnimTypes; ++type) {
    if (!Covered(type, 2)) continue;
    for (int seed : {1, 2, 3}) {
      RndSeed = static_cast<uint32_t>(seed);
      OPPN* p = Person(type);
      SetAction(p, 2);
      int passes = 0;
      while (!p->sqf_trigger && passes++ < 400) RunSeq(p);
      EXPECT_EQ(p->sqf_trigger, 1) << "type " << type;
      EXPECT_EQ(p->action, 2) << "type " << type << ": standing again after the idle";
    }
    OPPN* p = Person(type);
    SetAction(p, 7);
    for (int pass = 0; pass < 40 && p->action == 7; ++pass) RunSeq(p);
    EXPECT_EQ(p->action, 2) << "type " << type;
    EXPECT_EQ(p->sqf_trigger, 0) << "type " << type;
  }
}

TEST_F(AnimStreams, DancingAndPausingSignalBeatingOnADoorEnds) {
  for (int type = 0; type < kAnimTypes; ++type) {
    if (Covered(type, 18)) {
      OPPN* p = Person(type);
      SetAction(p, 18);
      RunResult r = Run(p, 400);
      EXPECT_EQ(r.outcome, Outcome::Looped) << "type " << type;
      EXPECT_EQ(r.triggers, 1) << "type " << type;
      EXPECT_EQ(p->action, 18) << "type " << type << ": dancing on";
    }
    if (Covered(type, 21)) {
      OPPN* p = Person(type);
      SetAction(p, 21);
      int passes = 0;
      while (!p->sqf_trigger && passes++ < 100) RunSeq(p);
      EXPECT_EQ(p->sqf_trigger, 1) << "type " << type;
      EXPECT_EQ(p->action, 2) << "type " << type;
    }
    if (Covered(type, 20)) {
      OPPN* p = Person(type);
      SetAction(p, 20);
      RunResult r = Run(p, 100);
      EXPECT_EQ(r.outcome, Outcome::Ended) << "type " << type;
      EXPECT_EQ(r.triggers, 0) << "type " << type;
    }
  }
}

// Action 22 of a person without a target house: hands up until the waylayer lets go (sqf_gp0),
// then the signal that ends its wait.
TEST_F(AnimStreams, HeldUpPeopleWaitForTheirRelease) {
  int tested = 0;
  for (int type = 0; type < kAnimTypes; ++type) {
    if (!Covered(type, 22)) continue;
    ++tested;
    OPPN* p = Person(type);
    SetAction(p, 22);
    RunResult r = Run(p, 200);
    EXPECT_EQ(r.outcome, Outcome::Looped) << "type " << type;
    EXPECT_EQ(r.triggers, 0) << "type " << type;
    p->sqf_gp0 = 1;
    for (int pass = 0; pass < 5; ++pass) RunSeq(p);
    EXPECT_EQ(p->sqf_trigger, 1) << "type " << type;
    EXPECT_EQ(p->action, 2) << "type " << type;
  }
  EXPECT_EQ(tested, 6);
}

// Actions 22 and 23 of the fence workers with a target house: one stroke, its signal, then
// guarding without further signals.
TEST_F(AnimStreams, FenceStrokesSignalAtTheStroke) {
  for (int type : {0, 1, 9})
    for (int action : {22, 23}) {
      OPPN* p = Person(type);
      p->targetSite = HouseRef{HseNum + 3};
      SetAction(p, action);
      RunResult r = Run(p, 300);
      EXPECT_EQ(r.outcome, Outcome::Looped) << Name(type, action, 0);
      EXPECT_EQ(r.triggers, 1) << Name(type, action, 0);
      EXPECT_EQ(p->sqf_gp0, 0);
    }
}

TEST_F(AnimStreams, EverySpriteOfTheImageIsInTheFrameMap) {
  std::vector<std::string> errors =
      CheckSeqSprites(BuiltInSeqImage(), [](uint32_t id) { return InFrameMap(id); });
  for (const std::string& e : errors) ADD_FAILURE() << e;
}

// The image's named streams and their signals.
class NamedStreams : public AnimStreams {
 protected:
  OPPN* Object(SeqEntry entry, int type = kDummyType) {
    OPPN* p = Person(type);
    InitSeq(p, SeqEntryRef(entry));
    return p;
  }
};

// Movement streams that persons run end, since a recoil waits for the movement channel to stop.
TEST_F(NamedStreams, EveryStreamEndsOrLoopsAndPersonMovementsEnd) {
  const std::set<std::string> personMoves = {
      "movEnterHouse", "movArc",     "movKnockBack",     "movKnockBackPistol",
      "movKnockBackUzi", "movKnockBackShotgun", "movFlyUp", "movCarried", "movKidnapCarried",
      "movGhostFloat", "movBribeCarry", "movLeaveHouse"};
  for (const SeqEntryRow& row : SeqEntries) {
    OPPN* p = Person(13);
    if (row.chan == SeqChan::Move) {
      SetMov(p, SeqEntryRef(row.id));
      std::set<std::pair<uint32_t, int32_t>> seen;
      bool ended = false, looped = false;
      for (int pass = 0; pass < 2000 && !ended && !looped; ++pass) {
        RunMov(p);
        ended = !p->mov_ptr;
        looped = !ended && !seen.insert({p->mov_ptr.tag, p->mov_repeats}).second;
      }
      EXPECT_TRUE(ended || looped) << row.name;
      if (personMoves.count(row.name)) {
        EXPECT_TRUE(ended) << row.name;
      }
      continue;
    }
    InitSeq(p, SeqEntryRef(row.id));
    RunResult r = Run(p, 3000);
    EXPECT_NE(r.outcome, Outcome::Running) << row.name;
    for (uint32_t gfx : r.shown) {
      if (gfx) {
        EXPECT_TRUE(InFrameMap(gfx)) << row.name << std::hex << " 0x" << gfx;
      }
    }
  }
}

bool gPartyOn = false;
bool gHaunted = false;
SeqRef WhileParty(OPPN*, SeqRef target) { return gPartyOn ? target : SeqRef{0}; }
SeqRef UnlessHaunted(OPPN*, SeqRef target) { return gHaunted ? SeqRef{0} : target; }

TEST_F(NamedStreams, PollStreamsSignalWhenThePartyOrTheHauntingIsOver) {
  ScopedCallback party(CB_SeqIfSiteParty, WhileParty);
  ScopedCallback haunt(CB_SeqIfNoSiteOrSiteFlagClear, UnlessHaunted);
  gPartyOn = gHaunted = true;
  for (SeqEntry entry : {SE_seqPollTrigger, SE_seqPollTriggerLoop}) {
    OPPN* p = Object(entry, 14);
    for (int pass = 0; pass < 100; ++pass) RunSeq(p);
    EXPECT_EQ(p->sqf_trigger, 0) << SeqEntries[entry].name;
    EXPECT_EQ(p->gfx, 0u);
  }
  // The party's guest waits for the party only, the ghost for the haunting only.
  gPartyOn = false;
  OPPN* p = Object(SE_seqPollTrigger, 14);
  for (int pass = 0; pass < 6; ++pass) RunSeq(p);
  EXPECT_EQ(p->sqf_trigger, 1);
  p = Object(SE_seqPollTriggerLoop, 12);
  for (int pass = 0; pass < 30; ++pass) RunSeq(p);
  EXPECT_EQ(p->sqf_trigger, 0);
  gHaunted = false;
  for (int pass = 0; pass < 6; ++pass) RunSeq(p);
  EXPECT_EQ(p->sqf_trigger, 1);
  EXPECT_FALSE(p->seq_ptr);
}

TEST_F(NamedStreams, InHouseScriptsSignalOnceAfterTheirStay) {
  for (SeqEntry entry : {SE_seqInHouseWorker, SE_seqInHousePolice, SE_seqInHouseGangster,
                         SE_seqInHouseResidential, SE_seqInHouseOther, SE_seqPaidVisit}) {
    OPPN* p = Object(entry, 0);
    for (int pass = 1; pass <= 40; ++pass) {
      RunSeq(p);
      ASSERT_EQ(p->sqf_trigger, 0) << SeqEntries[entry].name << " pass " << pass;
    }
    RunSeq(p);
    EXPECT_EQ(p->sqf_trigger, 1) << SeqEntries[entry].name;
    p->sqf_trigger = 0;
    RunResult r = Run(p, 400);
    EXPECT_EQ(r.outcome, Outcome::Looped) << SeqEntries[entry].name;
    EXPECT_EQ(r.triggers, 0) << SeqEntries[entry].name;
  }
}

// The reactions show the reacting undesirable's own frames (a hood's for anybody else) and end
// with the signal the action lists wait for.
TEST_F(NamedStreams, ReactionsSignalAtTheirEndInTheReactorsFrames) {
  for (int k = 0; k < 5; ++k)
    for (int type : {9, 10, 11, 12, 13, 14, 4}) {
      OPPN* p = Object(static_cast<SeqEntry>(SE_seqReactionA + k), type);
      RunResult r = Run(p, 200);
      EXPECT_EQ(r.outcome, Outcome::Ended);
      EXPECT_EQ(p->sqf_trigger, 1);
      int shownType = type == 4 ? 13 : type;
      for (uint32_t gfx : r.shown)
        EXPECT_EQ(Decode(gfx).frame / (anim::kPoses * 2), static_cast<uint32_t>(shownType))
            << "reaction " << k << " type " << type;
    }
}

TEST_F(NamedStreams, WaitsOfTheActionListsEndOnTheirSignals) {
  // The kidnap inside the house, the dog getting up and biting: a signal each.
  for (SeqEntry entry : {SE_seqKidnap, SE_seqActDogWake, SE_seqActDogAttack}) {
    RunResult r = Run(Object(entry, 13), 200);
    EXPECT_EQ(r.outcome, Outcome::Ended) << SeqEntries[entry].name;
    EXPECT_EQ(r.triggers, 1) << SeqEntries[entry].name;
  }
  // The saboteur watching for the bomber signals after 240 ticks and watches on.
  OPPN* p = Object(SE_seqActBombWait, 11);
  for (int pass = 1; pass <= 80; ++pass) {
    RunSeq(p);
    ASSERT_EQ(p->sqf_trigger, 0) << "pass " << pass;
  }
  RunSeq(p);
  EXPECT_EQ(p->sqf_trigger, 1);
  EXPECT_EQ(Run(p, 400).outcome, Outcome::Looped);
}

TEST_F(NamedStreams, TheCageStandsUntilThePrisonerIsLockedUp) {
  OPPN* prisoner = Add(300, 300);
  prisoner->flags = 0x400;
  OPPN* cage = Object(SE_seqCage);
  cage->destOppn.set(prisoner);
  RunResult r = Run(cage, 100);
  EXPECT_EQ(r.outcome, Outcome::Looped);
  EXPECT_NE(cage->gfx, 0u);
  cage->sqf_gp0 = 1;  // the door swings while the cage program says so
  uint32_t shut = cage->gfx;
  for (int pass = 0; pass < 3; ++pass) RunSeq(cage);
  EXPECT_NE(cage->gfx, shut);
  prisoner->flags |= 0x800;
  for (int pass = 0; pass < 3; ++pass) RunSeq(cage);
  EXPECT_FALSE(cage->seq_ptr);
}

int gMarksCleared = 0;
int32_t gHeightWhenCleared = 1;
void CountClear(OPPN* rec) {
  ++gMarksCleared;
  gHeightWhenCleared = rec->zadjust;
}

// A dropped object keeps the frame its creator gave it, lands, and only then clears its mark.
TEST_F(NamedStreams, DroppedObjectsLandThenClearTheirMark) {
  ScopedCallback clear(CB_SeqClearSpfxUnderOppn, CountClear);
  for (SeqEntry entry : {SE_seqObjectDrop, SE_seqDeliveryMarker, SE_seqActProductPlaced,
                         SE_seqActGunkPlaced}) {
    gMarksCleared = 0;
    gHeightWhenCleared = 1;
    OPPN* p = Object(entry);
    p->frameno = anim::EffectSprite(anim::kFxDebris);
    RunResult r = Run(p, 200);
    EXPECT_EQ(r.outcome, Outcome::Ended) << SeqEntries[entry].name;
    EXPECT_EQ(gMarksCleared, 1) << SeqEntries[entry].name;
    EXPECT_EQ(gHeightWhenCleared, 0) << SeqEntries[entry].name;
    for (uint32_t gfx : r.shown) EXPECT_EQ(gfx, anim::EffectSprite(anim::kFxDebris));
  }
}

TEST_F(NamedStreams, TheSiteWatchClearsTheFenceMarksOnceThePiecesHaveLanded) {
  ScopedCallback clear(CB_SeqClearSpfxAroundSite, CountClear);
  gMarksCleared = 0;
  OPPN* piece = Object(SE_seqFenceDrop);
  OPPN* watch = Add(0, 0);
  InitSeq(watch, SeqEntryRef(SE_seqSiteWatch));
  for (int pass = 0; pass < 100; ++pass) {
    RunMov(piece);
    RunSeq(piece);
    RunSeq(watch);
    if (gMarksCleared) {
      EXPECT_EQ(piece->zadjust, 0);
      break;
    }
  }
  EXPECT_EQ(gMarksCleared, 1);
}

SeqRef Holds(OPPN*, SeqRef target) { return target; }

// The status icons over a house: the first state that holds, nothing while the alternative
// building view is on, and the crime level the crime test leaves in activitycount.
TEST_F(NamedStreams, HouseStatusShowsTheFirstStateThatHolds) {
  OPPN* p = Object(SE_seqHouseStatus);
  Run(p, 20);
  EXPECT_EQ(p->sqf_gp0, 1);
  EXPECT_EQ(p->gfx, 0u);
  {
    ScopedCallback empty(CB_SeqIfOwnerHouseEmpty, Holds);
    ScopedCallback haunted(CB_SeqIfOwnerHouseFlagD, Holds);
    p = Object(SE_seqHouseStatus);
    RunSeq(p);
    EXPECT_EQ(p->gfx, anim::StatusSprite(anim::kIconGhost));
  }
  ScopedCallback crime(CB_SeqIfOwnerHouseCrime, Holds);
  const std::pair<int32_t, anim::StatusIcon> levels[] = {
      {1, anim::kIconCrime1}, {2, anim::kIconCrime2}, {0, anim::kIconCrime3}, {4, anim::kIconRaid}};
  for (const auto& [level, icon] : levels) {
    p = Object(SE_seqHouseStatus);
    p->activitycount = level;
    RunSeq(p);
    EXPECT_EQ(p->gfx, anim::StatusSprite(icon)) << "level " << level;
  }
  AltBuildingView = 1;
  p = Object(SE_seqHouseStatus);
  RunSeq(p);
  EXPECT_EQ(p->gfx, 0u);
  AltBuildingView = 0;
}

}  // namespace
