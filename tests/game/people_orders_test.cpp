// The Move order for the player's selection, read back from the outgoing stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/command_streams.h"
#include "game/people_orders.h"
#include "platform/game_globals.h"
#include "tests/game/engine_fixture.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/oppn.h"

namespace {

using PeopleOrdersTest = EngineTest;

// Links `rec` right after the head in the character list.
void LinkCharacter(OPPN* rec) {
  OPPN* following = OppnList->nextchar.get();
  rec->nextchar.set(following);
  rec->prevchar.set(OppnList);
  if (following) following->prevchar.set(rec);
  OppnList->nextchar.set(rec);
}

TEST_F(PeopleOrdersTest, MoveSelectedWritesTheHouseThenTheSelectedPeople) {
  HOUSE* house = AllocHouse();
  house->id = 321;
  house->doorX = 7;
  house->doorY = 9;
  HouseRef ref;
  ref.set(house);
  // In character-list order: taken, not selected, another team's, dead, no orders, taken.
  struct Who {
    uint8_t selected;
    int32_t team, htk;
    uint32_t flags;
  };
  std::vector<OPPN*> people;
  const Who who[] = {{1, MyTeam, 5, 0x80}, {1, MyTeam, 5, 0x80}, {1, MyTeam, 0, 0x80},
                     {1, MyTeam + 1, 5, 0x80}, {0, MyTeam, 5, 0x80}, {1, MyTeam, 5, 0x80}};
  for (const Who& w : who) {
    OPPN* p = AllocOppn();
    AddOppn(&ProtoOppn, p, 100, 100);
    p->sqf_selected = w.selected;
    p->teamno = w.team;
    p->htk = w.htk;
    p->flags = w.flags;
    LinkCharacter(p);
    people.push_back(p);
  }
  people[1]->flags = 0;  // no orders
  const int32_t from = NetInfo[kMergedStream].writePos;
  SendMoveSelected(house, 0);
  std::vector<uint16_t> words = MergedFrom(from);
  // The last linked comes first in the list.
  std::vector<uint16_t> expected = {552, static_cast<uint16_t>(ref.slot()), 321, 7 * 16 + 8,
                                    9 * 16 + 8, 0};
  for (OPPN* p : {people[5], people[0]}) {
    expected.push_back(static_cast<uint16_t>(p->id));
    expected.push_back(static_cast<uint16_t>(OppnSlot(p)));
  }
  expected.push_back(0);
  ASSERT_GE(words.size(), expected.size());
  auto at = std::search(words.begin(), words.end(), expected.begin(), expected.end());
  EXPECT_NE(at, words.end());
}

}  // namespace
