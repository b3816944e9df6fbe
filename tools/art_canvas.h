// A small drawing surface of palette indexes for the generated art (0 is transparent), with
// flat shapes, outlines, isometric faces and a 5 x 7 pixel lettering.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "tools/spr_writer.h"

namespace tools {

struct Point {
  double x, y;
};

class Canvas {
 public:
  Canvas(int32_t w, int32_t h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, 0) {}
  int32_t w() const { return w_; }
  int32_t h() const { return h_; }
  uint8_t Get(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < w_ && y < h_ ? px_[static_cast<size_t>(y) * w_ + x] : 0;
  }
  void Put(int32_t x, int32_t y, uint8_t c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<size_t>(y) * w_ + x] = c;
  }
  const std::vector<uint8_t>& Pixels() const { return px_; }

  void Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t c);
  void Frame(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t c);
  void Line(double x0, double y0, double x1, double y1, uint8_t c);
  // Fills a polygon (pixel centres inside, even-odd rule).
  void Polygon(std::initializer_list<Point> points, uint8_t c) { Polygon(std::vector<Point>(points), c); }
  void Polygon(const std::vector<Point>& points, uint8_t c);
  void PolygonOutline(const std::vector<Point>& points, uint8_t c);
  void Ellipse(double cx, double cy, double rx, double ry, uint8_t c);
  void Disc(double cx, double cy, double r, uint8_t c) { Ellipse(cx, cy, r, r, c); }
  void Ring(double cx, double cy, double rx, double ry, double thickness, uint8_t c);
  // Recolours the opaque pixels that touch a transparent one (or the edge).
  void OutlineInside(uint8_t c);
  // Paints the transparent pixels that touch an opaque one.
  void OutlineOutside(uint8_t c);
  void Blit(const Canvas& other, int32_t x, int32_t y);

  // Lettering in the 5 x 7 face, `scale` pixels a dot; returns the width drawn.
  int32_t Text(int32_t x, int32_t y, std::string_view text, uint8_t c, int32_t scale = 1);
  static int32_t TextWidth(std::string_view text, int32_t scale = 1);

  // The picture as a frame anchored at (ax, ay): cropped to its opaque pixels, or whole.
  SpriteImage Cropped(int32_t ax, int32_t ay) const;
  SpriteImage Whole(int32_t ax, int32_t ay) const;

 private:
  int32_t w_, h_;
  std::vector<uint8_t> px_;
};

// The 5 x 7 face: seven rows of five bits (bit 4 leftmost) for characters 0x20 to 0x7E.
extern const uint8_t kFace5x7[95][7];

// Isometric projection of the map: one tile along x is (+16, +8) pixels, along y (-16, +8),
// height goes straight up. `origin` is where map point (0, 0, 0) lies on the canvas.
struct Iso {
  Point origin;
  Point At(double x, double y, double z = 0) const {
    return {origin.x + (x - y) * 16, origin.y + (x + y) * 8 - z};
  }
};

}  // namespace tools
