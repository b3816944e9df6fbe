// The goods commands: ordering an object delivered to a map tile, and the factories' production
// queue.
#include "city/house_commands.h"

#include <string>

#include "city/deliveries.h"
#include "city/figures.h"
#include "city/house_commands_internal.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "platform/text.h"
#include "world/cursor.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/team_data.h"

using namespace housecmd;

namespace {

constexpr int32_t kOrderedText = 684;
constexpr int32_t kNoRoomText = 669;
constexpr int32_t kStockFullText = 670;
constexpr int32_t kQueueEntries = 4;

const ProductType& Product(int32_t row) { return PRODUCTS[static_cast<size_t>(row)]; }

// A character stands in the product's clearance behind (x, y).
bool SomeoneInClearance(const ProductType& p, int32_t x, int32_t y) {
  if (p.clearX == 0 || p.clearY == 0) return false;
  // The walk starts after the list head and stops at the record with no successor, so neither end
  // is tested. The area reaches back from (x, y): clearX 2 at x 10 covers columns 9 and 10.
  for (const OPPN* o = OppnList->nextchar.get(); o && o->nextchar; o = o->nextchar.get())
    if (o->blkxpos > x - p.clearX && o->blkxpos <= x && o->blkypos > y - p.clearY &&
        o->blkypos <= y)
      return true;
  return false;
}

// Another batch fits under the stock limit when `batches` are already due.
bool BatchFits(int32_t stock, int32_t batches, const ProductType& p) {
  // The batch asked for counts too: stock 10, 2 batches due and 5 items a batch give 10 + 3 * 5 =
  // 25, which fits a limit of 25 but not one of 24.
  return stock + (batches + 1) * p.itemsPerBatch <= p.stockLimit;
}

// The factory house named by the words, its owner a team, and the product a row.
HOUSE* FactoryOrder(const CommandWords& w) {
  // Words 0 and 1 name the house, word 2 the product. The tests here let the Apply functions index
  // TeamData and PRODUCTS; null means the order is refused.
  HOUSE* house = WordHouse(w, 0);
  return house && IsTeamWord(house->owner) && InTable(w[2], kProductTypeCount) ? house : nullptr;
}

// Clamped to 0..4 so that loops stay inside the queue: a stored -1 reads as 0, a stored 7 as 4.
int32_t QueueLength(const TeamRecord& t) {
  return t.manufactureCount < 0 ? 0 : t.manufactureCount > kQueueEntries ? kQueueEntries
                                                                         : t.manufactureCount;
}

}  // namespace

bool CmdPlaceObjectCheck(const CommandWords& w) {
  if (!IsTeamWord(w[0]) || !InTable(w[1], kProductTypeCount)) return false;
  const ProductType& p = Product(w[1]);
  const bool fits = ProductFootprintFits(p, w[2], w[3]);
  return !SomeoneInClearance(p, w[2], w[3]) && fits;
}

void CmdPlaceObjectApply(const CommandWords& w) {
  const int32_t team = w[0];
  if (QueueTeamDelivery(w[1], w[2], w[3], team)) {
    if (team == MyTeam) {
      const std::string name = GetText(Product(w[1]).nameText);  // the next GetText may reuse it
      BuildStatusText(name.c_str(), nullptr, GetText(kOrderedText));
    }
  } else {
    FeedbackFor(team, kNoRoomText);
  }
}

bool CmdManufactureCheck(const CommandWords& w) { return FactoryOrder(w) != nullptr; }

// Needs words that passed CmdManufactureCheck, as the house is used without a null test. A
// product's batches are counted in childrenBorn while the house works on it, otherwise in its
// queue entry.
void CmdManufactureApply(const CommandWords& w) {
  HOUSE* house = FactoryOrder(w);
  const int32_t product = w[2];
  const ProductType& p = Product(product);
  TeamRecord& t = TeamData[house->owner];
  // Read as a signed byte, so 0xFF counts as -1.
  const int32_t stock = static_cast<int8_t>(t.productStock[product]);
  bool refused = false;
  if (product == house->workShown) {
    refused = !BatchFits(stock, house->childrenBorn, p);
    if (!refused) ++house->childrenBorn;
  } else {
    const int32_t length = QueueLength(t);
    int32_t at = 0;
    while (at < length && t.manufactureProduct[at] != product) ++at;
    if (at < length) {
      refused = !BatchFits(stock, t.manufactureQuantity[at], p);
      if (!refused) ++t.manufactureQuantity[at];
    } else if (length < kQueueEntries) {
      refused = !BatchFits(stock, 0, p);
      if (!refused) {
        t.manufactureProduct[length] = static_cast<uint8_t>(product);
        t.manufactureQuantity[length] = 1;
        t.manufactureCount = length + 1;
      }
    } else {
      return;  // a full queue takes no fifth product
    }
  }
  // A refused order has left all counts as they were; an accepted one sets visited.
  if (refused)
    FeedbackFor(house->owner, kStockFullText);
  else
    house->visited = 1;
}

bool CmdStopManufactureCheck(const CommandWords& w) { return FactoryOrder(w) != nullptr; }

void CmdStopManufactureApply(const CommandWords& w) {
  HOUSE* house = FactoryOrder(w);
  const int32_t product = w[2];
  if (product == house->workShown) {
    house->work = 0;
    house->childrenBorn = 0;
    house->visited = 1;
  }
  TeamRecord& t = TeamData[house->owner];
  int32_t length = QueueLength(t);
  // After a removal i stays put, because the next entry has moved into its place and must be
  // tested too. Stopping 7 in the queue 3, 7, 5 shifts 5 down and leaves 3, 5 with a count of 2.
  for (int32_t i = 0; i < length;) {
    if (t.manufactureProduct[i] != product) {
      ++i;
      continue;
    }
    for (int32_t j = i; j + 1 < length; ++j) {
      t.manufactureProduct[j] = t.manufactureProduct[j + 1];
      t.manufactureQuantity[j] = t.manufactureQuantity[j + 1];
    }
    t.manufactureCount = --length;
    house->visited = 1;
  }
}
