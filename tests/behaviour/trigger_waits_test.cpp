// The waits of the built-in lists on sqf_trigger end on the real script image: each shape of a
// wait whose signal comes from an animation stream, and the lists whose waits still hang on a
// subaction of a part to come, named by that subaction.
#include <gtest/gtest.h>

#include <vector>

#include "behaviour/action_lists.h"
#include "behaviour/tables/subaction_table.h"
#include "platform/balance.h"
#include "tests/behaviour/mini_world.h"
#include "world/script_image.h"

namespace behaviourtest {
namespace {

constexpr uint32_t N(uint32_t n) { return kNumberBase + n; }
uint32_t Stream(SeqEntry entry) { return SeqEntryRef(entry).tag; }

using TriggerWaitTest = MiniWorld;

TEST_F(TriggerWaitTest, AnimationSignalsEndTheWaits) {
  struct Shape {
    const char* lists;
    int32_t type;
    std::vector<uint32_t> words;
    bool letGo;  // the held-up person is let go (sqf_gp0) after a while
  };
  const Shape shapes[] = {
      {"ListRaidDoor, ListRaidLeft", kCharPolice, {satInitAction, N(3), satWaitTrigger}, false},
      {"ListGoAndAct21, ListRoundsStart",
       kCharTenantM,
       {satInitAction, N(21), satWaitTrigger},
       false},
      {"ListDance", kCharWorker, {satInitAction, N(18), satWaitTrigger}, false},
      {"ListWaylaid", kCharWorker, {satInitAction, N(22), satWaitTrigger}, true},
      {"ListDogWake", kCharDog, {satPerformSeq2, Stream(SE_seqActDogWake)}, false},
      {"ListDogChase", kCharDog, {satPerformSeq2, Stream(SE_seqActDogAttack)}, false},
      {"ListDogReturn", kCharDog, {satPerformSeq2, Stream(SE_seqActDogHome)}, false},
  };
  for (const Shape& shape : shapes) {
    ResetWorld();
    std::vector<uint32_t> words = shape.words;
    words.push_back(satDummy);
    words.push_back(0);
    OPPN* p = AddPerson(shape.type, 1, 0, 0, UseListArea(words));
    int32_t steps = 0;
    SubStep(1);
    ASSERT_TRUE(p->subaction == satWaitTrigger || p->subaction == satPerformSeq2) << shape.lists;
    while (p->subaction != satDummy && p->subaction != satNone && steps < 3000) {
      SubStep(1);
      if (shape.letGo && ++steps == 100) p->sqf_gp0 = 1;
      if (!shape.letGo) ++steps;
    }
    EXPECT_GT(steps, 1) << shape.lists;
    EXPECT_LT(steps, 3000) << shape.lists << ": still waiting in "
                           << SubactionTable[static_cast<size_t>(p->subaction)].name;
  }
}

TEST_F(TriggerWaitTest, WaitsOnPartsToComeAreHeldByTheirPlaceholders) {
  struct Held {
    ActRef list;
    SubactionCode by;  // where the list stands after its walk: its wait, or a placeholder
  };
  // After satStop the stand animation signals the wait, and those lists run out (satNone).
  const Held held[] = {
      {ListGoAndWait, satNone},            {ListGoInAndWait, satWaitTrigger},
      {ListFollowLeader, satNone},  {ListHood7Kidnap, satKidnap},
      {ListWasteVisit, satWaitTrigger},
      {ListHood6Picket, satSignalUndesAct}, {ListCallIn, satWaitTrigger},
  };
  for (const Held& h : held) {
    ResetWorld();
    Map({"==============", "=-----------==", "=-.........-==", "=-.........-==",
         "=-.........-==", "=-.........-==", "=-.........-==", "=-----------==",
         "=============="});
    HOUSE* target = AddHouse(2, kHouseBrick, 2, 2, 10, 6);
    OPPN* p = AddPerson(kCharWorker, 1, 1, 1, h.list);
    p->targetSite.set(target);
    SubStep(2000);
    const SubactionRow& row = SubactionTable[static_cast<size_t>(h.by)];
    EXPECT_EQ(p->subaction, h.by) << row.name << ", in "
                                  << SubactionTable[static_cast<size_t>(p->subaction)].name;
    if (row.owner != SatOwner::Person) {
      EXPECT_GT(recorder.Count(row.name, p), 0) << row.name;
    }
  }
}

}  // namespace
}  // namespace behaviourtest
