// Tasks: starting, interrupting, continuing and restarting a person's action list.
#include "world/tasks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/balance.h"
#include "platform/text.h"
#include "behaviour/action_lists.h"
#include "world/script_callbacks.h"
#include "tests/world/world_fixture.h"

namespace {

using testsupport::ExpectFatal;
using worldtest::ObjectsTest;

// The offsets are distinct so that a reference shows which list it came from; fatal messages print
// them in decimal, 0x40 as 64.
const ActRef kListA = ActRef::At(0x40);
const ActRef kListB = ActRef::At(0x80);
const ActRef kListC = ActRef::At(0xC0);

class TasksTest : public ObjectsTest {
 protected:
  // A living person in the middle of some task, with every task field set.
  OPPN* Busy() {
    OPPN* rec = Add(100, 100);
    // The two are added one after the other and take neighbouring slots, which is why a later test
    // can expect the target to be foe + 1.
    OPPN* foe = Add(120, 100);
    OPPN* other = Add(140, 100);
    rec->oppntype = 0;
    rec->teamno = 1;
    // Hit points must be set before StartTask, which ends the game for a record with none unless
    // the list is one of the death lists.
    rec->htk = 10;
    // StartTask comes before the other fields are filled in because it resets many of them; called
    // later it would wipe the state the tests need.
    StartTask(rec, 2, kListA);
    // Only the current position moves on; subactionLoop still points at kListA, and that is where
    // continuing and restarting return to.
    rec->subactionList = ActRef::At(0x4C);  // half way through
    rec->fetchNext = 0;
    rec->subaction = 6;
    rec->saDestX = rec->saDestY = 33;
    rec->count = 7;
    rec->stopRange = 40;
    rec->taskcount = 12;
    rec->DestnX = 500;
    rec->DestnY = 600;
    rec->NextDestX = 50;
    rec->NextDestY = 60;
    rec->destOppn.set(foe);
    rec->targetOppn.set(other);
    rec->aggressor.set(foe);
    rec->sqf_recoil = rec->sqf_hostile = rec->sqf_waiting = rec->sqf_destmoved = 1;
    rec->sqf_trigger = 1;
    // The extra bit 0x1 stands for unrelated flags: StartTask must clear the two attack bits and
    // leave this one.
    rec->flags2 = OF2_ATTACKMOD1 | OF2_ATTACKMOD2 | 0x1;
    return rec;
  }
};

TEST_F(TasksTest, StartTaskReplacesTheListState) {
  OPPN* rec = Busy();
  // The movement and animation references get values of their own so the end of the test can tell
  // that StartTask leaves both channels running.
  rec->mov_ptr = SeqRef::At(2);
  rec->seq_ptr = SeqRef::At(4);
  rec->sqf_interrupted = rec->sqf_noresponse = 1;
  StartTask(rec, 5, kListB);
  EXPECT_EQ(rec->task, 5);
  EXPECT_EQ(rec->subactionList, kListB);
  EXPECT_EQ(rec->subactionLoop, kListB);
  EXPECT_EQ(rec->fetchNext, 1);
  EXPECT_EQ(rec->subaction, 0);
  EXPECT_EQ(rec->saDestX, 0);
  EXPECT_EQ(rec->saDestY, 0);
  // A fresh list begins with these defaults, 1000 and 1, not with zero.
  EXPECT_EQ(rec->count, 1000);
  EXPECT_EQ(rec->stopRange, 1);
  EXPECT_FALSE(rec->destOppn);
  EXPECT_FALSE(rec->targetOppn);
  EXPECT_FALSE(rec->aggressor);
  EXPECT_FALSE(rec->destSite);
  EXPECT_FALSE(rec->targetSite);
  for (uint8_t flag : {rec->sqf_recoil, rec->sqf_hostile, rec->sqf_waiting, rec->sqf_interrupted,
                       rec->sqf_noresponse, rec->sqf_destmoved, rec->sqf_trigger})
    EXPECT_EQ(flag, 0);
  EXPECT_EQ(rec->flags2, 0x1u);
  // Left as they are.
  EXPECT_EQ(rec->taskcount, 12);
  EXPECT_EQ(rec->DestnX, 500);
  EXPECT_EQ(rec->NextDestY, 60);
  EXPECT_EQ(rec->mov_ptr, SeqRef::At(2));
  EXPECT_EQ(rec->seq_ptr, SeqRef::At(4));
}

// Only the fast-speed bit goes; the other flag in the word must survive.
TEST_F(TasksTest, StartTaskEndsFastWalkingOffSite) {
  OPPN* rec = Busy();
  rec->flags = OF_FASTSPEED | OF_CANBEHIT;
  StartTask(rec, 0, kListB);
  EXPECT_EQ(rec->flags, OF_CANBEHIT);
}

struct DeadCase {
  int32_t team;
  int32_t type;
  int32_t task;
  ActRef list;
  const char* text;  // empty: the list may be started
};

TEST_F(TasksTest, OnlyTheDeathListsStartOnTheDead) {
  // The type is named in the language's texts, which need not be the table's row names.
  std::vector<char*> texts(kFirstBuiltinText, nullptr);
  char worker[] = "Arbeiter", police[] = "Polizist";
  texts[static_cast<size_t>(CHARACTERS[0].nameText)] = worker;
  texts[static_cast<size_t>(CHARACTERS[16].nameText)] = police;
  char** saved = TextTable;
  TextTable = texts.data();
  // The two death lists start without complaint on a record with no hit points. Any other list
  // here is fatal, and the message gives its offset with a thousands separator: 1024 prints as
  // 1,024. Type 27 appears as a number where the other two have a name.
  const DeadCase cases[] = {
      {1, 0, 0, ListKnockOut, ""},
      {1, 0, 0, ListDie, ""},
      {1, 0, 2, ActRef::At(1024),
       "Error = Attempt to StartTask of dead Green Arbeiter using task 2 and ActLst offset 1,024\n"},
      {4, 16, 7, ActRef::At(0),
       "Error = Attempt to StartTask of dead Yellow Polizist using task 7 and ActLst offset 0\n"},
      {0, 27, 13, ActRef::At(8),
       "Error = Attempt to StartTask of dead Council 27 using task 13 and ActLst offset 8\n"},
  };
  for (const DeadCase& c : cases) {
    OPPN* rec = Add(0, 0);
    rec->teamno = c.team;
    rec->oppntype = c.type;
    rec->htk = 0;
    if (*c.text == '\0') {
      StartTask(rec, c.task, c.list);
      EXPECT_EQ(rec->subactionList, c.list);
    } else {
      EXPECT_EQ(ExpectFatal([&] { StartTask(rec, c.task, c.list); }), c.text);
    }
  }
  // The table points into this test's local arrays, so the global must be put back before they go
  // out of scope.
  TextTable = saved;
}

TEST_F(TasksTest, InterruptionsDoNotNest) {
  OPPN* rec = Busy();
  OPPN* foe = rec->destOppn.get();
  EXPECT_EQ(InterruptTask(rec, 3, kListB), 1);
  EXPECT_EQ(rec->task, 3);
  EXPECT_EQ(rec->sqf_interrupted, 1);
  // These values belong to the first interruption. If the second one saved the task again,
  // ContinueTask would bring back 99 and 1 instead of 12 and 500.
  rec->taskcount = 99;
  rec->DestnX = 1;
  EXPECT_EQ(InterruptTask(rec, 4, kListC), 1);
  EXPECT_EQ(rec->task, 4);
  EXPECT_EQ(rec->subactionList, kListC);

  EXPECT_EQ(ContinueTask(rec), 1);
  EXPECT_EQ(rec->task, 2);
  EXPECT_EQ(rec->taskcount, 12);
  EXPECT_EQ(rec->DestnX, 500);
  EXPECT_EQ(rec->DestnY, 600);
  EXPECT_EQ(rec->stopRange, 40);
  EXPECT_EQ(rec->NextDestX, 50);
  EXPECT_EQ(rec->NextDestY, 60);
  EXPECT_EQ(rec->destOppn.get(), foe);
  EXPECT_EQ(rec->targetOppn.get(), foe + 1);
  // From the loop point, not from where the list was cut.
  EXPECT_EQ(rec->subactionList, kListA);
  EXPECT_EQ(rec->subactionLoop, kListA);
  EXPECT_EQ(rec->fetchNext, 1);
  EXPECT_EQ(rec->subaction, 0);
  EXPECT_EQ(rec->sqf_interrupted, 0);
  // The saved task can be taken up once; with nothing interrupted ContinueTask returns 0.
  EXPECT_EQ(ContinueTask(rec), 0);
}

TEST_F(TasksTest, APersonThatRefusesIsLeftAsItIs) {
  OPPN* rec = Busy();
  rec->sqf_noresponse = 1;
  // Comparing the whole record byte by byte catches a change to any field, including those this
  // test does not name.
  OPPN before = *rec;
  EXPECT_EQ(InterruptTask(rec, 3, kListB), 0);
  EXPECT_EQ(std::memcmp(&before, rec, sizeof(OPPN)), 0);
}

TEST_F(TasksTest, StartTaskForgetsTheInterruptedTask) {
  OPPN* rec = Busy();
  InterruptTask(rec, 3, kListB);
  // A new task drops the saved one, so the ContinueTask below has nothing to return to and leaves
  // kListC in place.
  StartTask(rec, 0, kListC);
  EXPECT_EQ(ContinueTask(rec), 0);
  EXPECT_EQ(rec->subactionList, kListC);
}

// Unlike StartTask, a restart keeps the task number, the target and the current subaction, and
// resets only the list's progress.
TEST_F(TasksTest, RestartTaskGoesBackToTheLoopPoint) {
  OPPN* rec = Busy();
  OPPN* foe = rec->destOppn.get();
  RestartTask(rec);
  EXPECT_EQ(rec->subactionList, kListA);
  EXPECT_EQ(rec->fetchNext, 1);
  EXPECT_EQ(rec->count, 1000);
  EXPECT_EQ(rec->saDestX, 0);
  EXPECT_EQ(rec->sqf_recoil, 0);
  EXPECT_EQ(rec->task, 2);
  EXPECT_EQ(rec->destOppn.get(), foe);
  EXPECT_EQ(rec->subaction, 6);

  rec = Busy();
  // Restarting a record without hit points does nothing at all, whereas starting or continuing a
  // task on one is fatal.
  rec->htk = 0;
  OPPN before = *rec;
  RestartTask(rec);
  EXPECT_EQ(std::memcmp(&before, rec, sizeof(OPPN)), 0);
}

TEST_F(TasksTest, ContinuingTheDeadEndsTheGame) {
  OPPN* rec = Busy();
  rec->oppntype = 1;
  rec->teamno = 2;
  // The message names both lists: 12 is the interrupting one, and 64 is kListA (0x40), which
  // ContinueTask was to return to.
  InterruptTask(rec, 3, ActRef::At(12));
  rec->htk = 0;
  EXPECT_EQ(ExpectFatal([&] { ContinueTask(rec); }),
            "Error = Attempt to ContinueTask of dead Red Fixer from ActLst 12 to 64\n");
}

}  // namespace
