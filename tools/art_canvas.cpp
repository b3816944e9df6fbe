/*
 * Draws shapes, lettering and outlines into a byte-per-pixel canvas and turns the result into
 * sprite frames. Shapes paint through Put or Fill, which both clip, so callers may draw partly or
 * wholly off the canvas. Filled shapes test pixel centres, half a pixel in from the integer
 * coordinates. Later drawing overwrites earlier drawing, so the order of calls decides what is on
 * top, and outlines must follow the shapes they surround. Index 0 counts as empty for the
 * outlines, Blit and cropping.
 */
#include "tools/art_canvas.h"

#include <algorithm>
#include <cmath>

namespace tools {

// The ranges are clipped before the loops, so the direct write needs no test: x = -2 with w = 5
// fills columns 0 to 2.
void Canvas::Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t c) {
  for (int32_t j = std::max(0, y); j < std::min(h_, y + h); ++j)
    for (int32_t i = std::max(0, x); i < std::min(w_, x + w); ++i) px_[static_cast<size_t>(j) * w_ + i] = c;
}

void Canvas::Frame(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t c) {
  Fill(x, y, w, 1, c);
  Fill(x, y + h - 1, w, 1, c);
  Fill(x, y, 1, h, c);
  Fill(x + w - 1, y, 1, h, c);
}

// Takes one step per pixel along the longer axis and draws both ends. From (0, 0) to (4, 2) there
// are 4 steps, giving (0, 0), (1, 0), (2, 1), (3, 1) and (4, 2).
void Canvas::Line(double x0, double y0, double x1, double y1, uint8_t c) {
  int32_t steps = static_cast<int32_t>(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))));
  // Both ends coincide; without this return the division by steps below would be 0 / 0.
  if (steps == 0) {
    Put(static_cast<int32_t>(std::floor(x0)), static_cast<int32_t>(std::floor(y0)), c);
    return;
  }
  for (int32_t s = 0; s <= steps; ++s) {
    double t = static_cast<double>(s) / steps;
    Put(static_cast<int32_t>(std::floor(x0 + (x1 - x0) * t)), static_cast<int32_t>(std::floor(y0 + (y1 - y0) * t)), c);
  }
}

void Canvas::Polygon(const std::vector<Point>& pts, uint8_t c) {
  if (pts.size() < 3) return;
  double top = pts[0].y, bottom = pts[0].y;
  for (const Point& p : pts) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  for (int32_t y = std::max(0, static_cast<int32_t>(std::floor(top))); y <= std::min(h_ - 1, static_cast<int32_t>(std::ceil(bottom))); ++y) {
    double cy = y + 0.5;
    std::vector<double> xs;
    for (size_t i = 0; i < pts.size(); ++i) {
      const Point& a = pts[i];
      const Point& b = pts[(i + 1) % pts.size()];
      // Each edge includes its upper end and excludes its lower one, so a corner lying exactly on
      // the scan line is not counted twice where the outline passes through it. Horizontal edges
      // never qualify, which also keeps the division from being by zero.
      if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy)) xs.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    // Sorted crossings pair up as entry and exit. Crossings at 2.0 and 5.0 fill pixels 2 to 4,
    // whose centres are 2.5 to 4.5.
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int32_t x = static_cast<int32_t>(std::ceil(xs[i] - 0.5)); x <= static_cast<int32_t>(std::floor(xs[i + 1] - 0.5)); ++x)
        Put(x, y, c);
  }
}

void Canvas::PolygonOutline(const std::vector<Point>& pts, uint8_t c) {
  for (size_t i = 0; i < pts.size(); ++i) {
    const Point& a = pts[i];
    const Point& b = pts[(i + 1) % pts.size()];
    Line(a.x, a.y, b.x, b.y, c);
  }
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, uint8_t c) {
  for (int32_t y = static_cast<int32_t>(std::floor(cy - ry)); y <= static_cast<int32_t>(std::ceil(cy + ry)); ++y)
    for (int32_t x = static_cast<int32_t>(std::floor(cx - rx)); x <= static_cast<int32_t>(std::ceil(cx + rx)); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) Put(x, y, c);
    }
}

void Canvas::Ring(double cx, double cy, double rx, double ry, double t, uint8_t c) {
  for (int32_t y = static_cast<int32_t>(std::floor(cy - ry)); y <= static_cast<int32_t>(std::ceil(cy + ry)); ++y)
    for (int32_t x = static_cast<int32_t>(std::floor(cx - rx)); x <= static_cast<int32_t>(std::ceil(cx + rx)); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      // The inner radii stay at 0.1 or more, so a thickness as large as the radius neither divides
      // by zero nor turns the hole inside out.
      double ix = (x + 0.5 - cx) / std::max(rx - t, 0.1), iy = (y + 0.5 - cy) / std::max(ry - t, 0.1);
      if (dx * dx + dy * dy <= 1.0 && ix * ix + iy * iy > 1.0) Put(x, y, c);
    }
}

void Canvas::OutlineInside(uint8_t c) {
  // Neighbours are read from px_ and changes go to a copy; with c = 0 an in-place pass would go on
  // eating into the shape it has just trimmed.
  std::vector<uint8_t> out = px_;
  for (int32_t y = 0; y < h_; ++y)
    for (int32_t x = 0; x < w_; ++x) {
      if (!Get(x, y)) continue;
      bool edge = x == 0 || y == 0 || x == w_ - 1 || y == h_ - 1 || !Get(x - 1, y) || !Get(x + 1, y) ||
                  !Get(x, y - 1) || !Get(x, y + 1);
      if (edge) out[static_cast<size_t>(y) * w_ + x] = c;
    }
  px_ = out;
}

void Canvas::OutlineOutside(uint8_t c) {
  // The copy matters here: painted in place, each new pixel would count as an opaque neighbour and
  // the outline would spread across the canvas. Diagonal neighbours don't count, and a shape at
  // the canvas edge gets no outline beyond it.
  std::vector<uint8_t> out = px_;
  for (int32_t y = 0; y < h_; ++y)
    for (int32_t x = 0; x < w_; ++x) {
      if (Get(x, y)) continue;
      if (Get(x - 1, y) || Get(x + 1, y) || Get(x, y - 1) || Get(x, y + 1)) out[static_cast<size_t>(y) * w_ + x] = c;
    }
  px_ = out;
}

void Canvas::Blit(const Canvas& o, int32_t x, int32_t y) {
  for (int32_t j = 0; j < o.h_; ++j)
    for (int32_t i = 0; i < o.w_; ++i)
      if (uint8_t v = o.Get(i, j)) Put(x + i, y + j, v);
}

// Each character takes 5 dots and a gap of 1, and the last gap is dropped: 3 characters at scale 2
// give 36 - 2 = 34.
int32_t Canvas::TextWidth(std::string_view text, int32_t scale) {
  return text.empty() ? 0 : static_cast<int32_t>(text.size()) * 6 * scale - scale;
}

int32_t Canvas::Text(int32_t x, int32_t y, std::string_view text, uint8_t c, int32_t scale) {
  int32_t pen = x;
  for (char ch : text) {
    unsigned char u = static_cast<unsigned char>(ch);
    // The face has glyphs for this range only. Other bytes draw nothing but still move the pen, so
    // the width agrees with TextWidth.
    if (u >= 0x20 && u <= 0x7E)
      for (int32_t row = 0; row < 7; ++row)
        for (int32_t col = 0; col < 5; ++col)
          if (kFace5x7[u - 0x20][row] & (0x10 >> col)) Fill(pen + col * scale, y + row * scale, scale, scale, c);
    pen += 6 * scale;
  }
  return pen - x - (text.empty() ? 0 : scale);
}

SpriteImage Canvas::Whole(int32_t ax, int32_t ay) const { return SpriteImage{-ax, -ay, w_, h_, px_}; }

SpriteImage Canvas::Cropped(int32_t ax, int32_t ay) const {
  // The bounds start inside out, so the first opaque pixel sets all four, and right stays -1 when
  // there is none.
  int32_t left = w_, right = -1, top = h_, bottom = -1;
  for (int32_t y = 0; y < h_; ++y)
    for (int32_t x = 0; x < w_; ++x)
      if (Get(x, y)) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  if (right < 0) return SpriteImage{0, 0, 0, 0, {}};
  // The offset is measured from the anchor: opaque columns 3 to 7 with ax = 5 give an offset of -2
  // and a width of 5.
  SpriteImage out{left - ax, top - ay, right - left + 1, bottom - top + 1, {}};
  for (int32_t y = top; y <= bottom; ++y)
    for (int32_t x = left; x <= right; ++x) out.pixels.push_back(Get(x, y));
  return out;
}

}  // namespace tools
