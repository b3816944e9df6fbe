// Centring the map view: on a map block for a mode's view width, on a house, or as a smooth
// scroll that ScrollMap works off.
#include "game/screen_requests.h"
#include "platform/balance.h"
#include "platform/errors.h"
#include "platform/screen_buffers.h"
#include "screens/estate_agent.h"
#include "screens/modes.h"
#include "screens/scrolling.h"
#include "world/houses.h"
#include "world/maps.h"

HOUSE* PendingViewCentre = nullptr;
int32_t ScrollDeltaX = 0;
int32_t ScrollDeltaY = 0;

namespace {
constexpr int32_t kScreenWide = 800;
constexpr int32_t kLowestYorigin = 2;
}  // namespace

void SetViewOrigin(int32_t x, int32_t y, int32_t mode) {
  if (mode == -1) mode = CurrentMode;
  x = x < 0 ? 0 : (x > MapWidth ? MapWidth : x);
  y = y < 0 ? 0 : (y > MapHeight ? MapHeight : y);
  // The estate agent lays its panel out narrow or wide instead of by its row.
  const int32_t panel = mode == kModeEstateAgent                ? EstateAgentPanelWidth()
                        : mode >= 0 && mode < kModeCount ? GameModes[mode].panelWidth
                                                         : 0;
  const int32_t w = (kScreenWide - panel) / 64;
  const int32_t h = ViewRect.height / 32;
  Xorigin = x - w - h;
  Yorigin = y + w - h;
  if (Yorigin < kLowestYorigin) Yorigin = kLowestYorigin;
  ScrollDeltaX = 0;
  ScrollDeltaY = 0;
  MapDirty = 1;
}

void CentreViewOn(HOUSE* house) {
  if (!house) {
    FatalError("NULL hptr in SetHouseCoords()", 0);
    return;
  }
  const HouseType& type = HOUSES[static_cast<size_t>(house->type) % HOUSES.size()];
  SetViewOrigin(house->x - type.width / 2, house->y - type.depth / 2, -1);
}

void CentreViewOnObject(HOUSE* house) {
  const int32_t oldX = Xorigin;
  const int32_t oldY = Yorigin;
  if (house) CentreViewOn(house);
  ScrollDeltaX = house ? Xorigin - oldX : 0;
  ScrollDeltaY = house ? Yorigin - oldY : 0;
  Xorigin = oldX;
  Yorigin = oldY;
}
