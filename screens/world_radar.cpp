// The world radar: the map picture and its marks, the pick and the buy, and the screen's loop.
#include "screens/world_radar.h"

#include <algorithm>

#include "city/estates.h"
#include "city/teams.h"
#include "game/command_streams.h"
#include "game/command_table.h"
#include "platform/balance.h"
#include "platform/clip_window.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/frame_map.h"
#include "platform/game_globals.h"
#include "platform/mouse.h"
#include "platform/palettes.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/text_print.h"
#include "screens/buttons.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_events.h"
#include "screens/hotkeys.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/popups.h"
#include "screens/screen_state.h"
#include "screens/scrolling.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/step_counters.h"
#include "world/team_data.h"

// Draws the whole map as a diamond in the panel and lets the player pick, buy or visit an estate
// on it. DrawRadarMap sets the span, scales and offset that the other conversions use, so it has
// to run before the marks or a pick. It keeps the finished picture in the map buffer; each frame
// WorldRadar copies that back and lays fresh marks over it. HandleEvent turns input into a new
// CurrHBlk, the picked block that the panel, the blinking border and BuyEstate share.
int32_t CurrHBlk = 0;
int32_t WorldRadarRedraw = 0;
int32_t WorldRadarSpan = 0;
int32_t WorldRadarScaleX = 0, WorldRadarScaleY = 0;
int32_t WorldRadarOffset = 0;

namespace {

constexpr int32_t kPictureButton = 704, kBuyButton = 705, kGoToButton = 706;
constexpr int32_t kPickedColour = 1;
constexpr int32_t kBorderValue = 0;
constexpr int32_t kEntrySample = 162, kBuySample = 13, kRefusalSound = 78;
constexpr int32_t kRefusalKind = 9;
constexpr int32_t kExitTicks = 60;
constexpr int32_t kQuietMusic = 1;
constexpr int32_t kFadeFrames = 1000;
constexpr int32_t kTextColour = 144;
constexpr int32_t kMapBufferShift = 32;  // bytes: the picture lies 16 pixels right of the panel
constexpr int32_t kTaxOverdueDays = 360;
constexpr int32_t kSampleOffsets[16] = {0, 20, 56, 108, 12, 48, 100, 164, 40, 92, 156, 208, 84, 148, 200, 236};

uint16_t Colour(int32_t n) { return PaletteTable(0)[n & 0xFF]; }

void Dot(int32_t x, int32_t y, uint16_t pixel) {
  if (uint16_t* p = RadarPixelAddr(x, y)) *p = pixel;
}

// The outline of a block's rectangle in map units, pixel by pixel.
void BlockBorder(const HBlkRect& r, uint16_t pixel) {
  // A tile is 16 map units, and x1 and y1 are the last tiles inside. With x0 = 2 and x1 = 4, fx is
  // 79 and w is 48, so the other side lies at 31, the last unit of tile 1.
  const int32_t fx = 16 * r.x1 + 15, fy = 16 * r.y1 + 15;
  const int32_t w = 16 * (r.x1 - r.x0) + 16, h = 16 * (r.y1 - r.y0) + 16;
  for (int32_t y = fy; y > fy - h; --y) {
    Dot(fx, y, pixel);
    Dot(fx - w, y, pixel);
  }
  for (int32_t x = fx; x > fx - w; --x) {
    Dot(x, fy, pixel);
    Dot(x, fy - h, pixel);
  }
}

int32_t Blocks() { return HBlkList ? std::min(NumHBlks, kMaxHBlks) : 0; }

// plotX and plotY are the plot's highest tile, and plotW1 and plotD1 its size less one, so
// everything is drawn towards lower coordinates. Tiles get one dot each, the outline one every 4
// units, and a standing house its type's icon, if there is one.
void MarkHouse(const HOUSE* h) {
  const uint16_t pixel = Colour(TeamRow(h->owner).houseColour);
  const int32_t fx = 16 * h->plotX + 15, fy = 16 * h->plotY + 15;
  const int32_t w = 16 * (h->plotW1 + 1), d = 16 * (h->plotD1 + 1);
  for (int32_t j = 0; j <= h->plotD1; ++j)
    for (int32_t i = 0; i <= h->plotW1; ++i) Dot(fx - 16 * i, fy - 16 * j, pixel);
  for (int32_t k = 0; k < d; k += 4) {
    Dot(fx, fy - k, pixel);
    Dot(fx - w, fy - k, pixel);
  }
  for (int32_t k = 0; k < w; k += 4) {
    Dot(fx - k, fy, pixel);
    Dot(fx - k, fy - d, pixel);
  }
  if (h->type < 0 || h->type >= kHouseTypeCount || !(h->flags & kHouseStanding)) return;
  const int32_t icon = HOUSES[static_cast<size_t>(h->type)].radarIcon;
  if (!icon) return;
  int32_t sx = 0, sy = 0;
  RadarScreenPos(h->plotX - h->plotW1 / 2, h->plotY - h->plotD1 / 2, &sx, &sy);
  PrintSprite(icon, sx, sy);
}

void ShiftMapBuffer(int32_t bytes) { MapScroll += bytes; }

// The picture kept in the map buffer, back into the work buffer.
void RestorePicture() {
  // The same shift as when DrawRadarMap stored the picture. It is undone after the copy, or it
  // would add up from frame to frame.
  ShiftMapBuffer(kMapBufferShift);
  CopyMapToWork(PanelRect.x, PanelRect.y, PanelRect.width, PanelRect.height);
  ShiftMapBuffer(-kMapBufferShift);
}

int32_t BlockOwner(int32_t block) { return block >= 0 && block < Blocks() ? HBlkList[block].owner : -1; }

void Refuse(int32_t text, int32_t x, int32_t y, int32_t number, Button* buttons) {
  ShowPopupNow(kRefusalKind, MyTeam, MyTeam, x, y, text, kRefusalSound, 0, buttons, number);
}

// One frame's event on the screen's own buttons; true when the screen is to be built again.
bool HandleEvent(int32_t event) {
  const int32_t id = event & kEventIdMask;
  const bool release = event & kEventRelease;
  if (id == kPictureButton && !release && (event & kEventLeft) && Mouse)
    return PickWorldRadar(Mouse->overX, Mouse->overY);
  if (id == kPictureButton && !release && (event & kEventRight)) {
    PlayClickSfx2();
    PopMode();
  } else if (id == kBuyButton && release && !(event & kEventRight)) {
    BuyEstate();
  } else if (id == kGoToButton && release && !(event & kEventRight)) {
    PlayClickSfx();
    ReturnToMode(kModeScrollMap);
    CentreViewOnEstate(CurrHBlk);
  }
  return false;
}

}  // namespace

// Turns map units into a pixel: x - y runs across and x + y down. With a span of 200, an offset of
// 200 and a 400 x 400 panel, unit (480, 320) lies 160 * 400 / 3200 + 200 = 220 columns and 800 *
// 400 / 3200 = 100 rows into the panel.
uint16_t* RadarPixelAddr(int32_t x, int32_t y) {
  if (!WorkBuffer || WorldRadarSpan <= 0) return nullptr;
  const int64_t span16 = 16 * int64_t{WorldRadarSpan};
  const int64_t col = PanelRect.x + (int64_t{x} - y) * PanelRect.width / span16 + WorldRadarOffset;
  const int64_t row = PanelRect.y + (int64_t{x} + y) * PanelRect.height / span16;
  if (col < PanelRect.x || col >= PanelRect.x + PanelRect.width || row < PanelRect.y ||
      row >= PanelRect.y + PanelRect.height || col >= kScreenWidth || row >= kScreenHeight)
    return nullptr;
  return WorkBuffer + row * kScreenWidth + col;
}

void RadarScreenPos(int32_t tx, int32_t ty, int32_t* x, int32_t* y) {
  const int64_t span = WorldRadarSpan > 0 ? WorldRadarSpan : 1;
  *x = static_cast<int32_t>(PanelRect.x + (int64_t{tx} - ty) * PanelRect.width / span + WorldRadarOffset);
  *y = static_cast<int32_t>(PanelRect.y + (int64_t{tx} + ty) * PanelRect.height / span);
}

void DrawRadarMap() {
  const int32_t pw = PanelRect.width, ph = PanelRect.height;
  WorldRadarSpan = MapWidth + MapHeight;
  if (!WorkBuffer || !PaletteTables || WorldRadarSpan <= 0 || pw <= 0 || ph <= 0) return;
  WorldRadarScaleX = static_cast<int32_t>((int64_t{WorldRadarSpan} << 20) / pw);
  WorldRadarScaleY = static_cast<int32_t>((int64_t{WorldRadarSpan} << 20) / ph);
  // Moves the picture right so that the map's corner (0, MapHeight) falls on column 0; without it
  // x - y would be negative there.
  WorldRadarOffset = static_cast<int32_t>(int64_t{pw} * MapHeight / WorldRadarSpan);
  const uint16_t* map = PaletteTable(1);
  const int64_t maxX = 16 * int64_t{MapWidth}, maxY = 16 * int64_t{MapHeight};
  for (int32_t r = 0; r < ph && PanelRect.y + r < kScreenHeight; ++r) {
    uint16_t* row = WorkBuffer + (PanelRect.y + r) * kScreenWidth + PanelRect.x;
    for (int32_t c = 0; c < pw && PanelRect.x + c < kScreenWidth; ++c) {
      const int32_t u = c - WorldRadarOffset;
      // Shifting by 16 instead of 20 keeps four more bits, so the result is in sixteenths of a
      // tile. In a 400 x 400 panel over a 100 x 100 map the scale is 524288; row 100, column 220
      // gives u = 20 and x = 60 * 8 = 480, tile 30.
      const int64_t x = (int64_t{(r + u) / 2} * WorldRadarScaleX) >> 16;
      const int64_t y = (int64_t{(r - u) / 2} * WorldRadarScaleY) >> 16;
      // Positions off the map keep tile 0 and are painted with its pixels.
      int32_t tile = 0;
      if (MapTiles && x >= 0 && y >= 0 && x < maxX && y < maxY) tile = MapTiles[(y / 16) * MapWidth + x / 16] & kTileNumberMask;
      uint16_t pixel = 0;
      // The position within the tile picks one of 16 samples by quarters: at x = 6, y = 9 the
      // index is 8 + 1 = 9. A tile number of TileCount or more leaves the pixel 0.
      if (TileGraphics && tile < TileCount)
        pixel = map[TileGraphics[static_cast<size_t>(tile) * kTileBytes + kSampleOffsets[(y & 12) + ((x & 12) / 4)]]];
      row[c] = pixel;
    }
  }
  // Borders go in before the copy to the map buffer, so they belong to the kept picture and need
  // no redrawing each frame.
  for (int32_t b = 0; b < Blocks(); ++b) BlockBorder(HBlkList[b].rect, kBorderValue);
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
  PrintSprite(kPanelFrame, PanelRect.x, PanelRect.y);
  ShiftMapBuffer(kMapBufferShift);
  CopyWorkToMap(PanelRect.x, PanelRect.y, PanelRect.width, PanelRect.height);
  ShiftMapBuffer(-kMapBufferShift);
  AddUpdateRegn(PanelRect.x, PanelRect.y, PanelRect.width, PanelRect.height);
}

void DrawRadarMarks() {
  if (!WorkBuffer || !PaletteTables) return;
  for (int32_t b = 0; b < Blocks(); ++b) {
    const HBlk& k = HBlkList[b];
    if (k.owner <= 0) continue;
    const uint16_t pixel = Colour(TeamRow(k.owner).houseColour);
    for (int32_t y = 16 * k.rect.y0 + 16; y < 16 * k.rect.y1; y += 32)
      for (int32_t x = 16 * k.rect.x0 + 16; x < 16 * k.rect.x1; x += 32) Dot(x, y, pixel);
  }
  SetClipWindow(PanelRect.x, PanelRect.y, PanelRect.width, PanelRect.height, 0);
  ForEachHouse([](const HOUSE* h) { MarkHouse(h); });
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
  // The bit is set for four counts and clear for the next four, which makes the border blink.
  if (CurrHBlk >= 0 && CurrHBlk < Blocks() && (SyncCount & 4)) BlockBorder(HBlkList[CurrHBlk].rect, Colour(kPickedColour));
}

bool PickWorldRadar(int32_t px, int32_t py) {
  const int64_t rx = int64_t{px} - WorldRadarOffset, ry = py;
  const int64_t tx = ((rx + ry) / 2 * WorldRadarScaleX) >> 20;
  const int64_t ty = ((ry - rx) / 2 * WorldRadarScaleY) >> 20;
  if (tx < 0 || ty < 0 || tx >= MapWidth || ty >= MapHeight) return false;
  const int32_t block = FindHBlk(static_cast<int32_t>(tx), static_cast<int32_t>(ty));
  int32_t cx = static_cast<int32_t>(tx), cy = static_cast<int32_t>(ty);
  if (block >= 0) EstateCentre(block, &cx, &cy);
  const int32_t oldX = Xorigin, oldY = Yorigin;
  SetViewOrigin(cx, cy, -1);
  // SetViewOrigin has moved the view at once, and a press on the block already picked leaves it
  // so. Otherwise the old origin is put back and the distance goes into the scroll deltas, after
  // the call because it zeroes them.
  if (block == CurrHBlk) return block >= 0;
  if (block >= 0) CurrHBlk = block;
  ScrollDeltaX = Xorigin - oldX;
  ScrollDeltaY = Yorigin - oldY;
  Xorigin = oldX;
  Yorigin = oldY;
  return block >= 0;
}

// The order of the checks decides which reason is given. An empty estate returns 3 at once, with
// the percentage still 0; a low total share gives 1 even when a single block is also weak, and
// overdue tax comes last. Of several blocks under half built, the last is reported.
int32_t EstateBuyRefusal(int32_t* percent, int32_t* block) {
  *percent = 0;
  *block = -1;
  const TeamRecord& t = TeamData[MyTeam];
  int32_t owned = 0;
  int64_t built = 0, area = 0;
  for (int32_t b = 0; b < Blocks(); ++b) {
    if (HBlkList[b].owner != MyTeam) continue;
    ++owned;
    int64_t onBlock = 0;
    bool any = false;
    ForEachHouse([&](const HOUSE* h) {
      if (h->hblk != b) return;
      any = true;
      onBlock += int64_t{h->plotW1 + 1} * (h->plotD1 + 1);
    });
    if (!any) {
      *block = b;
      return 3;
    }
    const int32_t a = HBlkList[b].area;
    if (a <= 0 || onBlock * 100 / a < 50) *block = b;
    built += onBlock;
    area += std::max(a, 0);
  }
  // No owned land counts as none of it built.
  *percent = area > 0 ? static_cast<int32_t>(built * 100 / area) : 0;
  // 150 built tiles of 200 make 75 percent: enough with two estates, refused with three.
  if ((owned > 2 && *percent < 80) || (owned <= 2 && *percent < 70)) return 1;
  if (*block >= 0) return 2;
  if (GameTime - t.taxDueDay >= kTaxOverdueDays) return 4;
  return 0;
}

void BuyEstate() {
  const int32_t block = CurrHBlk;
  if (!TeamData || block < 0 || block >= Blocks()) {
    SelectButtonById(kBuyButton, 0);
    return;
  }
  if (GetCash(MyTeam) < HBlkList[block].price) {
    ButtonFeedback(271, kBuyButton);
    return;
  }
  int32_t refusal = 0, percent = 0, at = -1;
  // The building and tax rules are checked only while estateClaims is 0; otherwise the price alone
  // decides.
  if (TeamData[MyTeam].estateClaims == 0) refusal = EstateBuyRefusal(&percent, &at);
  int32_t cx = 0, cy = 0;
  if (at >= 0) EstateCentre(at, &cx, &cy);
  switch (refusal) {
    case 0:
      // The estate does not change hands here: the purchase goes out as three words, in the order
      // command, team, block.
      PutCommandWord(Cmd::WorldRadarBuy);
      PutCommandWord(static_cast<uint16_t>(MyTeam));
      PutCommandWord(static_cast<uint16_t>(block));
      SendCommands();
      PlaySfx(kBuySample, 0);
      break;
    case 1: Refuse(331, 0, 0, percent, nullptr); break;
    case 2: Refuse(332, cx, cy, at, PopupButtonList(kPopupListDefault)); break;
    case 3: Refuse(333, cx, cy, at, PopupButtonList(kPopupListDefault)); break;
    default: Refuse(334, 0, 0, 0, nullptr); break;
  }
  SelectButtonById(kBuyButton, 0);
}

// Two nested loops: the outer one builds the panel, and the map picture only if WorldRadarRedraw
// asks for it; the inner one runs frames until something needs a rebuild. ModeChangeRequest is
// tested after the events and again after GameTick, so the old screen is not drawn over a
// requested change. Only that request ends the outer loop.
void WorldRadar() {
  WorldRadarRedraw = 1;
  RedrawPanelFigures = 1;
  MusicLevel = kQuietMusic;
  PlaySfx(kEntrySample, 0);
  BackgroundPic = nullptr;
  while (!ModeChangeRequest) {
    TextBackground = kTextNoBackground;
    TextColour = kTextColour;
    CurrentFont = TextFont;
    SetControlPanel(kPanelWorldRadar, CurrHBlk, 0);
    const int32_t owner = BlockOwner(CurrHBlk);
    if (WorldRadarRedraw) {
      ++FileLoadDepth;
      DrawRadarMap();
      DrawRadarMarks();
      --FileLoadDepth;
      WorldRadarRedraw = 0;
    }
    StartScreen();
    bool rebuild = false;
    while (!ModeChangeRequest && !rebuild) {
      DoPopups(0);
      const int32_t key = KeyArrows(KeyHotkeys(0));
      rebuild = HandleEvent(HandleGameEvent(CheckMouse(key)));
      if (ModeChangeRequest) break;
      GameTick(1);
      if (ModeChangeRequest || WorldRadarRedraw) break;
      // The kept picture goes back first, or the border would not blink and marks of houses gone
      // since would stay.
      RestorePicture();
      DrawRadarMarks();
      RedrawPanel();
      AddUpdateRegn(PanelRect.x, PanelRect.y, PanelRect.width, PanelRect.height);
      // The panel was built for the old owner, so a change of hands goes back to the outer loop to
      // build it again.
      if (BlockOwner(CurrHBlk) != owner) break;
      Display();
      if (CheckScreenExit(nullptr, kExitTicks)) break;
    }
  }
  ClosePanel();
  ExclusiveAge = std::max(ExclusiveAge, kFadeFrames);
  MusicLevel = MusicVolume;
}
