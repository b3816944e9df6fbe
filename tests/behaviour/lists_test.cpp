// The built-in action lists, the list check and the list-control subactions.
#include <gtest/gtest.h>

#include <vector>

#include "behaviour/action_lists.h"
#include "behaviour/list_check.h"
#include "behaviour/person.h"
#include "behaviour/tables/subaction_table.h"
#include "world/step_counters.h"
#include "platform/balance.h"
#include "tests/behaviour/mini_world.h"
#include "world/scripts.h"
#include "world/tasks.h"

namespace behaviourtest {
namespace {

// Numbers are stored shifted up by kNumberBase. A label scan compares raw words with a subaction
// code, so a bare 5 could be taken for the subaction with code 5.
constexpr uint32_t N(uint32_t n) { return kNumberBase + n; }

// The byte offset of each built-in list, in table order, in the form CheckListArea and IsListStart
// take.
std::vector<uint32_t> Starts() {
  std::vector<uint32_t> out;
  for (ActRef r : ListStarts) out.push_back(r.offset());
  return out;
}

// Two bytes for each element between SofSeq and EofSeq.
uint32_t SeqBytes() { return static_cast<uint32_t>(EofSeq - SofSeq) * 2; }

std::span<const uint32_t> Area() { return {SofAct, static_cast<size_t>(EofAct - SofAct)}; }

TEST(ActionLists, LieBackToBackInTableOrder) {
  EXPECT_EQ(ListStarts[0].offset(), 0u);
  // Strictly greater, so two table entries cannot share a start and no list but the last can be
  // empty.
  for (size_t i = 1; i < kListCount; ++i)
    EXPECT_GT(ListStarts[i].offset(), ListStarts[i - 1].offset()) << ListNames[i];
  EXPECT_LT(static_cast<size_t>(EofAct - SofAct) * 4, kActAreaMaxBytes);
  EXPECT_EQ(ListStarts[LI_ListWalkTo], ListWalkTo);
  EXPECT_EQ(ListStarts[LI_ListTeamStartPeople], ListTeamStartPeople);
  EXPECT_STREQ(ListNames[LI_ListGoHome], "ListGoHome");
  // A list position survives the saved form and is refused off a word start or the area.
  for (ActRef r : ListStarts) {
    EXPECT_TRUE(RefInRange(RefKind::Act, r.tag));
    EXPECT_EQ(ActRef::At(r.offset()), r);
  }
  // Two bytes on from a start falls inside a four-byte word.
  EXPECT_FALSE(RefInRange(RefKind::Act, ListGoHome.tag + 2));
  // EofAct is one past the last word, so the position there is already outside the area.
  EXPECT_FALSE(
      RefInRange(RefKind::Act, CNV_ACT_START + static_cast<uint32_t>(EofAct - SofAct) * 4));
}

// ListKnockOut has no end word of its own: its three words take 12 bytes and the next word read is
// the first of ListWork. Putting a list between the two, or a 0 after satAfterKnockout, would
// break the run-on.
TEST(ActionLists, KnockOutRunsOnIntoWork) {
  const uint32_t* knockOut = SofAct + ListKnockOut.offset() / 4;
  EXPECT_EQ(knockOut[0], static_cast<uint32_t>(satDropObject));
  EXPECT_EQ(knockOut[1], static_cast<uint32_t>(satUnconscious));
  EXPECT_EQ(knockOut[2], static_cast<uint32_t>(satAfterKnockout));
  EXPECT_EQ(ListKnockOut.offset() + 12, ListWork.offset());
}

TEST(ActionLists, OperandsAreStoredByKind) {
  const uint32_t* pave = SofAct + ListPave.offset() / 4;
  // satStartTime, satStartMove, satDoneRoad, satBuild, satRepeatTill 10000 label satStartMove, end
  EXPECT_EQ(pave[4], static_cast<uint32_t>(satRepeatTill));
  // The three operand kinds differ in storage: a number carries kNumberBase, a label is the bare
  // code of the subaction to jump to, and a list is the tag of its start.
  EXPECT_EQ(pave[5], N(10000));
  EXPECT_EQ(pave[6], static_cast<uint32_t>(satStartMove));
  EXPECT_EQ(pave[7], 0u);
  const uint32_t* goAndWait = SofAct + ListGoAndWait.offset() / 4;
  EXPECT_EQ(goAndWait[4], ListGoHome.tag);
}

TEST(ListCheck, PassesTheBuiltInAreaAndTables) {
  std::vector<uint32_t> starts = Starts();
  auto fault = CheckListArea(Area(), starts, SeqBytes());
  EXPECT_FALSE(fault) << (fault ? fault->what : "") << " at word " << (fault ? fault->word : 0);
  // These tables hold list positions outside the area, which CheckListArea is not given, so they
  // are checked here one by one.
  for (const UndesLists& row : UndesActionLists) {
    EXPECT_TRUE(IsListStart(row.move, starts));
    EXPECT_TRUE(IsListStart(row.main, starts));
    EXPECT_TRUE(IsListStart(row.abort, starts));
    EXPECT_TRUE(IsListStart(row.caught, starts));
  }
  for (ActRef r : RaidLists) EXPECT_TRUE(IsListStart(r, starts));
  EXPECT_FALSE(IsListStart(ActRef{ListGoHome.tag + 4}, starts));
}

TEST(ListCheck, RejectsBadLists) {
  struct Case {
    const char* name;
    std::vector<uint32_t> words;
    const char* what;
  };
  // Each case is a single list starting at word 0, and `what` is the fault expected, null for
  // none. In "label on an operand" the satJump at word 4 looks back for satStop and meets word 3
  // first, which is the label of satRepeatTill, not the real satStop at word 0.
  const Case cases[] = {
      {"good", {satStartTime, satSetLoop, satDummy, satRepeatTill, N(10), satSetLoop, 0}, nullptr},
      {"label later", {satJump, satStop, satStop, 0}, "label not earlier in the list"},
      {"label on itself", {satJump, satJump, 0}, "label not earlier in the list"},
      {"operand in 1..144", {satSetHFlags, 5, 0}, "operand where a label scan looks"},
      {"number below the base", {satSetTask, 3, 0}, "bad number operand"},
      {"operand missing", {satStop, satSetTask}, "operands run past the list's end"},
      {"extra operand", {satStop, N(3), 0}, "not a subaction code"},
      {"no end", {satStop, satDummy}, "list has no end"},
      {"words after the end", {satStop, 0, satStop, 0}, "words after the list's end"},
      {"label on an operand",
       {satStop, satRepeatTill, N(1), satStop, satJump, satStop, 0},
       "label lands on an operand"},
      {"list operand off a start",
       {satNewActLst, CNV_ACT_START + 4},
       "list operand not on a list start"},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> starts = {0};
    auto fault = CheckListArea(c.words, starts, SeqBytes());
    if (!c.what) {
      EXPECT_FALSE(fault) << c.name << ": " << (fault ? fault->what : "");
      continue;
    }
    // Has to stop the test here, since the next line reads through `fault`.
    ASSERT_TRUE(fault) << c.name;
    EXPECT_STREQ(fault->what, c.what) << c.name;
  }
}

TEST(SubactionTable, RowsMatchTheirCodes) {
  for (int i = 0; i < kSubactionCount; ++i) {
    const SubactionRow& row = SubactionTable[static_cast<size_t>(i)];
    // The table is indexed by code, so a row out of place would give a subaction another one's
    // handler.
    EXPECT_EQ(row.code, i);
    EXPECT_NE(row.handler, nullptr) << row.name;
    // With position 0, rfind can match at the very start alone, which makes this a prefix test.
    EXPECT_EQ(std::string(row.name).rfind("sat", 0), 0u) << row.name;
  }
  EXPECT_EQ(SubactionTable[satRepeatTill].operandCount, 2);
  EXPECT_EQ(SubactionTable[satNone].postStep, IdlePostStep);
}

// A person running lists of the test's own area.
class OwnListTest : public MiniWorld {
 protected:
  // Installs the words as the area; the person runs from word `start`.
  OPPN* Run(std::vector<uint32_t> words, uint32_t start = 0) {
    // The area must be in place before the person is added, because its list position is an offset
    // into it: word `start` lies at byte start * 4.
    UseListArea(std::move(words));
    return AddPerson(kCharWorker, 1, 0, 0, ActRef::At(start * 4));
  }
  // The word to be read next, one past the subaction being run when that has no operands.
  uint32_t ReadIndex(const OPPN* p) const { return p->subactionList.offset() / 4; }
};

TEST_F(OwnListTest, RepeatTillJumpsBackToTheLoopUntilTheTimeHasPassed) {
  OPPN* p = Run({satStartTime, satSetLoop, satDummy, satRepeatTill, N(5), satSetLoop, satStop, 0});
  // satStartTime and satSetLoop take no step of their own: the first sub-step already ends on
  // satDummy.
  SubStep(1);
  EXPECT_EQ(p->subaction, satDummy);
  for (int i = 0; i < 3; ++i) {
    SubStep(1);
    EXPECT_EQ(p->subaction, satDummy) << i;  // back at satSetLoop, then the dummy again
  }
  SubStep(2);
  EXPECT_EQ(p->subaction, satStop);
}

TEST_F(OwnListTest, LabelScanStartsAtTheNumberOperand) {
  // satRepeatTill 28, label satWaitTrigger: scans past its own words to the nearest word 28.
  OPPN* p = Run({satWaitTrigger, satStartTime, satRepeatTill, N(100), satWaitTrigger, 0}, 1);
  SubStep(1);
  EXPECT_EQ(p->subaction, satWaitTrigger);
  // Word 0 was run, so word 1 is next. A scan begun at the label would have matched word 4 itself
  // and left 5 here.
  EXPECT_EQ(ReadIndex(p), 1u);
}

TEST_F(OwnListTest, UntilFlagJumpsUntilTheFlagIsSet) {
  OPPN* p = Run({satDummy, satUntilFlag, satDummy, satWaitTrigger, 0});
  // The flag is still 0, so satUntilFlag keeps going back to word 0.
  SubStep(3);
  EXPECT_EQ(p->subaction, satDummy);
  p->sqf_gp0 = 1;
  SubStep(1);
  EXPECT_EQ(p->subaction, satWaitTrigger);
  // satUntilFlag tests the flag without clearing it.
  EXPECT_EQ(p->sqf_gp0, 1);
}

TEST_F(OwnListTest, FinishResumesTheInterruptedTaskAtItsSavedLoopPoint) {
  OPPN* p = Run({satStop, satSetLoop, satDummy, satDummy, 0, satFinish, satStop, 0});
  SubStep(3);  // satStop, then satSetLoop + satDummy: the loop point is word 2
  ASSERT_EQ(p->subactionLoop, ActRef::At(8));
  p->taskcount = 7;
  // Word 5 is satFinish, which stands behind the first list's end and is reached through the
  // interruption alone.
  ASSERT_EQ(InterruptTask(p, 0, ActRef::At(5 * 4)), 1);
  // Cleared so that the 7 below can come from nowhere but the saved task.
  p->taskcount = 0;
  SubStep(1);
  EXPECT_EQ(p->taskcount, 7);
  EXPECT_EQ(p->subaction, satDummy);
  // The satDummy at word 2, the loop point, was started again, leaving word 3 to be read next.
  EXPECT_EQ(ReadIndex(p), 3u);
}

TEST_F(OwnListTest, FatalTexts) {
  struct Case {
    std::vector<uint32_t> words;
    const char* text;
  };
  // Bare numbers such as the 3 after satRepeatTill lack kNumberBase; N(14) has it but is no valid
  // task. In the last case no satDummy stands before the satJump, so its label cannot be found.
  const Case cases[] = {
      {{satPerformAction, 2, 0}, "Illegal Action in Action List"},
      {{satInitAction, 0, 0}, "Illegal Action in Action List"},
      {{satRepeatTill, 3, satStop, 0}, "Illegal Timeout in Action List"},
      {{satSetTask, 1, 0}, "Illegal Task in Action List"},
      {{satSetTask, N(14), 0}, "Illegal Task in Action List"},
      {{sat2Delay, 7, 0}, "Illegal Delay Val in Action List"},
      {{satFaceTarget, 0}, "NULL targetSite in satFaceTarget of "},
      {{satMonitorSeq, 0, 0}, "NULL destOppn in satMonitorSeq of "},
      {{satStop, satJump, satDummy, 0}, "Illegal Label in Action List"},
  };
  for (const Case& c : cases) {
    std::string log = testsupport::ExpectFatal([&] {
      // Drops the person of the case before, which would otherwise run on over the new words.
      ResetOppnList();
      Run(c.words);
      // Two sub-steps, as the last case spends the first on satStop before it gets to satJump.
      SubStep(2);
    });
    // A search, not a comparison: the NULL texts break off at "of " and leave the rest of the
    // message open.
    EXPECT_NE(log.find(c.text), std::string::npos) << c.text << " / " << log;
  }
}

TEST_F(OwnListTest, CodeAboveTheTableWaits) {
  OPPN* p = Run({200, satStop, 0});
  // No fatal error and no progress: the person stays on code 200 and the satStop at word 1 is not
  // reached.
  SubStep(3);
  EXPECT_EQ(p->subaction, 200);
  EXPECT_EQ(ReadIndex(p), 1u);
}

}  // namespace
}  // namespace behaviourtest
