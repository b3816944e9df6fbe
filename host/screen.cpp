#include "host/screen.h"

#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/changed_blocks.h"
#include "host/host.h"
#include "host/pixel_rows.h"
#include "host/window.h"
#include "host/window_internal.h"

namespace host {
namespace {

// At most this many rectangles go to the system or the renderer a present; where the changes
// make more, they go in bands of rows, or as the whole screen.
constexpr size_t kMaxRects = 256;
// Copies into the front at least this wide compare what they bring with what is there.
constexpr int kCompareWidth = 128;
// The renderer name of drawing straight into the window's own pixels, without an SDL renderer.
constexpr const char* kWindowPixels = "surface";

struct Display {
  bool open = false;
  // Frames go straight into the window's own pixels, and only the changed rectangles go on to
  // the system; otherwise an SDL renderer shows a streaming texture.
  bool onSurface = false;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  // The SDL renderer draws into the window's pixels, which keep what was shown.
  bool keepsShown = false;
  bool made = false;  // the front and back buffers exist
  std::vector<uint16_t> front, back;
  int width = 800, height = 600;
  PixelMasks masks{0, 0, 0};
  // What changed in the front buffer and is still to be drawn into the window's pixels or the
  // texture; and what was drawn into the window's pixels at once, which the system is still to
  // be told of.
  ChangedBlocks changed, drawn;
  bool allChanged = true;
  std::vector<ScreenRect> rects, coarse;  // the changes as exact rectangles, and bounded
  // While the front is locked, the window surface that copies into the front are drawn into at
  // once: the one the last present showed the screen on, at scale 1 at `directAt`.
  SDL_Surface* direct = nullptr;
  ScreenRect directAt{0, 0, 0, 0};
  // Where the last present put the screen, and on which window surface; a change redraws all.
  ScreenRect shownAt{-1, -1, 0, 0};
  SDL_Surface* shownSurface = nullptr;
  std::vector<uint32_t> row;       // one widened row, for scaling
  std::vector<SDL_Rect> inWindow;  // the changed rectangles in window coordinates
} display;

bool Is555() { return Options().layout == PixelLayout::k555; }

uint16_t* FrontAt(int x, int y) {
  return display.front.data() + static_cast<ptrdiff_t>(y) * display.width + x;
}

bool SameFit(const ScreenRect& a, const ScreenRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The whole-number scale of a fit, or 0 when the screen is shown smaller than it is.
int WholeScale(const ScreenRect& fit) {
  return fit.width >= display.width && fit.width % display.width == 0
             ? fit.width / display.width
             : 0;
}

SDL_Rect ToSdl(const ScreenRect& r) { return {r.x, r.y, r.width, r.height}; }

// A screen rectangle where it lies in the window, at a whole-number scale.
SDL_Rect InWindow(const ScreenRect& r, const ScreenRect& fit, int scale) {
  return {fit.x + r.x * scale, fit.y + r.y * scale, r.width * scale, r.height * scale};
}

// The blocks as at most kMaxRects rectangles of whole bands of rows, in display.coarse, for the
// system and the renderer, which need them no finer; false: the whole screen.
bool CoarseRects(ChangedBlocks& blocks) { return blocks.Rects(display.coarse, kMaxRects, 16); }

// The four bands of a window around the screen.
void Bands(const ScreenRect& fit, int windowWidth, int windowHeight, SDL_Rect out[4]) {
  out[0] = {0, 0, windowWidth, fit.y};
  out[1] = {0, fit.y + fit.height, windowWidth, windowHeight - fit.y - fit.height};
  out[2] = {0, fit.y, fit.x, fit.height};
  out[3] = {fit.x + fit.width, fit.y, windowWidth - fit.x - fit.width, fit.height};
}

// --- Straight into the window's pixels.

// Window surfaces of 32-bit pixels with red, green and blue in the usual bytes take widened rows
// as they are; any other layout goes through an SDL renderer.
bool TakesWidenedRows(const SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 && f->Bmask == 0xFF;
}

uint32_t* SurfaceRow(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                     static_cast<ptrdiff_t>(y) * s->pitch) + x;
}

// Draws a screen rectangle into the window surface at a whole-number scale.
void DrawScaled(SDL_Surface* s, const ScreenRect& r, const ScreenRect& fit, int scale) {
  if (scale > 1) display.row.resize(static_cast<size_t>(r.width));
  for (int y = r.y; y < r.y + r.height; ++y) {
    uint32_t* to = SurfaceRow(s, fit.x + r.x * scale, fit.y + y * scale);
    if (scale == 1) {
      WidenRow(FrontAt(r.x, y), to, r.width, Is555());
      continue;
    }
    WidenRow(FrontAt(r.x, y), display.row.data(), r.width, Is555());
    uint32_t* out = to;
    for (uint32_t p : display.row)
      for (int k = 0; k < scale; ++k) *out++ = p;
    for (int k = 1; k < scale; ++k)
      std::memcpy(SurfaceRow(s, fit.x + r.x * scale, fit.y + y * scale + k), to,
                  static_cast<size_t>(r.width) * scale * sizeof(uint32_t));
  }
}

// The whole screen into a window too small for it, each window pixel taken from the nearest.
void DrawShrunk(SDL_Surface* s, const ScreenRect& fit) {
  display.row.resize(static_cast<size_t>(display.width));
  std::vector<int> column(static_cast<size_t>(fit.width));
  for (int x = 0; x < fit.width; ++x)
    column[static_cast<size_t>(x)] = static_cast<int>(int64_t{x} * display.width / fit.width);
  for (int y = 0; y < fit.height; ++y) {
    const int from = static_cast<int>(int64_t{y} * display.height / fit.height);
    WidenRow(FrontAt(0, from), display.row.data(), display.width, Is555());
    uint32_t* to = SurfaceRow(s, fit.x, fit.y + y);
    for (int x = 0; x < fit.width; ++x) to[x] = display.row[static_cast<size_t>(column[x])];
  }
}

void ShowOnSurface() {
  SDL_Window* window = MainWindow();
  SDL_Surface* s = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!s) return;
  const ScreenRect fit = FitScreen(s->w, s->h, display.width, display.height);
  const int scale = WholeScale(fit);
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
  const bool placed = s == display.shownSurface && SameFit(fit, display.shownAt);
  const bool whole = display.allChanged || scale == 0 || !placed;
  if (!placed) {
    SDL_Rect bands[4];
    Bands(fit, s->w, s->h, bands);
    for (const SDL_Rect& b : bands)
      if (b.w > 0 && b.h > 0) SDL_FillRect(s, &b, SDL_MapRGB(s->format, 0, 0, 0));
  }
  if (whole) {
    if (scale > 0) DrawScaled(s, {0, 0, display.width, display.height}, fit, scale);
    else DrawShrunk(s, fit);
  } else {
    for (const ScreenRect& r : display.rects) DrawScaled(s, r, fit, scale);
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  display.drawn.Merge(display.changed);
  if (whole || !CoarseRects(display.drawn)) {
    SDL_UpdateWindowSurface(window);
  } else {
    display.inWindow.clear();
    for (const ScreenRect& r : display.coarse) display.inWindow.push_back(InWindow(r, fit, scale));
    SDL_UpdateWindowSurfaceRects(window, display.inWindow.data(),
                                 static_cast<int>(display.inWindow.size()));
  }
  display.shownSurface = s;
  display.shownAt = fit;
}

// --- Through an SDL renderer.

// Copies a rectangle of the front buffer into the texture, which holds 32-bit pixels.
void Upload(const SDL_Rect& r) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(display.texture, &r, &pixels, &pitch) != 0) return;
  for (int row = 0; row < r.h; ++row)
    WidenRow(FrontAt(r.x, r.y + row),
             reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) +
                                         static_cast<ptrdiff_t>(row) * pitch),
             r.w, Is555());
  SDL_UnlockTexture(display.texture);
}

// The changed rectangles reach the texture; when the renderer keeps what was shown and the scale
// is whole only they are drawn again, else the whole texture is.
void ShowWithRenderer() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(display.renderer, &w, &h);
  const ScreenRect fit = FitScreen(w, h, display.width, display.height);
  const int scale = WholeScale(fit);
  const bool moved = !SameFit(fit, display.shownAt);
  const bool inParts = !display.allChanged && CoarseRects(display.changed);
  if (!inParts) Upload({0, 0, display.width, display.height});
  else for (const ScreenRect& r : display.coarse) Upload(ToSdl(r));
  SDL_SetRenderDrawColor(display.renderer, 0, 0, 0, 255);
  if (inParts && display.keepsShown && scale >= 1 && !moved) {
    for (const ScreenRect& r : display.coarse) {
      const SDL_Rect from = ToSdl(r), to = InWindow(r, fit, scale);
      SDL_RenderCopy(display.renderer, display.texture, &from, &to);
    }
  } else {
    if (display.keepsShown) {
      SDL_Rect bands[4];
      Bands(fit, w, h, bands);
      for (const SDL_Rect& b : bands)
        if (b.w > 0 && b.h > 0) SDL_RenderFillRect(display.renderer, &b);
    } else {
      SDL_RenderClear(display.renderer);
    }
    const SDL_Rect to{fit.x, fit.y, fit.width, fit.height};
    SDL_RenderCopy(display.renderer, display.texture, nullptr, &to);
  }
  SDL_RenderPresent(display.renderer);
  display.shownAt = fit;
}

// Shows what changed since the last present; nothing when nothing did.
void Show() {
  if (!display.open) return;
  if (!display.made) {
    if (display.renderer) {
      SDL_SetRenderDrawColor(display.renderer, 0, 0, 0, 255);
      SDL_RenderClear(display.renderer);
      SDL_RenderPresent(display.renderer);
    } else if (SDL_Surface* s = SDL_GetWindowSurface(MainWindow())) {
      SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
      SDL_UpdateWindowSurface(MainWindow());
    }
    return;
  }
  if (!display.allChanged && display.changed.Empty() && display.drawn.Empty()) return;
  if (!display.allChanged) display.changed.Rects(display.rects, SIZE_MAX);
  if (display.onSurface) ShowOnSurface();
  else ShowWithRenderer();
  display.changed.Clear();
  display.drawn.Clear();
  display.allChanged = false;
}

// The SDL renderer of the given name, or -1.
int RendererIndex(const std::string& name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcasecmp(info.name, name.c_str()) == 0)
      return i;
  }
  return -1;
}

bool OpenRenderer() {
  const int wanted = RendererIndex(Options().renderer);
  if (wanted >= 0) display.renderer = SDL_CreateRenderer(MainWindow(), wanted, 0);
  if (!display.renderer) display.renderer = SDL_CreateRenderer(MainWindow(), -1, 0);
  if (!display.renderer)
    display.renderer = SDL_CreateRenderer(MainWindow(), -1, SDL_RENDERER_SOFTWARE);
  if (!display.renderer) return false;
  SDL_RendererInfo info;
  display.keepsShown = SDL_GetRendererInfo(display.renderer, &info) == 0 &&
                       std::strcmp(info.name, "software") == 0;
  return true;
}

}  // namespace

ScreenRect FitScreen(int windowWidth, int windowHeight, int screenWidth, int screenHeight) {
  ScreenRect r{0, 0, screenWidth, screenHeight};
  if (windowWidth <= 0 || windowHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return r;
  int scale = std::min(windowWidth / screenWidth, windowHeight / screenHeight);
  if (scale >= 1) {
    r.width = screenWidth * scale;
    r.height = screenHeight * scale;
  } else if (static_cast<int64_t>(windowWidth) * screenHeight <=
             static_cast<int64_t>(windowHeight) * screenWidth) {
    r.width = windowWidth;
    r.height = static_cast<int>(static_cast<int64_t>(windowWidth) * screenHeight / screenWidth);
  } else {
    r.height = windowHeight;
    r.width = static_cast<int>(static_cast<int64_t>(windowHeight) * screenWidth / screenHeight);
  }
  r.x = (windowWidth - r.width) / 2;
  r.y = (windowHeight - r.height) / 2;
  return r;
}

bool OpenDisplayDevice() {
  if (!OnMainThread() || !MainWindow()) return false;
  if (display.open) return true;
  // The window's pixels stay in memory the system shares with us, not in a texture of a 3D stack.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  display.onSurface = false;
  if (SDL_strcasecmp(Options().renderer.c_str(), kWindowPixels) == 0) {
    SDL_Surface* s = SDL_GetWindowSurface(MainWindow());
    display.onSurface = s && TakesWidenedRows(s);
  }
  if (!display.onSurface && !OpenRenderer()) return false;
  display.open = true;
  display.shownAt = {-1, -1, 0, 0};
  display.shownSurface = nullptr;
  return true;
}

void CloseDisplayDevice() {
  if (!OnMainThread()) return;
  ReleaseSurfaces();
  if (display.renderer && !DisplayLost()) SDL_DestroyRenderer(display.renderer);
  display.renderer = nullptr;
  display.open = display.onSurface = false;
}

bool DisplayDeviceOpen() { return display.open; }

const char* DisplayDeviceName() {
  if (!display.open) return "";
  if (display.onSurface) return kWindowPixels;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(display.renderer, &info) != 0) return "";
  return info.name;
}

bool CreateSurfaces(int width, int height) {
  if (!OnMainThread() || !display.open || width <= 0 || height <= 0) return false;
  ReleaseSurfaces();
  if (!display.onSurface) {
    // The texture holds 32-bit pixels, the front buffer the game's 16-bit layout.
    Uint32 format = SDL_GetWindowPixelFormat(MainWindow());
    if (format != SDL_PIXELFORMAT_RGB888) format = SDL_PIXELFORMAT_ARGB8888;
    display.texture =
        SDL_CreateTexture(display.renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!display.texture) return false;
    SDL_SetTextureBlendMode(display.texture, SDL_BLENDMODE_NONE);
  }
  display.masks = Is555() ? PixelMasks{0x7C00, 0x03E0, 0x001F} : PixelMasks{0xF800, 0x07E0, 0x001F};
  display.width = width;
  display.height = height;
  display.front.assign(static_cast<size_t>(width) * height, 0);
  display.back.assign(static_cast<size_t>(width) * height, 0);
  display.changed.Resize(width, height);
  display.drawn.Resize(width, height);
  display.allChanged = true;
  display.shownAt = {-1, -1, 0, 0};
  display.made = true;
  return true;
}

void ReleaseSurfaces() {
  if (!OnMainThread()) return;
  if (display.texture && !DisplayLost()) SDL_DestroyTexture(display.texture);
  display.texture = nullptr;
  display.made = false;
  display.front.clear();
  display.front.shrink_to_fit();
  display.back.clear();
  display.back.shrink_to_fit();
  display.changed.Resize(0, 0);
  display.drawn.Resize(0, 0);
  display.direct = nullptr;
  display.masks = {0, 0, 0};
}

bool SurfacesExist() { return display.made; }

PixelMasks SurfaceMasks() { return display.masks; }

// The window surface copies into the front can be drawn into at once, or nullptr: the one the
// screen was last shown on, at scale 1, with nothing waiting to be drawn over all of it.
SDL_Surface* DirectSurface() {
  if (!display.onSurface || display.allChanged || !OnMainThread()) return nullptr;
  SDL_Window* window = MainWindow();
  SDL_Surface* s = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!s || s != display.shownSurface || SDL_MUSTLOCK(s)) return nullptr;
  const ScreenRect fit = FitScreen(s->w, s->h, display.width, display.height);
  if (!SameFit(fit, display.shownAt) || WholeScale(fit) != 1) return nullptr;
  display.directAt = fit;
  return s;
}

uint16_t* LockFront(int32_t* pitchBytes) {
  if (!display.made) return nullptr;
  if (pitchBytes) *pitchBytes = display.width * static_cast<int32_t>(sizeof(uint16_t));
  display.direct = DirectSurface();
  return display.front.data();
}

namespace {

// A rectangle cut to the screen as [x0, x1) x [y0, y1); false when nothing of it is left.
bool OnScreen(int x, int y, int width, int height, int& x0, int& y0, int& x1, int& y1) {
  x0 = std::max(x, 0);
  y0 = std::max(y, 0);
  x1 = static_cast<int>(std::min<int64_t>(int64_t{x} + width, display.width));
  y1 = static_cast<int>(std::min<int64_t>(int64_t{y} + height, display.height));
  return x1 > x0 && y1 > y0;
}

}  // namespace

void FrontChanged(int x, int y, int width, int height) {
  if (display.allChanged || !display.made) return;
  int x0, y0, x1, y1;
  if (!OnScreen(x, y, width, height, x0, y0, x1, y1)) return;
  if (x0 == 0 && y0 == 0 && x1 == display.width && y1 == display.height) {
    display.allChanged = true;
    display.changed.Clear();
    return;
  }
  display.changed.Mark(x0, y0, x1, y1);
}

void CopyToFront(const uint16_t* from, int fromPitch, int x, int y, int width, int height) {
  int x0, y0, x1, y1;
  if (!display.made || !from || !OnScreen(x, y, width, height, x0, y0, x1, y1)) return;
  from += static_cast<ptrdiff_t>(y0 - y) * fromPitch + (x0 - x);
  // What differs goes at once into the window's pixels where it can, while the rows are at hand;
  // the surface is looked up again, since a window resized since the lock has a new one.
  if (display.direct && SDL_GetWindowSurface(MainWindow()) != display.direct) display.direct = nullptr;
  SDL_Surface* s = display.direct;
  ChangedBlocks& blocks = s ? display.drawn : display.changed;
  const size_t bytes = static_cast<size_t>(x1 - x0) * sizeof(uint16_t);
  if (display.allChanged) {
    for (int row = y0; row < y1; ++row, from += fromPitch) std::memcpy(FrontAt(x0, row), from, bytes);
    return;
  }
  // Narrow copies are mostly real changes, which comparing would only slow down.
  if (x1 - x0 < kCompareWidth) {
    for (int row = y0; row < y1; ++row, from += fromPitch) {
      std::memcpy(FrontAt(x0, row), from, bytes);
      if (s) WidenRow(from, SurfaceRow(s, display.directAt.x + x0, display.directAt.y + row), x1 - x0, Is555());
    }
    blocks.Mark(x0, y0, x1, y1);
    return;
  }
  for (int row = y0; row < y1; ++row, from += fromPitch) {
    uint16_t* to = display.front.data() + static_cast<ptrdiff_t>(row) * display.width;
    uint32_t* wide = s ? SurfaceRow(s, display.directAt.x, display.directAt.y + row) : nullptr;
    // Word by word of the blocks, each word covering kWordPixels of the row.
    const int first = x0 / ChangedBlocks::kWordPixels, last = (x1 - 1) / ChangedBlocks::kWordPixels;
    for (int w = first; w <= last; ++w) {
      const int left = w * ChangedBlocks::kWordPixels;
      const int a = std::max(x0, left) - left, b = std::min(x1, left + ChangedBlocks::kWordPixels) - left;
      const int at = left + a;
      blocks.MarkBlocks(row, w, CopyChangedPixels(from + (at - x0), to + at, wide ? wide + at : nullptr,
                                                  a, b, Is555()));
    }
  }
}

void UnlockFront() {
  if (OnMainThread() && display.made) Show();
  display.direct = nullptr;
}

void FillBack(uint16_t pixel) {
  std::fill(display.back.begin(), display.back.end(), pixel);
}

void PresentBack() {
  if (!OnMainThread() || !display.made) return;
  display.front = display.back;
  display.allChanged = true;
  Show();
}

void RefreshScreen() {
  if (!OnMainThread()) return;
  display.allChanged = true;
  display.shownAt = {-1, -1, 0, 0};
  Show();
}

bool ReadShownScreen(std::vector<uint32_t>& pixels) {
  if (!OnMainThread() || !display.made) return false;
  if (display.onSurface) {
    SDL_Surface* s = SDL_GetWindowSurface(MainWindow());
    if (!s) return false;
    const ScreenRect fit = FitScreen(s->w, s->h, display.width, display.height);
    pixels.resize(static_cast<size_t>(fit.width) * fit.height);
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    for (int y = 0; y < fit.height; ++y)
      std::memcpy(pixels.data() + static_cast<ptrdiff_t>(y) * fit.width, SurfaceRow(s, fit.x, fit.y + y),
                  static_cast<size_t>(fit.width) * sizeof(uint32_t));
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    // The window's unused top byte reads as opaque.
    for (uint32_t& p : pixels) p |= 0xFF000000u;
    return true;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(display.renderer, &w, &h);
  const ScreenRect fit = FitScreen(w, h, display.width, display.height);
  pixels.assign(static_cast<size_t>(fit.width) * fit.height, 0);
  const SDL_Rect area{fit.x, fit.y, fit.width, fit.height};
  return SDL_RenderReadPixels(display.renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                              fit.width * static_cast<int>(sizeof(uint32_t))) == 0;
}

void WindowToScreen(int windowX, int windowY, int* screenX, int* screenY) {
  int w = display.width, h = display.height;
  int ww = w, wh = h;
  if (MainWindow()) SDL_GetWindowSize(MainWindow(), &ww, &wh);
  ScreenRect fit = FitScreen(ww, wh, w, h);
  int x = fit.width > 0 ? static_cast<int>(static_cast<int64_t>(windowX - fit.x) * w / fit.width) : 0;
  int y = fit.height > 0 ? static_cast<int>(static_cast<int64_t>(windowY - fit.y) * h / fit.height) : 0;
  *screenX = std::clamp(x, 0, w - 1);
  *screenY = std::clamp(y, 0, h - 1);
}

}  // namespace host
