// The orders to people on a MiniWorld: a road round one house block that holds a house of team 2,
// a house of team 1 and team 1's headquarters, and the words that name them in commands.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/balance.h"
#include "platform/game_globals.h"
#include "tests/behaviour/mini_world.h"
#include "world/houses.h"
#include "world/oppn.h"

namespace behaviourtest {

using Words = std::vector<uint16_t>;

inline Words operator+(Words a, const Words& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A person or house as commands name it on its own (index, id); persons as (id, index) pairs, and
// as a list: the pairs and a closing 0.
inline Words Ref(const OPPN* p) {
  return {static_cast<uint16_t>(OppnSlot(p)), static_cast<uint16_t>(p->id)};
}
inline Words Ref(const HOUSE* h) {
  return {static_cast<uint16_t>(h - HouseSlot(0)), static_cast<uint16_t>(h->id)};
}
template <typename Persons>
Words Pairs(const Persons& persons) {
  Words w;
  for (const OPPN* p : persons) {
    w.push_back(static_cast<uint16_t>(p->id));
    w.push_back(static_cast<uint16_t>(OppnSlot(p)));
  }
  return w;
}
inline Words Pairs(std::initializer_list<const OPPN*> persons) {
  return Pairs<std::initializer_list<const OPPN*>>(persons);
}
inline Words Listed(std::initializer_list<const OPPN*> persons) {
  return Pairs(persons) + Words{0};
}

class OrdersTest : public MiniWorld {
 protected:
  static constexpr int32_t kMe = 1;
  static constexpr int32_t kRival = 2;

  void SetUp() override {
    MiniWorld::SetUp();
    savedMyTeam_ = MyTeam;
    MyTeam = kMe;
    BuildCity();
  }
  void TearDown() override {
    MyTeam = savedMyTeam_;
    MiniWorld::TearDown();
  }

  // The map, its block and the three houses.
  void BuildCity() {
    Map({"================",  //
         "=--------------=",  //
         "=-............-=",  //
         "=-............-=",  //
         "=-............-=",  //
         "=-............-=",  //
         "=-............-=",  //
         "=-............-=",  //
         "=--------------=",  //
         "================"});
    block = AddBlock(1, 1, 14, 8);
    rivalHouse = AddHouse(kRival, kHouseBrick, 2, 2, 5, 5);
    ownHouse = AddHouse(kMe, kHouseBrick, 6, 2, 9, 5);
    hq = AddHouse(kMe, kHouseHomebase1, 10, 2, 13, 7);
    hq->flags |= kHouseHeadquarters;
  }

  // The person stands inside the house, which it belongs to.
  static void PutInside(OPPN* p, HOUSE* h) {
    p->sqf_inhouse = 1;
    p->currSite.set(h);
  }

  int32_t block = -1;
  HOUSE* rivalHouse = nullptr;
  HOUSE* ownHouse = nullptr;
  HOUSE* hq = nullptr;

 private:
  int32_t savedMyTeam_ = 0;
};

}  // namespace behaviourtest
