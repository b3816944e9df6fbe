// Walking speeds and the team member lists.
#include "world/characters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "world/team_data.h"
#include "platform/balance.h"
#include "tests/world/world_fixture.h"

namespace {

using CharactersTest = worldtest::ObjectsTest;

TEST_F(CharactersTest, SpeedsSetThePauseBetweenSteps) {
  struct Case {
    int32_t speed, slow;
    int32_t movespeed, slowmovespeed, intellicount;
  };
  // The expected pauses fit 16 / movespeed - 1, capped at 7: speed 4 gives 3, 16 gives 0, 3 gives
  // 5 - 1 = 4, and 1 would give 15 but stops at 7. Speeds of 0 and -3 are raised to 1 first.
  const Case cases[] = {
      {4, 2, 4, 2, 3}, {16, 8, 16, 8, 0}, {1, 1, 1, 1, 7}, {0, -3, 1, 1, 7}, {3, 1, 3, 1, 4},
  };
  for (const Case& c : cases) {
    OPPN* rec = Add(0, 0);
    SetMoveSpeed(rec, c.speed, c.slow);
    EXPECT_EQ(rec->movespeed, c.movespeed) << c.speed;
    EXPECT_EQ(rec->slowmovespeed, c.slowmovespeed) << c.speed;
    EXPECT_EQ(rec->intellicount, c.intellicount) << c.speed;
  }
}

TEST_F(CharactersTest, FastSpeedMarksTheRecord) {
  OPPN* rec = Add(0, 0);
  rec->oppntype = kCharGangster;
  SetFastSpeed(rec);
  EXPECT_TRUE(rec->flags & OF_FASTSPEED);
  // The table value is held to the same minimum of 1 that SetMoveSpeed keeps, so the check also
  // holds for a type whose fast speed is 0.
  EXPECT_EQ(rec->movespeed,
            CHARACTERS[kCharGangster].fastSpeed < 1 ? 1 : CHARACTERS[kCharGangster].fastSpeed);
}

TEST_F(CharactersTest, TeamMembersLinkAtTheHeadOnceAndUnlink) {
  // The list heads are global, so they are cleared before the first link and again at the end,
  // leaving no head pointing at this test's records.
  std::memset(TeamData, 0, kTeamRecords * sizeof(TeamRecord));
  std::vector<OPPN*> recs;
  for (int i = 0; i < 3; ++i) {
    OPPN* rec = Add(0, 0);
    rec->teamno = 2;
    rec->oppntype = kCharWorker;
    LinkToTeam(rec);
    recs.push_back(rec);
  }
  LinkToTeam(recs[1]);  // once only
  OPPN* police = Add(0, 0);
  police->teamno = 2;
  police->oppntype = kCharPolice;
  LinkToTeam(police);  // not a team member type
  auto members = [] {
    std::vector<OPPN*> out;
    for (OPPN* m = TeamData[2].members.get(); m; m = m->nextteam.get()) out.push_back(m);
    return out;
  };
  // Each link goes in at the head, so the newest comes first; the repeated link of recs[1] neither
  // moved nor doubled it.
  EXPECT_EQ(members(), (std::vector<OPPN*>{recs[2], recs[1], recs[0]}));
  EXPECT_TRUE(recs[0]->flags2 & OF2_TEAMLISTED);
  // Takes out the head, then the tail, so recs[1] must become the head with no prevteam left.
  UnlinkFromTeam(recs[2]);
  UnlinkFromTeam(recs[0]);
  EXPECT_EQ(members(), (std::vector<OPPN*>{recs[1]}));
  EXPECT_FALSE(recs[2]->flags2 & OF2_TEAMLISTED);
  EXPECT_FALSE(recs[1]->prevteam);
  std::memset(TeamData, 0, kTeamRecords * sizeof(TeamRecord));
}

}  // namespace
