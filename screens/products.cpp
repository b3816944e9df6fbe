/*
 * Tells whether a present product is unlocked, by one game flag for levels below 10 and another
 * from 10 on; flag 0 needs nothing.
 */
#include "screens/products.h"

#include "city/game_state.h"
#include "world/flags.h"
#include "platform/balance.h"

namespace {
constexpr int32_t kLaterLevels = 10;
}

int32_t ProductAvailable(int32_t product) {
  if (product < 0 || product >= kProductTypeCount || PRODUCTS[product].present == 0) return 0;
  const ProductType& p = PRODUCTS[product];
  int32_t flag = LevelNo >= kLaterLevels ? p.flagLevel10 : p.flagBelow10;
  if (flag == 0) return 1;
  return flag > 0 && flag < kFlagCount && Flags[flag] != 0 ? 1 : 0;
}
