// The ground tiles of a house's plot: the brush its state shows, laying single tiles as the work
// goes on, the whole plot at once, and the finished plot laid two tiles a day.
#include "city/house_build.h"

#include "city/construction.h"
#include "platform/balance.h"
#include "world/map_view.h"
#include "world/maps.h"

namespace {

constexpr int32_t kHaunted = 0x400000;

}  // namespace

// Does nothing for a cell off the map, a brush number out of range or tables not yet loaded, so
// callers can pass raw plot coordinates.
void LayGroundTile(int32_t x, int32_t y, int32_t brush) {
  if (!OnMap(x, y) || !MapTiles || !BrushPointers || brush < 0 || brush >= kBrushSlots) return;
  const uint16_t tile = BrushTileAt(BrushPointers[brush], x, y);
  MapTiles[y * MapWidth + x] = tile;
  RedrawMapBlock(tile, x, y, 1, 0);
}

// The order of the tests is the priority: water hides flies, and both hide the tenant and type
// brushes. A house of an unknown type shows the site footprint, which also keeps the HOUSES index
// in range.
int32_t GetHouseGraphic(const HOUSE* house) {
  if (house->flags & (kHouseFlooded | kHouseSeeping)) return kBrushFlooded;
  if (house->flags & kHaunted) return kBrushFlies;
  if (house->flags & kHouseResidential)
    return house->tenantType == kTenantEmpty || house->tenantType == kTenantCockroach ? kBrushEmptyPlot
                                                                                      : kBrushLetPlot;
  if (house->type < 0 || house->type >= kHouseTypeCount) return kBrushSiteFootprint;
  return HOUSES[static_cast<size_t>(house->type)].groundBrush;
}

// plotX and plotY are the far corner, so index 0 is the opposite one and counting goes row by row.
// With plotW1 = 3 a row has 4 tiles, and index 5 lands at (plotX - 2, plotY - plotD1 + 1).
void LayPlotTile(const HOUSE* house, int32_t index, int32_t brush) {
  const int32_t across = house->plotW1 + 1;
  LayGroundTile(index % across + house->plotX - house->plotW1, index / across + house->plotY - house->plotD1,
          brush);
}

void StampHouseTiles(HOUSE* house) {
  const int32_t brush = GetHouseGraphic(house);
  for (int32_t y = house->plotY - house->plotD1; y <= house->plotY; ++y)
    for (int32_t x = house->plotX - house->plotW1; x <= house->plotX; ++x) LayGroundTile(x, y, brush);
  // A count of -1 means nothing is left to lay, so BuildHouseTiles skips the house.
  house->tilesLaid = -1;
}

void BuildHouseTiles() {
  if (!pHouseList) return;
  // The walk passes over the first and the last record of the list, which are not treated as
  // houses here.
  for (HOUSE* h = pHouseList->next.get(); h && h->next; h = h->next.get()) {
    if (h->state > 5 || !(h->flags & kHouseStanding) || h->tilesLaid < 0) continue;
    // The extents are stored less one: 3 by 2 means 4 * 3 = 12 tiles, numbered 0 to 11, so the
    // call that finds 12 closes the plot.
    if (h->tilesLaid >= (h->plotW1 + 1) * (h->plotD1 + 1)) {
      h->tilesLaid = -1;
      // A seeping house counts as flooded only once its whole plot is laid; the brush is the same
      // for both flags.
      if ((h->flags & kHouseSeeping) && !(h->flags & kHouseFlooded)) h->flags |= kHouseFlooded;
      continue;
    }
    LayPlotTile(h, h->tilesLaid, GetHouseGraphic(h));
    ++h->tilesLaid;
  }
}
