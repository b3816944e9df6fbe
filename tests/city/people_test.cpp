// Persons by type, their names, status classes and status line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "world/local_events.h"
#include "city/figures.h"
#include "city/names.h"
#include "city/people.h"
#include "tests/city/accounts_fixture.h"
#include "tests/support/game_folder.h"

namespace citytest {
namespace {

using testsupport::ExpectFatal;

// Checks how persons are created, counted, named and described in the status line. The set-up
// rebuilds the start tables of the name groups from the name lists, since picking and finding
// names both go through them, and puts the old contents back afterwards because some tests shorten
// groups in place. Most tests then create persons, set their fields directly and compare the
// result with a table of cases; faults are caught as the text of the report that ends the game.
class PeopleTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    std::memcpy(savedStarts_, NameGroupStart, sizeof NameGroupStart);
    BuildNameGroups(ForenameTable, kForenameGroups, NameGroupStart[0], kNameGroupEntries);
    BuildNameGroups(SurnameTable, kSurnameGroups, NameGroupStart[1], kNameGroupEntries);
    Map({"...................."});
  }
  void TearDown() override {
    std::memcpy(NameGroupStart, savedStarts_, sizeof NameGroupStart);
    AccountsTest::TearDown();
  }

 private:
  int32_t savedStarts_[2][kNameGroupEntries];
};

TEST_F(PeopleTest, CountsAreGroupedByType) {
  const std::pair<int32_t, int32_t> cases[] = {
      {kCharCousin, kCharTenantM}, {kCharTenantF, kCharTenantM}, {kCharTenantM, kCharTenantM},
      {kCharChild3, kCharChild1},  {kCharChild2, kCharChild1},   {kCharDog, kCharDog},
      {-4, kCharWorker}};
  // The world is reset for every pair, so a count of 1 can only come from the person just made.
  // Variants share a counter: a cousin counts as a male tenant and the third child as the first.
  // The negative type -4 makes a worker.
  for (auto [type, counted] : cases) {
    ResetWorld();
    OPPN* o = CreateOppn(kTeamRed, type, 40, 40);
    EXPECT_EQ(TeamData[kTeamRed].charCount[counted], 1) << type;
    EXPECT_EQ(o->oppntype, type < 0 ? kCharWorker : type);
    EXPECT_EQ(o->teamno, kTeamRed);
    EXPECT_EQ(o->teamremap, kTeamRed);
    // A new person is put at the front of the list, directly behind the head.
    EXPECT_EQ(OppnList->nextchar.get(), o);
  }
}

TEST_F(PeopleTest, CreateOppnCopiesTheRowAndJoinsTheClassList) {
  // These values are written into the row first, so that the new person can only have got them
  // from there.
  CHARACTERS[kCharGangster].maxHtk = 77;
  CHARACTERS[kCharGangster].baseExperience = 12;
  CHARACTERS[kCharGangster].lives = 3;
  GameTime = 55;
  OPPN* g = CreateOppn(kTeamGreen, kCharGangster, 40, 40);
  // The person gets the flags of its row and 0x4000 on top.
  EXPECT_EQ(g->flags, static_cast<uint32_t>(CHARACTERS[kCharGangster].flags) | 0x4000);
  EXPECT_EQ(g->htk, 77);
  // Only a lower bound: the row gives the base, and the person may start with more.
  EXPECT_GE(g->experience, 12);
  EXPECT_EQ(g->sqf_lives, 3);
  EXPECT_EQ(g->birthdate, 55);
  EXPECT_EQ(g->task, 0);
  EXPECT_GT(g->destructor_prg.tag, 0u);
  EXPECT_EQ(OppnList->nextgangster.get(), g);
  EXPECT_EQ(TeamData[kTeamGreen].members.get(), g);
  OPPN* p = CreateOppn(kTeamCouncil, kCharPolice, 40, 40);
  EXPECT_EQ(p->policeindex, -1);
  OPPN* h = CreateOppn(kTeamBlue, kCharHooker, 40, 40);
  EXPECT_EQ(OppnList->nextundes.get(), h);
  // 28 is no valid type, and the report has to name the number.
  EXPECT_NE(ExpectFatal([] { CreateOppn(kTeamRed, 28, 0, 0); }).find("type in CreateOppn: 28"),
            std::string::npos);
}

TEST_F(PeopleTest, EveryGroupTheRowsNameHasNamesAndAShortPair) {
  std::vector<int32_t> groups;
  for (const CharType& c : CHARACTERS) groups.push_back(c.nameGroup);
  for (const TenantType& t : TENANTS) groups.push_back(t.nameGroup);
  for (int32_t g : groups) {
    int32_t f = -1, s = -1;
    // One pair is picked for each row, so a group that several rows share is tried several times.
    // The two lengths together must stay below 16, not counting the space between the names.
    PickCharName(g, &f, &s);
    EXPECT_GT(std::strlen(ForenameText(f)), 0u) << g;
    EXPECT_GT(std::strlen(SurnameText(s)), 0u) << g;
    EXPECT_LT(std::strlen(ForenameText(f)) + std::strlen(SurnameText(s)), 16u) << g;
  }
}

TEST_F(PeopleTest, PickCharNameOnAOneNameAndAnEmptyGroup) {
  // Group 2 shortened to its last forename and last surname.
  int32_t lastF = NameGroupStart[0][3] - 2, lastS = NameGroupStart[1][3] - 2;
  // A group runs up to the start of the next, and its last entry is an end mark. Two before the
  // start of group 3 is therefore the last real name of group 2, and starting the group there
  // leaves one choice, which every pick must return.
  NameGroupStart[0][2] = lastF;
  NameGroupStart[1][2] = lastS;
  for (int32_t i = 0; i < 5; ++i) {
    int32_t f = -1, s = -1;
    PickCharName(2, &f, &s);
    EXPECT_EQ(f, lastF);
    EXPECT_EQ(s, lastS);
  }
  int32_t s = -1;
  PickCharName(2, nullptr, &s);
  EXPECT_EQ(s, lastS);
  // One step further than above: the group begins at its own end mark and has no name left.
  NameGroupStart[0][5] = NameGroupStart[0][6] - 1;  // only its end
  EXPECT_NE(ExpectFatal([] {
              int32_t f;
              PickCharName(5, &f, nullptr);
            }).find("Insuff fnames = 5"),
            std::string::npos);
  NameGroupStart[1][6] = NameGroupStart[1][7] - 1;
  // Both names are wanted here; group 6 still has its forenames, so the pick gets as far as the
  // surname before it fails.
  EXPECT_NE(ExpectFatal([] {
              int32_t f, s;
              PickCharName(6, &f, &s);
            }).find("Insuff snames = 6"),
            std::string::npos);
  // A group number beyond the table is reported like an empty group.
  EXPECT_NE(ExpectFatal([] {
              int32_t f;
              PickCharName(40, &f, nullptr);
            }).find("Insuff fnames = 40"),
            std::string::npos);
  PickCharName(40, nullptr, nullptr);  // nothing wanted
}

TEST_F(PeopleTest, FindCharNameIgnoresCase) {
  for (auto [f, s] : {std::pair{"Limp", "Lenny"}, {"Joey", "the Runt"}, {"lIMP", "THE RUNT"}}) {
    int32_t fi = -1, si = -1;
    FindCharName(f, s, &fi, &si);
    EXPECT_EQ(strcasecmp(ForenameText(fi), f), 0);
    EXPECT_EQ(strcasecmp(SurnameText(si), s), 0);
  }
  int32_t keep = 7;
  // A part passed as null is not looked up, and its output keeps the old value.
  FindCharName(nullptr, "Lenny", &keep, nullptr);
  EXPECT_EQ(keep, 7);
  EXPECT_NE(ExpectFatal([] {
              int32_t f, s;
              FindCharName("Nobody", "Lenny", &f, &s);
            }).find("Unable to find forename of 'Nobody Lenny'"),
            std::string::npos);
  // The forename is valid here, so the search gets past it and the report speaks of the surname
  // while still quoting the full name.
  EXPECT_NE(ExpectFatal([] {
              int32_t f, s;
              FindCharName("Limp", "Nobody", &f, &s);
            }).find("Unable to find surname of 'Limp Nobody'"),
            std::string::npos);
}

TEST_F(PeopleTest, StatusClassesInOrder) {
  HOUSE* hq = AddHouse(kTeamGreen, kHouseHomebase1, 2, 2, 6, 6);
  HOUSE* other = AddHouse(kTeamRed, kHouseDiner1, 8, 2, 10, 4);
  HOUSE* flagged = AddHouse(kTeamRed, kHouseDiner1, 12, 2, 14, 4);
  flagged->flags2 |= 0x40000000;
  TeamData[kTeamGreen].hq.set(hq);
  struct Case {
    const char* name;
    int32_t htk;
    uint32_t flags, flags2;
    HOUSE* site;
    bool inside;
    int32_t subaction;
    int32_t cls;
  };
  // Neighbouring cases differ in little, to pin down which field decides: bit 0x4000000 separates
  // knocked out from dead when htk is 0, and in the headquarters subaction 1 counts as busy (4)
  // but 3 as resting (1).
  const Case cases[] = {
      {"knocked out", 0, 0x4000080, 0, nullptr, false, 0, 8},
      {"dead", 0, 0x80, 0, nullptr, false, 0, 9},
      {"held", 5, 0x480, 0, nullptr, false, 0, 5},
      {"holding", 5, 0x880, 0, hq, true, 0, 5},
      {"not listed", 5, 0, 0, nullptr, false, 0, 10},
      {"busy in the HQ", 5, 0x80, 0, hq, true, 1, 4},
      {"resting in the HQ", 5, 0x80, 0, hq, true, 3, 1},
      {"in a rival's house at work", 5, 0x2080, 0, other, true, 0, 6},
      {"in a flagged house at work", 5, 0x2080, 0, flagged, true, 0, 7},
      {"in a house", 5, 0x80, 0, other, true, 0, 3},
      {"on a site", 5, 0x80, 0x20, other, false, 5, 2},
      {"idle", 5, 0x80, 0, nullptr, false, 0, 0},
      {"busy outside", 5, 0x80, 0x20, nullptr, false, 6, 4},
  };
  // One person serves all the cases, so the loop must set every field listed in Case; one left out
  // would carry over from the case before.
  OPPN* o = AddPerson(kCharWorker, kTeamGreen, 15, 3);
  for (const Case& c : cases) {
    o->htk = c.htk;
    o->flags = c.flags;
    o->flags2 = c.flags2;
    o->currSite.set(c.site);
    o->sqf_inhouse = c.inside;
    o->subaction = c.subaction;
    EXPECT_EQ(OppnStatusClass(o), c.cls) << c.name;
  }
}

TEST_F(PeopleTest, StatusTextJoinsPrefixNameAndSuffix) {
  OPPN* o = AddPerson(kCharWorker, kTeamGreen, 15, 3);
  // Fixes the name, which would otherwise be whatever the new person was given.
  FindCharName("Joey", "the Runt", &o->forename, &o->surname);
  // The suffix brings its own space in front even when nothing precedes it, so the last text
  // begins with a blank.
  const struct {
    const char* prefix;
    const OPPN* o;
    const char* suffix;
    const char* text;
  } cases[] = {{"Fight", o, "now", "Fight Joey the Runt now"},
               {nullptr, o, "is idle", "Joey the Runt is idle"},
               {"Placed", nullptr, nullptr, "Placed"},
               {nullptr, nullptr, "alone", " alone"}};
  for (const auto& c : cases) {
    // Adding the person may have left events waiting; the one taken below must be that of this
    // call.
    ClearLocalEvents();
    BuildStatusText(c.prefix, c.o, c.suffix);
    LocalEvent e;
    ASSERT_TRUE(TakeLocalEvent(&e));  // the screens show the buffer after the step
    EXPECT_EQ(e.kind, LocalEventKind::kStatusLine);
    EXPECT_STREQ(StatusLineText(), c.text);
  }
}

TEST(HexStringTest, LowestDigitsInCapitals) {
  // The second argument is the number of digits: short values are filled with zeros, and long ones
  // lose their upper digits, so 0x1234 in two digits is 34.
  EXPECT_STREQ(HexString(255, 4), "00FF");
  EXPECT_STREQ(HexString(0xDEADBEEF, 8), "DEADBEEF");
  EXPECT_STREQ(HexString(0x1234, 2), "34");
  EXPECT_STREQ(HexString(7, 0), "");
}

}  // namespace
}  // namespace citytest
