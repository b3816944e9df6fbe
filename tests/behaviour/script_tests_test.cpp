// The script tests that house animations and people call (CALLJ): one truth table of every test
// against a fixture house stepped through its flags, states, tenants and products, with no, a
// gone and a live owner house; and the tests that also change the caller.
#include <gtest/gtest.h>

#include <bitset>
#include <functional>
#include <string>

#include "platform/balance.h"
#include "platform/screen_buffers.h"
#include "tests/behaviour/mini_world.h"
#include "world/map_view.h"
#include "world/script_callbacks.h"
#include "world/script_image.h"
#include "world/sound_objects.h"

namespace behaviourtest {
namespace {

// Checks the script tests by calling them directly: each takes a caller and a target and gives
// back either that target or an empty ref. The table test runs SeqCallbacks through Ask, packs the
// answers into a bitset indexed by SeqCallbackId, and compares them with a plain house's answers
// plus a row's gains and minus its losses. The other tests call one function each and check what
// it writes to the caller or to LoudestSound. View globals are shared state, so the fixture saves
// and restores them.
constexpr int kTests = CB_SeqNoteLoudness + 1;
using Answers = std::bitset<kTests>;

// bitset::set throws std::out_of_range for an id at or beyond kTests, so an id outside the counted
// range cannot be dropped silently.
Answers Of(std::initializer_list<SeqCallbackId> ids) {
  Answers a;
  for (SeqCallbackId id : ids) a.set(static_cast<size_t>(id));
  return a;
}

class ScriptTestsTest : public MiniWorld {
 public:
  OPPN* Person(int32_t type, int32_t team, int32_t bx, int32_t by) {
    return AddPerson(type, team, bx, by);
  }

 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    Town();
    savedView_ = ViewRect;
    savedOriginX_ = ScreenOriginX;
    savedOriginY_ = ScreenOriginY;
  }
  // LoudestSound is cleared because SeqNoteLoudness raises it, both in the loudness test and
  // whenever Ask runs the whole table.
  void TearDown() override {
    ViewRect = savedView_;
    ScreenOriginX = savedOriginX_;
    ScreenOriginY = savedOriginY_;
    LoudestSound = 0;
    MiniWorld::TearDown();
  }

  void Town() {
    Map({"==========", "=........=", "=........=", "=........=", "=........=", "=........=",
         "=........="});
  }

  // Which of the tests jump for `p`; every answer is the target or none.
  static Answers Ask(OPPN* p) {
    // The target has to convert to true, or a jump could not be told from the empty ref that means
    // no jump.
    constexpr SeqRef target = SeqRef::At(0x40);
    Answers a;
    for (int i = 0; i < kTests; ++i) {
      // Going through the table by index also checks that entry i holds the function belonging to
      // id i. Several of these functions write to the caller, so asking twice may give other
      // answers.
      SeqRef r = SeqCallbacks[static_cast<size_t>(i)].test(p, target);
      EXPECT_TRUE(r == target || !r) << SeqCallbacks[static_cast<size_t>(i)].name;
      a[static_cast<size_t>(i)] = static_cast<bool>(r);
    }
    return a;
  }

  ViewRectangle savedView_{};
  int32_t savedOriginX_ = 0, savedOriginY_ = 0;
};

TEST_F(ScriptTestsTest, EachTestAnswersItsOwnConditionOfALiveOwnerHouseOnly) {
  struct Row {
    const char* what;
    // Runs before the caller gets its owner; the fixture is passed so that a row can add more
    // persons.
    std::function<void(HOUSE*, OPPN*, ScriptTestsTest*)> set;
    Answers gained;  // besides the plain house's answers
    // Answers the plain house gives that this row takes away.
    Answers lost;
  };
  auto overlay = [](int32_t dx, int32_t dy) {
    // dx and dy are captured by value because the returned function runs long after overlay has
    // returned.
    return [=](HOUSE* h, OPPN*, ScriptTestsTest*) {
      SpfxMap[(h->y + dy) * MapWidth + h->x + dx] = 7;
    };
  };
  // Rows with two empty sets pin down what must not count. An object at +1,0 or 0,-1 is not
  // noticed while one at +1,-1 is, and a crime level of 50000 gives nothing while 50001 does.
  const Row rows[] = {
      {"plain", [](HOUSE*, OPPN*, ScriptTestsTest*) {}, {}, {}},
      {"flag 0x800", [](HOUSE* h, OPPN*, ScriptTestsTest*) { h->flags |= 0x800; },
       Of({CB_SeqIfOwnerHouseFlagA}), {}},
      {"object at +1,-1", overlay(1, -1), Of({CB_SeqIfSpfxBesideOwner}), {}},
      {"object at +1,-2", overlay(1, -2), Of({CB_SeqIfSpfxBesideOwner}), {}},
      {"object at +1,0", overlay(1, 0), {}, {}},
      {"object at 0,-1", overlay(0, -1), {}, {}},
      {"party", [](HOUSE* h, OPPN*, ScriptTestsTest*) { h->partyTime = 9; }, Of({CB_SeqIfSiteParty}),
       {}},
      {"haunted", [](HOUSE* h, OPPN*, ScriptTestsTest*) { h->flags |= 0x400000; },
       Of({CB_SeqIfOwnerHouseFlagD}), Of({CB_SeqIfNoSiteOrSiteFlagClear})},
      {"tenant out",
       [](HOUSE* h, OPPN*, ScriptTestsTest* w) { h->tenantOppn.set(w->Person(kCharTenantM, 1, 8, 0)); },
       {}, Of({CB_SeqIfSiteFree})},
      {"tenant on its grounds",
       [](HOUSE* h, OPPN*, ScriptTestsTest* w) {
         OPPN* t = w->Person(kCharTenantM, 1, 3, 3);
         // Unlike the tenant of the row before, this one stands inside the plot and has it as
         // currSite, so the site still counts as free.
         t->currSite.set(h);
         h->tenantOppn.set(t);
       },
       {}, {}},
      {"tenant on its grounds, kidnapped",
       [](HOUSE* h, OPPN*, ScriptTestsTest* w) {
         OPPN* t = w->Person(kCharTenantM, 1, 3, 3);
         t->currSite.set(h);
         h->tenantOppn.set(t);
         // The only difference from the previous row: with this bit set the site is no longer
         // free, although the tenant is in the same place.
         h->flags |= 0x40000000;
       },
       Of({CB_SeqIfOwnerHouseFlagE}), Of({CB_SeqIfSiteFree})},
      {"empty", [](HOUSE* h, OPPN*, ScriptTestsTest*) { h->tenantType = kTenantEmpty; },
       Of({CB_SeqIfOwnerHouseEmpty}), {}},
      {"infested", [](HOUSE* h, OPPN*, ScriptTestsTest*) { h->tenantType = kTenantCockroach; },
       Of({CB_SeqIfOwnerHouseInfested}), {}},
      {"sold, the Council's",
       [](HOUSE* h, OPPN*, ScriptTestsTest*) {
         // The owner matters as much as the flag: the next row sets the same bit on a team's house
         // and gains nothing.
         h->owner = 0;
         h->flags2 |= 0x100000;
       },
       Of({CB_SeqIfOwnerHouseFlagB}), {}},
      {"sold, a team's", [](HOUSE* h, OPPN*, ScriptTestsTest*) { h->flags2 |= 0x100000; }, {}, {}},
      {"bodged plumbing", [](HOUSE* h, OPPN*, ScriptTestsTest*) { h->flags |= 0x40000; },
       Of({CB_SeqIfOwnerHouseFlagC}), {}},
      {"complaint", [](HOUSE* h, OPPN*, ScriptTestsTest*) { h->complaints = 1; },
       Of({CB_SeqIfOwnerHouseCounter}), {}},
      {"cordon", [](HOUSE* h, OPPN*, ScriptTestsTest*) { h->flags2 |= 0x200; },
       Of({CB_SeqIfOwnerHouseFlagF}), {}},
      {"upgrading", [](HOUSE* h, OPPN*, ScriptTestsTest*) { h->state = 5; },
       Of({CB_SeqIfOwnerHouseUpgrading}), {}},
      {"deliveries due", [](HOUSE* h, OPPN*, ScriptTestsTest*) { h->pendingDeliveries = 2; },
       Of({CB_SeqIfOwnerHouseDeliveries}), {}},
      {"picket", [](HOUSE* h, OPPN*, ScriptTestsTest*) { h->picketTime = 3; },
       Of({CB_SeqIfOwnerHousePicket}), {}},
      {"let, bringing rent",
       [](HOUSE* h, OPPN*, ScriptTestsTest*) {
         // Both the let bit and the child kind are needed; the later row with rent but no let bit
         // gains nothing.
         h->flags |= kHouseLet;
         h->childKind = kCadetRent;
       },
       Of({CB_SeqIfOwnerHouseVacated}), {}},
      {"let, bringing workers",
       [](HOUSE* h, OPPN*, ScriptTestsTest*) {
         h->flags |= kHouseLet;
         h->childKind = kCadetWorkers;
       },
       Of({CB_SeqIfOwnerHouseNotVacated}), {}},
      {"rent, not let", [](HOUSE* h, OPPN*, ScriptTestsTest*) { h->childKind = kCadetRent; }, {}, {}},
      {"holding people", [](HOUSE* h, OPPN*, ScriptTestsTest*) { h->saleDay = 2; },
       Of({CB_SeqIfOwnerHouseBusy}), {}},
      {"a hoods abode holding people",
       [](HOUSE* h, OPPN*, ScriptTestsTest*) {
         // The type decides which test answers: the same saleDay gives CB_SeqIfOwnerHouseBusy on
         // the brick house, but only CB_SeqIfOwnerHoodsBusy here.
         h->type = kHouseHoods;
         h->saleDay = 2;
       },
       Of({CB_SeqIfOwnerHoodsBusy}), {}},
      {"raid", [](HOUSE* h, OPPN*, ScriptTestsTest*) { h->flags2 |= 0x200000; },
       Of({CB_SeqIfOwnerHouseCrime}), {}},
      {"crime 50000", [](HOUSE* h, OPPN*, ScriptTestsTest*) { h->crimeLevel = 50000; }, {}, {}},
      {"crime 50001", [](HOUSE* h, OPPN*, ScriptTestsTest*) { h->crimeLevel = 50001; },
       Of({CB_SeqIfOwnerHouseCrime}), {}},
      {"target inside a house",
       [](HOUSE*, OPPN* p, ScriptTestsTest* w) {
         OPPN* d = w->Person(kCharWorker, 2, 8, 0);
         d->sqf_inhouse = 1;
         p->destOppn.set(d);
       },
       Of({CB_SeqIfDestOppnInHouse}), {}},
      {"target outside", [](HOUSE*, OPPN* p, ScriptTestsTest* w) {
         p->destOppn.set(w->Person(kCharWorker, 2, 8, 0));
       }, {}, {}},
      {"settling", [](HOUSE*, OPPN* p, ScriptTestsTest*) {
         p->flags2 |= OF2_SETTLING;
         p->xadjust = 2;
       }, Of({CB_SeqWhileSettling}), {}},
  };
  // What a live, plain house answers; with no house, or one that has gone, only what does not
  // ask the house.
  const Answers plain =
      Of({CB_SeqIfNoSiteOrSiteFlagClear, CB_SeqIfSiteFree, CB_SeqNoteLoudness});
  const Answers houseless = Of({CB_SeqIfNoSiteOrSiteFlagClear, CB_SeqNoteLoudness});
  // These two read the caller and not its house, so their rows must gain them even with no owner
  // or a gone one.
  const Answers ofThePerson = Of({CB_SeqIfDestOppnInHouse, CB_SeqWhileSettling});
  enum class Owner { kNone, kGone, kLive };
  for (const Row& row : rows)
    for (Owner owner : {Owner::kNone, Owner::kGone, Owner::kLive}) {
      // Each owner state needs a fresh world, since the row changes the house and Ask changes the
      // caller.
      ResetWorld();
      Town();
      HOUSE* h = AddHouse(1, kHouseBrick, 2, 1, 6, 4);
      h->tenantType = kTenantLevel1A;
      OPPN* p = AddObject(4 * 16 + 8, 2 * 16 + 8, PRG_Dummy_prg);
      // Applied in every owner state, so a houseless caller is tested beside a house that does
      // meet the condition.
      row.set(h, p, this);
      if (owner != Owner::kNone) {
        p->owner.set(h);
        p->currSite.set(h);
      }
      // The id is zeroed after the references were stored, so the caller still refers to a house
      // that has gone.
      if (owner == Owner::kGone) h->id = 0;
      // For the haunted row a live owner gives SiteFree, Loudness and FlagD, with
      // NoSiteOrSiteFlagClear removed. With no owner or a gone one, losses do not apply and the
      // mask drops FlagD, which leaves just the houseless answers.
      const Answers expected = owner == Owner::kLive
                                   ? (plain | row.gained) & ~row.lost
                                   : houseless | (row.gained & ofThePerson);
      const Answers got = Ask(p);
      // Compared bit by bit so that a failure names the test concerned.
      for (int i = 0; i < kTests; ++i)
        EXPECT_EQ(got[static_cast<size_t>(i)], expected[static_cast<size_t>(i)])
            << row.what << ", owner " << static_cast<int>(owner) << ": "
            << SeqCallbacks[static_cast<size_t>(i)].name;
    }
}

TEST_F(ScriptTestsTest, CrimeSetsTheCallersCountByTheBandAndAlwaysJumps) {
  struct Case {
    bool raid;
    int32_t crime;
    int32_t count;
  };
  // A raid gives 4 even with no crime. Without one, 70000 and 89999 share the count 1, 90000
  // starts the count 2, and 110000 is back at 0.
  const Case cases[] = {{true, 0, 4},      {false, 50001, 0}, {false, 70000, 1},
                        {false, 89999, 1}, {false, 90000, 2}, {false, 110000, 0}};
  for (const Case& c : cases) {
    HOUSE* h = AddHouse(1, kHouseBrick, 2, 1, 6, 4);
    if (c.raid) h->flags2 |= 0x200000;
    h->crimeLevel = c.crime;
    OPPN* p = AddObject(4 * 16, 2 * 16, PRG_Dummy_prg);
    p->owner.set(h);
    // 99 is no expected count, so the cases expecting 0 prove that the call wrote it.
    p->activitycount = 99;
    EXPECT_EQ(SeqIfOwnerHouseCrime(p, SeqRef::At(8)), SeqRef::At(8)) << c.crime;
    EXPECT_EQ(p->activitycount, c.count) << c.crime;
  }
}

TEST_F(ScriptTestsTest, SettlingComesToRestAndClearsItsBitOnTheLastCall) {
  OPPN* p = AddObject(64, 64, PRG_Dummy_prg);
  p->flags2 |= OF2_SETTLING;
  p->xadjust = 2;
  p->zadjust = -7;
  // Each call moves x by 1 and z by 3 towards zero without overshooting: z goes from -7 to -4 to
  // -1, and then stops at 0 instead of 2.
  const int32_t xs[] = {1, 0, 0};
  const int32_t zs[] = {-4, -1, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(SeqWhileSettling(p, SeqRef::At(4)), SeqRef::At(4));
    EXPECT_EQ(p->xadjust, xs[i]);
    EXPECT_EQ(p->zadjust, zs[i]);
    // After the second call x is already 0 but z is -1, so the bit stays; the third call clears it
    // and still jumps.
    EXPECT_EQ((p->flags2 & OF2_SETTLING) != 0, i < 2) << i;
  }
  EXPECT_FALSE(SeqWhileSettling(p, SeqRef::At(4)));
}

TEST_F(ScriptTestsTest, LoudnessFadesWithTheDistanceFromTheViewCentre) {
  ViewRect = {0, 0, 640, 480};
  ScreenOriginX = 1000;
  ScreenOriginY = 2000;
  const int32_t cx = ScreenOriginX + 320, cy = ScreenOriginY + 240;
  struct Case {
    int32_t dx, dy, volume, loudness;  // loudness 0: not heard
  };
  // The figures fit full loudness up to 350 across and 175 down, fading to nothing over the next
  // 300. At dx 500 that leaves 150/300 of 65535, or 32767; at 648 it is 2/300, or 436. With dx 500
  // and dy 400 the smaller share, 75/300, counts alone and gives 16383. A volume of 0 stands for
  // the full 65535.
  const Case cases[] = {
      {350, 175, 0, 65535},   {-350, -175, 0, 65535}, {500, 175, 0, 32767},
      {650, 175, 0, 0},       {648, 0, 0, 436},       {350, 400, 0, 16383},
      {500, 400, 0, 16383},   {0, 475, 0, 0},         {350, 175, 30000, 30000},
      {500, 175, 30000, 15000},
  };
  for (const Case& c : cases) {
    // Without this reset the 65535 of the first case would hide every quieter one.
    LoudestSound = 0;
    // scrnx = x - y, scrny = (x + y) / 2
    const int32_t sx = cx + c.dx, sy = cy + c.dy;
    // Inverts the projection. For the first case sx is 1670 and sy 2415, giving x 3250 and y 1580,
    // and back again 3250 - 1580 = 1670. sx must be even, or the halving would lose a unit.
    OPPN* p = AddObject((2 * sy + sx) / 2, (2 * sy - sx) / 2, PRG_Dummy_prg);
    p->scalevolume = c.volume;
    EXPECT_EQ(SeqNoteLoudness(p, SeqRef::At(4)), SeqRef::At(4));
    EXPECT_EQ(p->scrnx, sx);
    EXPECT_EQ(p->scrny, sy);
    EXPECT_EQ(LoudestSound, c.loudness) << c.dx << "," << c.dy;
  }
  // The loudest of a pass is kept; a view of no width hears nothing but still places the caller.
  OPPN* near = AddObject((2 * cy + cx) / 2, (2 * cy - cx) / 2, PRG_Dummy_prg);
  LoudestSound = 40000;
  near->scalevolume = 20000;
  SeqNoteLoudness(near, SeqRef::At(4));
  EXPECT_EQ(LoudestSound, 40000);
  ViewRect.width = 0;
  LoudestSound = 0;
  // Zeroed because the previous call already stored the right position; only a new write can
  // satisfy the check below.
  near->scrnx = near->scrny = 0;
  // Volume 0 means full loudness, so the silence expected here can come only from the missing
  // width.
  near->scalevolume = 0;
  EXPECT_EQ(SeqNoteLoudness(near, SeqRef::At(4)), SeqRef::At(4));
  EXPECT_EQ(near->scrnx, cx);
  EXPECT_EQ(LoudestSound, 0);
}

}  // namespace
}  // namespace behaviourtest
