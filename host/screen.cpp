#include "host/screen.h"

#include <SDL.h>
#include <algorithm>
#include <vector>

#include "host/host.h"
#include "host/window.h"
#include "host/window_internal.h"

namespace host {
namespace {

struct Display {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::vector<uint16_t> front, back;
  int width = 800, height = 600;
  PixelMasks masks{0, 0, 0};
} display;

void Show(bool upload) {
  if (!display.renderer) return;
  SDL_SetRenderDrawColor(display.renderer, 0, 0, 0, 255);
  SDL_RenderClear(display.renderer);
  if (display.texture) {
    if (upload)
      SDL_UpdateTexture(display.texture, nullptr, display.front.data(),
                        display.width * static_cast<int>(sizeof(uint16_t)));
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(display.renderer, &w, &h);
    ScreenRect fit = FitScreen(w, h, display.width, display.height);
    SDL_Rect dst{fit.x, fit.y, fit.width, fit.height};
    SDL_RenderCopy(display.renderer, display.texture, nullptr, &dst);
  }
  SDL_RenderPresent(display.renderer);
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
  if (display.renderer) return true;
  display.renderer = SDL_CreateRenderer(MainWindow(), -1, 0);
  if (!display.renderer)
    display.renderer = SDL_CreateRenderer(MainWindow(), -1, SDL_RENDERER_SOFTWARE);
  return display.renderer != nullptr;
}

void CloseDisplayDevice() {
  if (!OnMainThread()) return;
  ReleaseSurfaces();
  if (display.renderer && !DisplayLost()) SDL_DestroyRenderer(display.renderer);
  display.renderer = nullptr;
}

bool DisplayDeviceOpen() { return display.renderer != nullptr; }

bool CreateSurfaces(int width, int height) {
  if (!OnMainThread() || !display.renderer || width <= 0 || height <= 0) return false;
  ReleaseSurfaces();
  Uint32 format = Options().layout == PixelLayout::k555 ? SDL_PIXELFORMAT_RGB555
                                                        : SDL_PIXELFORMAT_RGB565;
  display.texture =
      SDL_CreateTexture(display.renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!display.texture) return false;
  Uint32 made = format;
  SDL_QueryTexture(display.texture, &made, nullptr, nullptr, nullptr);
  int bpp;
  Uint32 r, g, b, a;
  if (!SDL_PixelFormatEnumToMasks(made, &bpp, &r, &g, &b, &a)) r = g = b = 0;
  display.masks = {r, g, b};
  display.width = width;
  display.height = height;
  display.front.assign(static_cast<size_t>(width) * height, 0);
  display.back.assign(static_cast<size_t>(width) * height, 0);
  return true;
}

void ReleaseSurfaces() {
  if (!OnMainThread()) return;
  if (display.texture && !DisplayLost()) SDL_DestroyTexture(display.texture);
  display.texture = nullptr;
  display.front.clear();
  display.front.shrink_to_fit();
  display.back.clear();
  display.back.shrink_to_fit();
  display.masks = {0, 0, 0};
}

bool SurfacesExist() { return display.texture != nullptr; }

PixelMasks SurfaceMasks() { return display.masks; }

uint16_t* LockFront(int32_t* pitchBytes) {
  if (!display.texture) return nullptr;
  if (pitchBytes) *pitchBytes = display.width * static_cast<int32_t>(sizeof(uint16_t));
  return display.front.data();
}

void UnlockFront() {
  if (OnMainThread() && display.texture) Show(true);
}

void FillBack(uint16_t pixel) {
  std::fill(display.back.begin(), display.back.end(), pixel);
}

void PresentBack() {
  if (!OnMainThread() || !display.texture) return;
  display.front = display.back;
  Show(true);
}

void RefreshScreen() {
  if (OnMainThread()) Show(false);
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
