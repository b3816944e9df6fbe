// Isometric shapes for the generated art: boxes, roofs and the faces of walls, in map tiles.
// The left face of a box is its side at the largest y (it faces the viewer's lower left), the
// right face its side at the largest x.
#pragma once

#include <cstdint>

#include "tools/art_canvas.h"

namespace tools {

struct Box3 {
  double x0, y0, x1, y1;  // footprint in tiles, x0 < x1, y0 < y1
  double z0, z1;          // bottom and top in pixels
};

// The three visible faces of a box.
void IsoBox(Canvas& c, const Iso& iso, const Box3& b, uint8_t left, uint8_t right, uint8_t top);
// A rectangle on the left face plane y = b.y1 from x0 to x1 and height z0 to z1, and on the
// right face plane x = b.x1 from y0 to y1.
void IsoLeftQuad(Canvas& c, const Iso& iso, double y, double x0, double x1, double z0, double z1, uint8_t colour);
void IsoRightQuad(Canvas& c, const Iso& iso, double x, double y0, double y1, double z0, double z1, uint8_t colour);
// A gable roof on top of a box, its ridge along x (alongX) or y, rising `rise` pixels.
void IsoGableRoof(Canvas& c, const Iso& iso, const Box3& b, double rise, bool alongX, uint8_t front,
                  uint8_t side, uint8_t back);
// A flat patch of ground (or floor) at height z.
void IsoFloor(Canvas& c, const Iso& iso, double x0, double y0, double x1, double y1, double z, uint8_t colour);
// The outline of a box's silhouette edges, drawn over it.
void IsoBoxEdges(Canvas& c, const Iso& iso, const Box3& b, uint8_t colour);

}  // namespace tools
