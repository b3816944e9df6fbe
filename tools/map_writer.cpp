/*
 * Packs a map design into the bytes of a map file. The sizes are checked, each part is laid out in
 * a buffer of its own, and BuildChunkFile joins the six; sizes that disagree throw
 * std::invalid_argument.
 */
#include "tools/map_writer.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "tools/chunk_writer.h"

namespace tools {

Bytes WriteMapFile(const MapDesign& d) {
  const size_t cells = static_cast<size_t>(d.width) * static_cast<size_t>(d.height);
  if (d.width <= 0 || d.height <= 0 || d.width > 0xFFFF || d.height > 0xFFFF ||
      d.tileLayer.size() != cells || d.flagLayer.size() != cells)
    throw std::invalid_argument("map layers do not match the map size");

  Bytes cmap(d.palette.begin(), d.palette.end());
  Bytes blks;
  for (const TileArt& t : d.tiles) blks.insert(blks.end(), t.begin(), t.end());
  Bytes brsh;
  for (const BrushDesign& b : d.brushes) {
    if (b.tiles.size() != static_cast<size_t>(b.width) * b.height)
      throw std::invalid_argument("brush tiles do not match its size");
    Put16(brsh, b.width);
    Put16(brsh, b.height);
    for (uint16_t t : b.tiles) Put16(brsh, t);
  }
  // A brush of 0 by 0 closes the list.
  Put16(brsh, 0);
  Put16(brsh, 0);
  Bytes mapd;
  Put16(mapd, static_cast<uint32_t>(d.width));
  Put16(mapd, static_cast<uint32_t>(d.height));
  for (uint16_t t : d.tileLayer) Put16(mapd, t);
  Bytes eord(d.flagLayer.begin(), d.flagLayer.end());

  // The map sorts the columns by x and gives each a single heading; objects within a column keep
  // the design's order.
  std::map<uint16_t, std::vector<const MapObject*>> columns;
  for (const MapObject& o : d.objects) columns[o.x].push_back(&o);
  Bytes spfx;
  for (const auto& [x, objects] : columns) {
    Put16(spfx, x);
    for (const MapObject* o : objects) {
      Put16(spfx, o->y);
      Put16(spfx, o->code);
      // Extra words repeat the object's y, so a column is made of pairs: y 5, code 40 and data 7
      // become 5, 40, 5, 7.
      for (uint16_t w : o->data) {
        Put16(spfx, o->y);
        Put16(spfx, w);
      }
    }
    Put16(spfx, 0xFFFF);
  }
  // A second end mark closes the whole list, so a design without objects writes just this one.
  Put16(spfx, 0xFFFF);

  return BuildChunkFile("MAPS", {{"CMAP", cmap}, {"BLKS", blks}, {"BRSH", brsh}, {"MAPD", mapd},
                                 {"EORD", eord}, {"SPFX", spfx}});
}

}  // namespace tools
