// The object programs on a small town: when each object ends, the thrown gunk's path, the
// falling bomb, the helicopter's two flights, and the pool after thousands of effects.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "behaviour/action_lists.h"
#include "platform/balance.h"
#include "platform/random.h"
#include "tests/behaviour/mini_world.h"
#include "world/anim_frames.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/team_data.h"

namespace behaviourtest {
namespace {

constexpr uint32_t kHeld = 0x400;       // flags of a caged person
constexpr int32_t kHeliFlags = 0x4010;  // as the helicopter starter makes one

SeqRef Stream(SeqEntry e) { return SeqEntryRef(e); }

// Each test starts in the town below. A test that walks through a table of cases calls ResetWorld
// and Town again for each one, which makes new houses, so prison, police and hq must be read after
// that; this is why the tables hold lambdas and not pointers.
class ObjectProgramsTest : public MiniWorld {
 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    savedBomb_ = CHARACTERS[kCharBomb];
    CHARACTERS[kCharBomb].maxHtk = 10;  // as the balance file gives it
    Town();
  }
  void TearDown() override {
    CHARACTERS[kCharBomb] = savedBomb_;
    MiniWorld::TearDown();
  }

  // Forty blocks by thirty: a road round the edge, a prison, the Police HQ and team 1's
  // headquarters on the far side.
  void Town() {
    std::vector<std::string> rows(30, std::string(40, '.'));
    rows[0] = rows[29] = std::string(40, '=');
    Map(rows);
    // AddHouse puts a building's corner at (x1 - 2, y1 - 1), so in blocks the prison is at (29,
    // 22), the police at (35, 22) and the headquarters at (29, 9). The helicopter tests depend on
    // these places for drop points and for the nearest map edge.
    prison = AddHouse(kTeamCouncil, kHousePrison, 26, 18, 31, 23);
    police = AddHouse(kTeamCouncil, kHousePolice, 32, 18, 37, 23);
    hq = AddHouse(1, kHouseHomebase1, 26, 5, 31, 10);
    TeamData[1].hq.set(hq);
  }

  // A person standing still: its own program does nothing.
  OPPN* Still(int32_t type, int32_t team, int32_t bx, int32_t by) {
    OPPN* p = AddPerson(type, team, bx, by);
    p->main_prg.set(PRG_Dummy_prg);
    return p;
  }

  // For a helicopter, task is the state, count the speed, destOppn the prisoner (null for a
  // bomber) and DestnX, DestnY the point it flies to. In the tests below the prison flight runs
  // through states 0 to 10 and the bombing flight through 22 to 27.
  OPPN* Heli(int32_t x, int32_t y, int32_t state, int32_t destX, int32_t destY, OPPN* carried) {
    OPPN* heli = AddObject(x, y, PRG_Zeppelin_prg, Stream(SE_seqHeliFlight), carried);
    heli->task = state;
    heli->count = 10;
    heli->flags |= kHeliFlags;
    heli->destructor_prg.set(PRG_DESTR_Kill_Zeppelin);
    heli->DestnX = destX;
    heli->DestnY = destY;
    return heli;
  }

  // A fireball as a destroyed house throws it: from (x0, y0) to (x1, y1) in 40 passes.
  OPPN* Fireball(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    OPPN* ball = AddObject(x0, y0, PRG_Fireball_prg, Stream(SE_seqFireballB));
    // The start is kept beside the end because the position follows from the whole path: after n
    // passes x is x0 + (x1 - x0) * n / 40.
    ball->saDestX = x0;
    ball->saDestY = y0;
    ball->DestnX = x1;
    ball->DestnY = y1;
    ball->subcount = 40;
    ball->intellicount = 30;
    ball->count = 0;
    return ball;
  }

  // The first living record running `row` whose destOppn is `parent`.
  static OPPN* Child(ProgramRow row, const OPPN* parent) {
    // An ended record can stay linked for a while with id 0, so it is passed over. A null parent
    // finds a record without destOppn, which the bomber test needs for its bomb.
    for (OPPN* rec : MainList())
      if (rec->id != 0 && rec->main_prg.row() == row && rec->destOppn.get() == parent) return rec;
    return nullptr;
  }
  static int Count(ProgramRow row, int32_t type = -1) {
    int n = 0;
    for (OPPN* rec : MainList())
      if (rec->id != 0 && rec->main_prg.row() == row && (type < 0 || rec->oppntype == type)) ++n;
    return n;
  }

  HOUSE* prison = nullptr;
  HOUSE* police = nullptr;
  HOUSE* hq = nullptr;

 private:
  CharType savedBomb_;
};

// What a row of the table makes: the object, and what it belongs to.
struct Made {
  OPPN* obj;
  OPPN* parent;
  HOUSE* house;
};

// What is expected of one program. make is called anew for every event because the world is
// emptied in between, and each flag says whether the object must be gone one pass after that
// event.
struct EndsRow {
  const char* program;
  std::function<Made()> make;
  bool onParentGone;
  bool onHouseDying;
  bool onStreamStopped;
};

enum class Event { None, ParentGone, HouseDying, StreamStopped };

// Tries every program against every event, each time in a fresh town: make the object, run one
// pass that it must survive, apply the event, run one more pass and compare. A false flag means
// only that the object outlives the event by that pass; it may still end later.
TEST_F(ObjectProgramsTest, EachObjectEndsWhenWhatItBelongsToEndsAndNotBefore) {
  const SeqRef loop = Stream(SE_seqCarriedObject);  // a stream that never stops by itself
  const std::vector<EndsRow> rows = {
      {"SimpleIcon_prg", [&] { return Made{AddObject(200, 200, PRG_SimpleIcon_prg, loop), nullptr, nullptr}; },
       false, false, false},
      {"Shrapnel_prg",
       [&] {
         // The flash depends on an attack in progress: the attacker must be in subaction 6, with
         // sqf_gp0 set and aimed at the target. All three are set up so that nothing but the event
         // can end it.
         OPPN* target = Still(kCharWorker, 1, 10, 10);
         OPPN* attacker = Still(kCharGangster, 2, 11, 10);
         attacker->subaction = 6;
         attacker->sqf_gp0 = 1;
         attacker->destOppn.set(target);
         OPPN* flash = AddObject(0, 0, PRG_Shrapnel_prg, loop, target);
         flash->aggressor.set(attacker);
         return Made{flash, target, nullptr};
       },
       false, false, true},
      {"Object_prg",
       [&] {
         OPPN* carrier = Still(kCharWorker, 1, 10, 10);
         carrier->numcarried = 1;
         return Made{AddObject(0, 0, PRG_Object_prg, loop, carrier), carrier, nullptr};
       },
       true, false, true},
      {"AnimHseObj_prg",
       [&] {
         OPPN* spout = AddObject(hq->x * 16, hq->y * 16, PRG_AnimHseObj_prg, loop);
         spout->owner.set(hq);
         return Made{spout, nullptr, hq};
       },
       false, true, true},
      {"Flames_prg",
       [&] {
         // The flame weighs its count against the house's band: count 3 burns on at band 2 and
         // ends at band 4, which the next test tries.
         hq->conditionBand = 2;
         OPPN* flame = AddObject(hq->x * 16, hq->y * 16, PRG_Flames_prg, Stream(SE_seqFlames));
         flame->destSite.set(hq);
         flame->count = 3;
         return Made{flame, nullptr, hq};
       },
       false, true, false},
      {"Cage_prg",
       [&] {
         OPPN* prisoner = Still(kCharHoods, 2, 10, 10);
         return Made{AddObject(0, 0, PRG_Cage_prg, Stream(SE_seqCage), prisoner), prisoner, nullptr};
       },
       true, false, true},
      {"Winch_prg",
       [&] {
         OPPN* heli = Heli(100, 100, 7, 100, 100, nullptr);
         heli->taskcount = 1000;
         return Made{AddObject(100, 100, PRG_Winch_prg, {}, heli), heli, nullptr};
       },
       true, false, false},
      {"Zeppelin_prg",
       [&] {
         // The way from x -128 to 480 is 608 units, and at speed 10 the few passes watched cover
         // only a small part of it, so the helicopter is still flying when it is checked.
         OPPN* prisoner = Still(kCharHoods, 2, 30, 25);
         return Made{Heli(-128, 400, 0, 480, 400, prisoner), prisoner, nullptr};
       },
       false, false, false},
      {"Bomb_prg",
       [&] {
         OPPN* bomb = AddObject(300, 300, PRG_Bomb_prg, Stream(SE_seqFallingBomb));
         // High enough that a fall of at most 8 units a pass cannot reach the ground within the
         // eleven passes watched.
         bomb->zadjust = -100000;
         return Made{bomb, nullptr, nullptr};
       },
       false, false, true},
      {"Gunk_prg", [&] { return Made{AddObject(300, 300, PRG_Gunk_prg, SpawnRecTable[11].anim), nullptr, nullptr}; },
       false, false, false},
      {"Fireball_prg", [&] { return Made{Fireball(200, 200, 400, 300), nullptr, nullptr}; }, false, false, false},
      {"Projectile_prg",
       [&] {
         // A shot that meets no house ends in its 17th pass; the None event runs 1 + 9 + 1 = 11
         // passes, so it is still flying.
         OPPN* shot = AddObject(100, 100, PRG_Projectile_prg, SpawnRecTable[4].anim);
         SetMov(shot, SpawnRecTable[4].mov);
         return Made{shot, nullptr, nullptr};
       },
       false, false, true},
      {"Spirit_prg",  // a spirit whose body is gone rises a while before it ends
       [&] {
         OPPN* body = Still(kCharWorker, 1, 10, 10);
         return Made{AddObject(0, 0, PRG_Spirit_prg, Stream(SE_seqCarriedObject), body), body, nullptr};
       },
       false, false, false},
      {"Animate_prg", [&] { return Made{AddObject(300, 300, PRG_Animate_prg, loop), nullptr, nullptr}; }, false,
       false, true},
      {"Highlight_prg",
       [&] {
         OPPN* person = Still(kCharWorker, 1, 10, 10);
         person->sqf_selected = 1;
         OPPN* ring = AddLocal(0, 0, PRG_Highlight_prg);
         InitSeq(ring, Stream(SE_seqHighlight));
         ring->destOppn.set(person);
         return Made{ring, person, nullptr};
       },
       true, false, true},
      {"AnimHouse_prg",
       [&] {
         OPPN* anim = AddObject(hq->x * 16, hq->y * 16, PRG_AnimHouse_prg, loop);
         anim->owner.set(hq);
         return Made{anim, nullptr, hq};
       },
       false, true, false},
      {"SoundSeq_prg",
       [&] {
         OPPN* sound = AddLocal(0, 0, PRG_SoundSeq_prg);
         InitSeq(sound, loop);
         return Made{sound, nullptr, nullptr};
       },
       false, false, true},
  };
  for (const EndsRow& row : rows) {
    for (Event event : {Event::None, Event::ParentGone, Event::HouseDying, Event::StreamStopped}) {
      SCOPED_TRACE(::testing::Message() << row.program << ", event " << static_cast<int>(event));
      ResetWorld();
      Town();
      const Made m = row.make();
      SubStep(1);
      ASSERT_FALSE(Ended(m.obj)) << "ended before anything happened";
      bool expected = false;
      switch (event) {
        case Event::None:
          SubStep(9);
          break;
        case Event::ParentGone:
          // This continue goes on to the next event of the loop, past the last pass and the check.
          if (!m.parent) continue;
          KillOppn(m.parent);
          expected = row.onParentGone;
          break;
        case Event::HouseDying:
          if (!m.house) continue;
          m.house->state = kHouseDying;
          expected = row.onHouseDying;
          break;
        case Event::StreamStopped:
          m.obj->seq_ptr = SeqRef{0};
          expected = row.onStreamStopped;
          break;
      }
      SubStep(1);
      EXPECT_EQ(Ended(m.obj), expected);
    }
  }
}

// All cases share one setup: a spout is tied to the house by owner and to a house flag by task, a
// flame by destSite and by count, so all four are filled in. Each case then breaks one tie and
// expects the object to end in the next pass.
TEST_F(ObjectProgramsTest, AnObjectOfAHouseThatIsGoneOrHidesItsFlagsEnds) {
  struct Case {
    const char* what;
    ProgramRow row;
    std::function<void(OPPN*)> change;
  };
  const std::vector<Case> cases = {
      {"spout, house freed", PRG_AnimHseObj_prg, [&](OPPN*) { hq->id = 0; }},
      {"spout, its flag cleared", PRG_AnimHseObj_prg, [&](OPPN*) { hq->flags &= ~kHouseFlooded; }},
      {"flame, house freed", PRG_Flames_prg, [&](OPPN*) { hq->id = 0; }},
      {"flame, house repaired above it", PRG_Flames_prg, [&](OPPN*) { hq->conditionBand = 4; }},
      {"flame, no house", PRG_Flames_prg, [](OPPN* o) { o->destSite = HouseRef{0}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorld();
    Town();
    hq->flags |= kHouseFlooded;
    hq->conditionBand = 2;
    OPPN* obj = AddObject(hq->x * 16, hq->y * 16, c.row, Stream(SE_seqFlames));
    obj->owner.set(hq);
    obj->destSite.set(hq);
    obj->task = kHouseFlooded;
    obj->count = 3;
    SubStep(2);
    ASSERT_FALSE(Ended(obj));
    c.change(obj);
    SubStep(1);
    EXPECT_TRUE(Ended(obj));
  }
}

TEST_F(ObjectProgramsTest, ObjectsFollowWhatTheyBelongTo) {
  // A cage stands one unit in front of its prisoner at its height, its door swinging until the
  // prisoner is held.
  OPPN* prisoner = Still(kCharHoods, 2, 10, 10);
  prisoner->zadjust = -7;
  OPPN* cage = AddObject(0, 0, PRG_Cage_prg, Stream(SE_seqCage), prisoner);
  // A carried object rides with its carrier and is not drawn while the carrier is inside.
  OPPN* carrier = Still(kCharWorker, 1, 12, 12);
  carrier->numcarried = 2;
  OPPN* load = AddObject(0, 0, PRG_Object_prg, Stream(SE_seqCarriedObject), carrier);
  load->frameno = anim::EffectSprite(anim::kFxDebris);
  // A flame smokes while the house's water spout plays on it.
  hq->conditionBand = 1;
  OPPN* flame = AddObject(hq->x * 16, hq->y * 16, PRG_Flames_prg, Stream(SE_seqFlames));
  flame->destSite.set(hq);
  flame->count = 2;

  std::vector<int> doors;
  for (int i = 0; i < 4; ++i) {
    SubStep(1);
    doors.push_back(cage->sqf_gp0);
  }
  EXPECT_EQ(doors, (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(cage->xpos, prisoner->xpos + 1);
  EXPECT_EQ(cage->ypos, prisoner->ypos + 1);
  EXPECT_EQ(cage->zadjust, -7);
  prisoner->flags |= kHeld;
  SubStep(2);
  EXPECT_EQ(cage->sqf_gp0, 0);

  EXPECT_EQ(load->xpos, carrier->xpos);
  EXPECT_NE(load->gfx, 0u);
  // Going inside only hides the load, with gfx at 0; numcarried falling to 0 is what ends it.
  carrier->sqf_inhouse = 1;
  SubStep(1);
  EXPECT_EQ(load->gfx, 0u);
  EXPECT_FALSE(Ended(load));
  carrier->numcarried = 0;
  SubStep(1);
  EXPECT_TRUE(Ended(load));

  EXPECT_EQ(flame->sqf_gp0, 0);
  hq->flags |= kHouseFlooded;
  SubStep(1);
  EXPECT_EQ(flame->sqf_gp0, 1);

  // With a movement stream of its own, a cage moves by it and no longer follows.
  SetMov(cage, Stream(SE_movArc));
  const int32_t x = cage->xpos;
  // A cage that still followed would jump the whole 100 units; the bound of 10 leaves room for the
  // step of its own stream.
  prisoner->xpos += 100;
  SubStep(1);
  EXPECT_LT(std::abs(cage->xpos - x), 10);
}

// Each case starts from a valid attack, with subaction 6, sqf_gp0 set and the target in destOppn,
// and breaks one of these conditions or none, so a failure names the condition the flash missed.
TEST_F(ObjectProgramsTest, AFlashEndsWhenItsAttackerStopsThatAttack) {
  struct Case {
    const char* what;
    std::function<void(OPPN* attacker, OPPN* other)> change;
    bool ends;
  };
  const std::vector<Case> cases = {
      {"attack goes on", [](OPPN*, OPPN*) {}, false},
      {"another subaction", [](OPPN* a, OPPN*) { a->subaction = 7; }, true},
      {"its flag down", [](OPPN* a, OPPN*) { a->sqf_gp0 = 0; }, true},
      {"another target", [](OPPN* a, OPPN* o) { a->destOppn.set(o); }, true},
      {"attacker gone", [](OPPN* a, OPPN*) { KillOppn(a); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorld();
    Town();
    OPPN* target = Still(kCharWorker, 1, 10, 10);
    OPPN* other = Still(kCharWorker, 1, 14, 10);
    OPPN* attacker = Still(kCharGangster, 2, 11, 10);
    attacker->subaction = 6;
    attacker->sqf_gp0 = 1;
    attacker->destOppn.set(target);
    OPPN* flash = AddObject(0, 0, PRG_Shrapnel_prg, Stream(SE_seqCarriedObject), target);
    flash->aggressor.set(attacker);
    SubStep(1);
    ASSERT_FALSE(Ended(flash));
    EXPECT_EQ(flash->xpos, target->xpos);
    c.change(attacker, other);
    SubStep(1);
    EXPECT_EQ(Ended(flash), c.ends);
  }
}

// Gunk thrown from (200, 200): pass by pass to the landing point.
TEST_F(ObjectProgramsTest, GunkFliesItsArcToTheNearestGhostAndSplashesIt) {
  // Distance is |dx| + |dy|: this ghost is 0 + 80 away and the second one 80 + 80. The third
  // person is only 16 away, which shows that the type decides before the distance does.
  OPPN* ghost = Still(kCharGhost, 3, 12, 17);  // (200, 280): 80 away
  Still(kCharGhost, 3, 17, 17);                // 160 away
  Still(kCharHoods, 3, 12, 13);                // nearer, but no ghost
  OPPN* gunk = AddObject(200, 200, PRG_Gunk_prg, SpawnRecTable[11].anim);
  // The first pass only picks the target and the landing point; movement starts with the second,
  // hence the pass - 1 in the path below.
  SubStep(1);
  EXPECT_EQ(gunk->destOppn.get(), ghost);
  EXPECT_EQ(gunk->DestnX, 200);
  EXPECT_EQ(gunk->DestnY, 280);
  EXPECT_EQ(gunk->ypos, 200);
  EXPECT_EQ(gunk->zadjust, 0);
  int32_t highest = 0;
  for (int pass = 2; pass < 30; ++pass) {
    SubStep(1);
    ASSERT_EQ(gunk->main_prg.row(), PRG_Gunk_prg) << "pass " << pass;
    // The way of 80 units is divided into 30 parts in whole numbers: pass 2 gives 80 / 30 = 2, so
    // 202, and pass 16 gives 80 * 15 / 30 = 40, so 240, where the arc is at its top.
    EXPECT_EQ(gunk->ypos, 200 + 80 * (pass - 1) / 30);
    EXPECT_LE(gunk->zadjust, 0);
    highest = std::min(highest, gunk->zadjust);
    if (pass == 16) {
      EXPECT_EQ(gunk->ypos, 240);  // the midpoint
      EXPECT_EQ(gunk->zadjust, -190);
    }
  }
  EXPECT_EQ(highest, -190);
  EXPECT_EQ(recorder.Count("AbortUndesAction"), 0);
  SubStep(1);  // pass 30: it lands 29/30 of the way
  EXPECT_EQ(gunk->main_prg.row(), PRG_Animate_prg);
  // 80 * 29 / 30 is 77, so it lands at 277, three units short of the ghost, and still hits it.
  EXPECT_EQ(gunk->ypos, 200 + 80 * 29 / 30);
  EXPECT_EQ(gunk->zadjust, 0);
  EXPECT_EQ(gunk->frameno, anim::EffectSprite(anim::kFxExplosion, 0));
  EXPECT_FALSE(gunk->destOppn);
  EXPECT_EQ(recorder.Count("AbortUndesAction", ghost), 1);
  SubStep(40);
  EXPECT_TRUE(Ended(gunk));
}

// Way and arc have different lengths: the way is divided into 40 parts, but the arc lasts 30
// passes. The top therefore comes at pass 16 and the burst in pass 30, after 29/40 of the way, at
// x = 200 + 5800 / 40 = 345 and not at 400.
TEST_F(ObjectProgramsTest, AFireballFliesItsArcAndBurstsQuietly) {
  OPPN* ball = Fireball(200, 200, 400, 300);
  for (int pass = 1; pass < 30; ++pass) {
    SubStep(1);
    ASSERT_EQ(ball->main_prg.row(), PRG_Fireball_prg) << "pass " << pass;
    EXPECT_EQ(ball->xpos, 200 + 200 * (pass - 1) / 40);
    EXPECT_EQ(ball->ypos, 200 + 100 * (pass - 1) / 40);
    if (pass == 21) {
      EXPECT_EQ(ball->xpos, 300);  // halfway along
    }
    if (pass == 16) {
      EXPECT_EQ(ball->zadjust, -190);  // the top of the arc
    }
  }
  SubStep(1);
  EXPECT_EQ(ball->main_prg.row(), PRG_Animate_prg);
  EXPECT_EQ(ball->xpos, 200 + 200 * 29 / 40);
  EXPECT_EQ(ball->zadjust, 0);
  EXPECT_EQ(ball->frameno, anim::EffectSprite(anim::kFxExplosion, 0));
  EXPECT_EQ(ball->seq_start, Stream(SE_seqExplosionQuiet));
  SubStep(40);
  EXPECT_TRUE(Ended(ball));
}

TEST_F(ObjectProgramsTest, AShotBurstsOnTheFirstHouseBlockItMeets) {
  const int32_t bx = 12, by = 6;
  // MiniWorld's AddHouse sets no map flags itself, so the house bit is put on one block by hand.
  MapFlags[by * MapWidth + bx] |= kMapHouse;
  OPPN* shot = AddObject(bx * 16 - 40, by * 16 + 8, PRG_Projectile_prg, SpawnRecTable[4].anim);
  SetMov(shot, SpawnRecTable[4].mov);
  int hitAt = 0;
  // Block 12 starts at x 192 and the shot at 152, so steps of 4 units bring it there in the tenth
  // pass. Sixteen passes are as long as a free flight lasts.
  for (int pass = 1; pass <= 16 && !hitAt; ++pass) {
    SubStep(1);
    if (shot->sqf_trigger) hitAt = pass;
  }
  EXPECT_EQ(hitAt, 10);  // 4 units a pass from 40 short of the block
  EXPECT_EQ(shot->xpos >> 4, bx);
  EXPECT_FALSE(shot->mov_ptr);
  EXPECT_EQ(shot->seq_start, Stream(SE_seqExplosion));
  SubStep(12);
  EXPECT_TRUE(Ended(shot));
  // Without a house in its way the shot ends with its flight.
  OPPN* miss = AddObject(16, 300, PRG_Projectile_prg, SpawnRecTable[4].anim);
  SetMov(miss, SpawnRecTable[4].mov);
  SubStep(16);
  EXPECT_FALSE(Ended(miss));
  SubStep(1);
  EXPECT_TRUE(Ended(miss));
}

// The target is chosen in the first pass, but whether it is spoiled is decided at the landing, in
// pass 30. So two passes fix the target, the case then changes the ghost in mid-flight, and 40
// more passes cover the landing.
TEST_F(ObjectProgramsTest, GunkSpoilsOnlyAGhostStillOnItsActionWhereItLands) {
  struct Case {
    const char* what;
    std::function<void(OPPN* ghost)> change;
    bool aborts;
  };
  const std::vector<Case> cases = {
      {"ghost waits", [](OPPN*) {}, true},
      {"ghost walked off", [](OPPN* g) { g->ypos += 40; }, false},
      {"its action aborted", [](OPPN* g) { g->actioncode = 0x0200; }, false},
      {"it was caught", [](OPPN* g) { g->actioncode = 0x0400; }, false},
      {"ghost gone", [](OPPN* g) { KillOppn(g); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorld();
    Town();
    OPPN* ghost = Still(kCharGhost, 3, 12, 17);
    AddObject(200, 200, PRG_Gunk_prg, SpawnRecTable[11].anim);
    SubStep(2);
    c.change(ghost);
    SubStep(40);
    EXPECT_EQ(recorder.Count("AbortUndesAction"), c.aborts ? 1 : 0);
  }
}

TEST_F(ObjectProgramsTest, GunkWithNoGhostInReachLandsWithinSixtyFourUnits) {
  Still(kCharGhost, 3, 28, 12);  // |dx| + |dy| = 256 from (200, 200): out of reach
  for (int seed = 0; seed < 20; ++seed) {
    // Moving the starting seed lets the range check see twenty draws instead of one; the offset on
    // each axis runs from -64 to 63.
    RndSeed = kRndSeedStart + static_cast<uint32_t>(seed) * 7919u;
    OPPN* gunk = AddObject(200, 200, PRG_Gunk_prg, SpawnRecTable[11].anim);
    SubStep(1);
    EXPECT_FALSE(gunk->destOppn);
    EXPECT_GE(gunk->DestnX, 200 - 64);
    EXPECT_LE(gunk->DestnX, 200 + 63);
    EXPECT_GE(gunk->DestnY, 200 - 64);
    EXPECT_LE(gunk->DestnY, 200 + 63);
    SubStep(60);
    EXPECT_TRUE(Ended(gunk));
  }
}

TEST_F(ObjectProgramsTest, ABombLandsOnceItsFallPassesEightAndLeavesOneBombPerson) {
  OPPN* bomb = AddObject(300, 300, PRG_Bomb_prg, Stream(SE_seqFallingBomb));
  bomb->zadjust = -100;
  bomb->teamno = 2;
  int landedAt = 0;
  for (int pass = 1; pass <= 30 && !landedAt; ++pass) {
    SubStep(1);
    if (bomb->sqf_gp0)
      landedAt = pass;
    else
      EXPECT_LE(bomb->zadjust, 8);
  }
  // The fall speeds up by one a pass to 8: 36 units in 8 passes, then 8 a pass.
  EXPECT_EQ(landedAt, 18);
  // Eight passes bring the bomb from -100 to -64 and nine more to exactly 8, which still counts as
  // falling. Pass 18 would reach 16, so the bomb lands there and is set to 8.
  EXPECT_EQ(bomb->zadjust, 8);
  SubStep(1);
  EXPECT_EQ(bomb->zadjust, 8);
  EXPECT_EQ(bomb->frameno, anim::EffectSprite(anim::kFxExplosion, 0));
  // The landing leaves a person that outlives the bomb object: it takes over the team, stands 8
  // units further on both axes and begins with the countdown list.
  ASSERT_EQ(Count(PRG_Intelligence_prg, kCharBomb), 1);
  OPPN* person = nullptr;
  for (OPPN* rec : MainList())
    if (rec->id != 0 && rec->oppntype == kCharBomb) person = rec;
  EXPECT_EQ(person->teamno, 2);
  EXPECT_EQ(person->xpos, 308);
  EXPECT_EQ(person->ypos, 308);
  EXPECT_EQ(person->task, 0);
  EXPECT_EQ(person->subactionLoop, ListBombCountdown);
  SubStep(30);
  EXPECT_TRUE(Ended(bomb));
  EXPECT_EQ(Count(PRG_Intelligence_prg, kCharBomb), 1);
}

// Follows one flight and checks the world in the pass where each state is entered. The helicopter
// comes to rest 2 units past its destination on both axes, so it is sent to (166, 230) to stop
// over the prisoner at (168, 232), and the checks at the prison and beyond the map edge add the
// same 2.
TEST_F(ObjectProgramsTest, TheHelicopterLiftsAPrisonerFromTheEdgeToThePrisonAndLeaves) {
  OPPN* prisoner = Still(kCharHoods, 2, 10, 14);  // (168, 232)
  prisoner->flags |= kHeld;
  OPPN* cage = AddObject(0, 0, PRG_Cage_prg, Stream(SE_seqCage), prisoner);
  OPPN* heli = Heli(-128, 232, 0, 166, 230, prisoner);
  std::vector<int32_t> states = {0};
  // The drop point is the building's corner plus 24 units: 29 * 16 + 24 = 488 and 22 * 16 + 24 =
  // 376.
  const int32_t prisonX = prison->x * 16 + 24, prisonY = prison->y * 16 + 24;
  // The limit turns a flight that never ends into a failed check instead of an endless loop.
  for (int pass = 0; pass < 2000 && !Ended(heli); ++pass) {
    SubStep(1);
    if (Ended(heli) || heli->task == states.back()) continue;
    states.push_back(heli->task);
    SCOPED_TRACE(::testing::Message() << "entering state " << heli->task);
    OPPN* winch = Child(PRG_Winch_prg, heli);
    switch (heli->task) {
      case 1:  // arrived over the prisoner, stopped dead
        EXPECT_EQ(heli->xpos, 168);
        EXPECT_EQ(heli->ypos, 232);
        EXPECT_EQ(heli->saDestX, 0);
        break;
      case 2:
        ASSERT_NE(winch, nullptr);
        EXPECT_EQ(prisoner->subactionLoop, ListToPrison);
        EXPECT_EQ(prisoner->destOppn.get(), cage);
        break;
      case 3:
      case 5:
        EXPECT_EQ(prisoner->xpos, heli->xpos - 1);
        EXPECT_EQ(prisoner->ypos, heli->ypos - 1);
        if (heli->task == 5) {
          EXPECT_EQ(heli->DestnX, prisonX);
          EXPECT_EQ(heli->DestnY, prisonY);
        }
        break;
      case 4:
        EXPECT_EQ(cage->sqf_gp0, 1);
        EXPECT_EQ(prisoner->xpos, heli->xpos - 1);
        // The prisoner hangs by the rope: its length, taskcount, is added to the helicopter's
        // height, and a larger zadjust is lower.
        EXPECT_EQ(prisoner->zadjust, heli->zadjust + heli->yadjust + heli->taskcount + 46);
        break;
      case 6:
        EXPECT_EQ(heli->xpos, prisonX + 2);
        EXPECT_EQ(heli->ypos, prisonY + 2);
        break;
      case 7:
        EXPECT_EQ(prisoner->sqf_gp0, 1);
        EXPECT_EQ(cage->sqf_gp0, 0);
        EXPECT_FALSE(prisoner->destOppn);
        EXPECT_FALSE(heli->destOppn);
        break;
      case 9:
        EXPECT_EQ(winch, nullptr);
        break;
      case 10:  // the prison lies nearest the far y edge
        // The map is 640 by 480 units. The drop point (488, 376) is 104 from the far y edge and
        // 152 from the far x edge, so the helicopter leaves along y to 36 blocks past the map: 66
        // * 16 = 1056.
        EXPECT_EQ(heli->DestnY, (30 + 36) * 16);
        EXPECT_EQ(heli->ypos, heli->DestnY + 2);
        EXPECT_EQ(heli->DestnX, prisonX + 2);
        break;
      default:
        break;
    }
  }
  EXPECT_EQ(states, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  ASSERT_TRUE(Ended(heli));
  SubStep(1);
  EXPECT_TRUE(IsFree(heli));
}

TEST_F(ObjectProgramsTest, TheBomberDropsOneBombAtItsPointAndLeavesByTheNearestEdge) {
  // It starts 128 units beyond the far x edge and stops at (102, 202). The edge at x = 0 is then
  // the nearest, 102 units away, so it leaves for -36 * 16 = -576 and rests at -574.
  OPPN* heli = Heli(640 + 128, 100, 22, 100, 200, nullptr);
  heli->teamno = 1;
  heli->zadjust = -32;
  std::vector<int32_t> states = {22};
  OPPN* bomb = nullptr;
  for (int pass = 0; pass < 2000 && !Ended(heli); ++pass) {
    SubStep(1);
    if (!bomb) bomb = Child(PRG_Bomb_prg, nullptr);
    if (!Ended(heli) && heli->task != states.back()) states.push_back(heli->task);
    if (!Ended(heli) && heli->task == 27) {
      EXPECT_EQ(heli->DestnX, -36 * 16);
      EXPECT_EQ(heli->xpos, -36 * 16 + 2);
    }
  }
  EXPECT_EQ(states, (std::vector<int32_t>{22, 23, 24, 25, 26, 27}));
  ASSERT_NE(bomb, nullptr);
  SubStep(60);
  EXPECT_TRUE(IsFree(heli));
  EXPECT_EQ(Count(PRG_Bomb_prg), 0);
  EXPECT_EQ(Count(PRG_Intelligence_prg, kCharBomb), 1);
}

TEST_F(ObjectProgramsTest, APrisonerGoesToTheFirstPrisonWithRoomElseThePoliceElseTheHQ) {
  struct Case {
    const char* what;
    std::function<void()> change;
    int32_t team;
    std::function<HOUSE*()> drop;
  };
  // For a prison saleDay decides whether there is room: 2 still has it, 3 does not. The prison
  // must also be finished and belong to the helicopter's team, while the police building takes
  // prisoners of another team as well; the headquarters is the last resort.
  const std::vector<Case> cases = {
      {"prison with room", [&] { prison->saleDay = 2; }, kTeamCouncil, [&] { return prison; }},
      {"prison full", [&] { prison->saleDay = 3; }, kTeamCouncil, [&] { return police; }},
      {"prison unfinished", [&] { prison->state = 2; }, kTeamCouncil, [&] { return police; }},
      {"another team's prison", [] {}, 1, [&] { return police; }},
      {"no prison, no police", [&] { prison->type = police->type = kHouseHomebase1; }, 1, [&] { return hq; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorld();
    Town();
    c.change();
    // State 4 picks the destination, so a helicopter put straight into it shows the choice after
    // one pass, even without a prisoner. The drop points are (488, 376) for the prison, (584, 376)
    // for the police and (488, 168) for the headquarters.
    OPPN* heli = Heli(100, 100, 4, 0, 0, nullptr);
    heli->teamno = c.team;
    SubStep(1);
    EXPECT_EQ(heli->task, 5);
    EXPECT_EQ(heli->DestnX, c.drop()->x * 16 + 24);
    EXPECT_EQ(heli->DestnY, c.drop()->y * 16 + 24);
  }
}

TEST_F(ObjectProgramsTest, TheRopeShowsOneLengthPerBandOfTheWinch) {
  // Each pair is a rope length and its band. From 11 on, every 18 units add one: 11 to 28 is band
  // 1, 29 to 46 band 2, 101 to 118 band 6; from 119 it stays at 7, as 500 shows.
  const std::vector<std::pair<int32_t, uint32_t>> lengths = {
      {4, 0}, {10, 0}, {11, 1}, {28, 1}, {29, 2}, {82, 4}, {100, 5}, {118, 6}, {119, 7}, {500, 7}};
  OPPN* heli = Heli(100, 100, 24, 100, 100, nullptr);
  heli->subcount = -1000000;  // a long pause
  OPPN* rope = AddObject(100, 100, PRG_Winch_prg, {}, heli);
  for (auto [length, band] : lengths) {
    heli->taskcount = length;
    SubStep(1);
    EXPECT_EQ(rope->frameno, anim::kRopeSprite + band) << length;
    EXPECT_EQ(rope->zadjust, heli->zadjust + heli->yadjust + length + 128);
  }
}

TEST_F(ObjectProgramsTest, AHelicopterGoesOnWhenItsPrisonerDiesOrNoSlotIsSpare) {
  // A prisoner with htk 0 is no prisoner: nothing is placed under the helicopter.
  OPPN* prisoner = Still(kCharHoods, 2, 10, 14);
  OPPN* heli = Heli(168, 232, 3, 0, 0, prisoner);
  heli->taskcount = 60;
  SubStep(1);
  EXPECT_EQ(prisoner->xpos, heli->xpos - 1);
  prisoner->htk = 0;
  const int32_t x = prisoner->xpos, z = prisoner->zadjust;
  heli->xpos += 50;
  SubStep(1);
  EXPECT_EQ(prisoner->xpos, x);
  EXPECT_EQ(prisoner->zadjust, z);
  EXPECT_FALSE(Ended(heli));

  // With fewer than 32 shared slots spare, the winch-out and the bomb make nothing.
  for (int32_t state : {1, 23}) {
    // States 1 and 23 are the ones that would make the winch and the bomb. The pool is filled
    // until the free count falls just below kSpareSlots, and the state must advance all the same,
    // so that a full pool cannot leave a helicopter hanging.
    SCOPED_TRACE(state);
    ResetWorld();
    Town();
    OPPN* h = Heli(100, 100, state, 100, 100, nullptr);
    while (OppnFreeCount >= kSpareSlots) AddObject(0, 0, PRG_Dummy_prg);
    const int32_t free = OppnFreeCount;
    SubStep(1);
    EXPECT_EQ(h->task, state + 1);
    EXPECT_EQ(Count(PRG_Winch_prg) + Count(PRG_Bomb_prg), 0);
    EXPECT_EQ(OppnFreeCount, free);
  }
}

// Puts records into conditions the flights above never reach and runs one pass. A helicopter state
// outside the two flights, or a parent of the wrong kind, ends the object; extreme numbers alone
// do not.
TEST_F(ObjectProgramsTest, DamagedRecordsEndOrAreClampedWithoutHarm) {
  struct Case {
    const char* what;
    std::function<OPPN*()> make;
    bool ends;
  };
  const std::vector<Case> cases = {
      {"helicopter in state 15", [&] { return Heli(100, 100, 15, 0, 0, nullptr); }, true},
      {"helicopter in state 28", [&] { return Heli(100, 100, 28, 0, 0, nullptr); }, true},
      {"helicopter in state -1", [&] { return Heli(100, 100, -1, 0, 0, nullptr); }, true},
      {"helicopter at speed -50",
       [&] {
         OPPN* h = Heli(100, 100, 0, 2000, 100, nullptr);
         h->count = -50;
         return h;
       },
       false},
      {"helicopter far beyond every edge at full speed",
       [&] {
         OPPN* h = Heli(0x7FFFFFF0, -0x7FFFFFF0, 9, -0x7FFFFFFF, 0x7FFFFFFF, nullptr);
         h->count = 0x7FFFFFFF;
         h->saDestX = 0x7FFFFFFF;
         return h;
       },
       false},
      {"carried object on a house animation",
       [&] {
         OPPN* anim = AddObject(0, 0, PRG_AnimHseObj_prg, Stream(SE_seqCarriedObject));
         anim->owner.set(hq);
         // With a count of 1 the load cannot end for having been put down, so it must be the
         // carrier's program, which is no person's, that ends it.
         anim->numcarried = 1;
         return AddObject(0, 0, PRG_Object_prg, Stream(SE_seqCarriedObject), anim);
       },
       true},
      {"rope on a person", [&] { return AddObject(0, 0, PRG_Winch_prg, {}, Still(kCharWorker, 1, 3, 3)); }, true},
      {"cage round a flame",
       [&] {
         OPPN* flame = AddObject(0, 0, PRG_SimpleIcon_prg, Stream(SE_seqCarriedObject));
         return AddObject(0, 0, PRG_Cage_prg, Stream(SE_seqCage), flame);
       },
       true},
      {"gunk with no flight time",
       [&] {
         OPPN* g = AddObject(200, 200, PRG_Gunk_prg, SpawnRecTable[11].anim);
         g->gfx = 1;  // past its first pass
         // The flight time divides the path, so a value of 0 must not reach the division.
         g->subcount = 0;
         g->DestnX = INT32_MAX;
         g->saDestX = INT32_MIN;
         g->count = INT32_MAX;
         g->intellicount = INT32_MIN;
         g->zadjust = INT32_MIN;
         return g;
       },
       false},
      {"bomb falling at -1000000",
       [&] {
         OPPN* b = AddObject(200, 200, PRG_Bomb_prg, Stream(SE_seqFallingBomb));
         b->taskcount = -1000000;
         b->zadjust = INT32_MIN;
         return b;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorld();
    Town();
    OPPN* rec = c.make();
    SubStep(1);
    EXPECT_EQ(Ended(rec), c.ends);
  }
}

// Attacks and blasts on the town make ten thousand effects; every one of them ends.
TEST_F(ObjectProgramsTest, TenThousandEffectsEndAndFreeEverySlot) {
  std::vector<OPPN*> people;
  for (int i = 0; i < 8; ++i) people.push_back(Still(i % 2 ? kCharGangster : kCharGhost, 1 + i % 3, 4 + 4 * i, 8));
  // The counts are taken after the people are made, so coming back to them means that the effects
  // have all gone and the people are still there.
  const int32_t shared = OppnFreeCount, local = LocalOppnFreeCount;
  int made = 0;
  for (int pass = 0; made < 10000; ++pass) {
    ASSERT_LT(pass, 20000) << "the pool stayed full";
    // New effects are made only while the free slots exceed twice kSpareSlots, well clear of the
    // limit below which the winch and the bomb are not made. With fewer free, the pass just runs
    // and gives older effects time to end.
    for (int k = 0; k < 12 && OppnFreeCount > 2 * kSpareSlots && made < 10000; ++k, ++made) {
      OPPN* parent = people[static_cast<size_t>(made % 8)];
      // The index goes through the whole spawn table and the eight people in turn; every fifth
      // effect brings an explosion with it, 2000 on top of the ten thousand counted.
      OPPN* fx = SpawnFromRec(parent, &SpawnRecTable[made % kSpawnRecs]);
      fx->destOppn.set(parent);
      if (made % 5 == 0) NewAnimOppnAt(parent->xpos, parent->ypos, Stream(SE_seqExplosion));
    }
    SubStep(1);
  }
  for (int pass = 0; pass < 400 && (OppnFreeCount != shared || LocalOppnFreeCount != local); ++pass)
    SubStep(1);
  EXPECT_EQ(OppnFreeCount, shared);
  EXPECT_EQ(LocalOppnFreeCount, local);
  for (OPPN* rec : MainList())
    EXPECT_NE(rec->oppntype, kDummyType) << "left over: " << ProgramTable[rec->main_prg.row()].name;
}

// Shared effects draw only from the shared seed and local ones change no shared record.
TEST_F(ObjectProgramsTest, TwoSameSeedRunsWithEffectsHashAlikeEveryDay) {
  // Plays 200 steps from the same seeds and returns hashes of the shared world. localDraws changes
  // how often the machine's own generator is used, so if those draws touched shared state, the
  // runs with 1 and 7 draws could no longer be relied on to agree.
  auto run = [&](int localDraws) {
    ResetWorld();
    Town();
    OPPN* ghost = Still(kCharGhost, 3, 12, 17);
    OPPN* gangster = Still(kCharGangster, 1, 8, 8);
    gangster->sqf_selected = 1;
    std::vector<uint64_t> days;
    for (int step = 1; step <= 200; ++step) {
      if (step % 7 == 0) AddObject(200 + step, 200, PRG_Gunk_prg, SpawnRecTable[11].anim);
      if (step % 11 == 0) SpawnFromRec(gangster, &SpawnRecTable[step % kSpawnRecs])->destOppn.set(ghost);
      if (step % 13 == 0) {
        OPPN* ring = AddLocal(0, 0, PRG_Highlight_prg);
        InitSeq(ring, Stream(SE_seqHighlight));
        ring->destOppn.set(gangster);
        for (int i = 0; i < localDraws; ++i) LocalRandom(5 + step);  // this machine's own
      }
      if (step == 50) Heli(-128, 232, 22, 300, 300, nullptr);
      SubStep(1);
      // ResetWorld has set LoopCounter to 0, so the hashes are taken at steps 20, 40 and so on up
      // to 200, ten in all.
      if (LoopCounter % 20 == 0) days.push_back(WorldHash());
    }
    return days;
  };
  const std::vector<uint64_t> first = run(1);
  const std::vector<uint64_t> second = run(7);
  // Checked first because two empty lists would be equal as well.
  ASSERT_EQ(first.size(), 10u);
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace behaviourtest
