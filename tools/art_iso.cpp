/*
 * Draws floors, walls, boxes and gable roofs by projecting map corners through Iso and filling the
 * resulting polygons on a Canvas. The viewer looks from the side of larger x and y, so the faces
 * at x1 and y1 are the visible ones. Nothing is sorted by depth: within a solid the painting order
 * decides what covers what, and callers must draw farther solids first.
 */
#include "tools/art_iso.h"

namespace tools {

void IsoFloor(Canvas& c, const Iso& iso, double x0, double y0, double x1, double y1, double z, uint8_t colour) {
  // The corners must go round the outline, since a crossed order would fill two triangles. With
  // the origin at (0, 0), the tile from (0, 0) to (1, 1) gives (0, 0), (16, 8), (0, 16) and (-16,
  // 8).
  c.Polygon({iso.At(x0, y0, z), iso.At(x1, y0, z), iso.At(x1, y1, z), iso.At(x0, y1, z)}, colour);
}

void IsoLeftQuad(Canvas& c, const Iso& iso, double y, double x0, double x1, double z0, double z1, uint8_t colour) {
  c.Polygon({iso.At(x0, y, z0), iso.At(x1, y, z0), iso.At(x1, y, z1), iso.At(x0, y, z1)}, colour);
}

void IsoRightQuad(Canvas& c, const Iso& iso, double x, double y0, double y1, double z0, double z1, uint8_t colour) {
  c.Polygon({iso.At(x, y0, z0), iso.At(x, y1, z0), iso.At(x, y1, z1), iso.At(x, y0, z1)}, colour);
}

// Paints only the three faces the viewer can see. The top comes last and so wins the pixels it
// shares with the walls.
void IsoBox(Canvas& c, const Iso& iso, const Box3& b, uint8_t left, uint8_t right, uint8_t top) {
  IsoLeftQuad(c, iso, b.y1, b.x0, b.x1, b.z0, b.z1, left);
  IsoRightQuad(c, iso, b.x1, b.y0, b.y1, b.z0, b.z1, right);
  IsoFloor(c, iso, b.x0, b.y0, b.x1, b.y1, b.z1, top);
}

// Draws nine of the box's twelve edges. The other three meet at the hidden corner (x0, y0, z0) and
// would show through the faces.
void IsoBoxEdges(Canvas& c, const Iso& iso, const Box3& b, uint8_t colour) {
  const Point front0 = iso.At(b.x1, b.y1, b.z0), front1 = iso.At(b.x1, b.y1, b.z1);
  const Point left0 = iso.At(b.x0, b.y1, b.z0), left1 = iso.At(b.x0, b.y1, b.z1);
  const Point right0 = iso.At(b.x1, b.y0, b.z0), right1 = iso.At(b.x1, b.y0, b.z1);
  const Point back1 = iso.At(b.x0, b.y0, b.z1);
  auto line = [&](Point a, Point d) { c.Line(a.x, a.y, d.x, d.y, colour); };
  line(left0, front0);
  line(front0, right0);
  line(left0, left1);
  line(front0, front1);
  line(right0, right1);
  line(left1, front1);
  line(front1, right1);
  line(left1, back1);
  line(right1, back1);
}

void IsoGableRoof(Canvas& c, const Iso& iso, const Box3& b, double rise, bool alongX, uint8_t front,
                  uint8_t side, uint8_t back) {
  const double z = b.z1, top = b.z1 + rise;
  if (alongX) {
    double ym = (b.y0 + b.y1) / 2;
    // The far slope goes first so that the near slope covers it where they overlap. The ridge lies
    // midway: y from 0 to 4, z1 = 10 and a rise of 6 put it at y = 2, height 16.
    c.Polygon({iso.At(b.x0, b.y0, z), iso.At(b.x1, b.y0, z), iso.At(b.x1, ym, top), iso.At(b.x0, ym, top)}, back);
    c.Polygon({iso.At(b.x0, b.y1, z), iso.At(b.x1, b.y1, z), iso.At(b.x1, ym, top), iso.At(b.x0, ym, top)}, front);
    c.Polygon({iso.At(b.x1, b.y0, z), iso.At(b.x1, b.y1, z), iso.At(b.x1, ym, top)}, side);
  } else {
    double xm = (b.x0 + b.x1) / 2;
    c.Polygon({iso.At(b.x0, b.y0, z), iso.At(b.x0, b.y1, z), iso.At(xm, b.y1, top), iso.At(xm, b.y0, top)}, back);
    c.Polygon({iso.At(b.x1, b.y0, z), iso.At(b.x1, b.y1, z), iso.At(xm, b.y1, top), iso.At(xm, b.y0, top)}, front);
    // With the ridge along y, the gable triangle in view is the one at y1; along x it is the one
    // at x1.
    c.Polygon({iso.At(b.x0, b.y1, z), iso.At(b.x1, b.y1, z), iso.At(xm, b.y1, top)}, side);
  }
}

}  // namespace tools
