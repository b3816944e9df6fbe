// The view window's two still views: the estate that the world radar points at, and the house
// type that the estate agent offers with its plot, count left, price and flashing warnings.
#include <algorithm>
#include <string>

#include "city/house_build.h"
#include "city/house_economy.h"
#include "platform/balance.h"
#include "platform/clip_window.h"
#include "platform/directories.h"
#include "platform/flc.h"
#include "platform/frame_map.h"
#include "platform/game_globals.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/text.h"
#include "platform/text_print.h"
#include "screens/character_walk.h"
#include "screens/screen_state.h"
#include "screens/view_panel.h"
#include "world/cursor.h"
#include "world/game_data.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/step_counters.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kX = kAnimWindowX, kY = kAnimWindowY, kSize = kAnimWindowSize;
constexpr int32_t kCentreX = kX + kSize / 2, kCentreY = kY + kSize / 2;
constexpr int32_t kPanelColour = 14;
constexpr int32_t kRefusedColour = 3;
constexpr int32_t kTextColour = 144;
constexpr int32_t kAutoRepair = 11;
constexpr int32_t kFixer = 1;
constexpr int32_t kBuildingType = 48;
constexpr int32_t kFootprintX = 734, kFootprintY = 484;
constexpr int32_t kLevelIconX = 744, kLevelIconY = 494;
constexpr int32_t kCountX = 658, kCountY = 530;
constexpr int32_t kNameY = 544, kLineStep = 14;
constexpr int32_t kWarningBit = 0x8;
constexpr int32_t kNoTenantLevel = 9;
constexpr int32_t kWarningTexts[3] = {177, 178, 179};

// Null until TeamData is loaded or while MyTeam is out of range, so every use tests the pointer
// first.
TeamRecord* Mine() { return TeamData && MyTeam >= 0 && MyTeam < kTeamRecords ? &TeamData[MyTeam] : nullptr; }

void NewLine() {
  TextX = TextLeft;
  TextY += FontHeight();
}

void Print(const std::string& s) { PrintText(s.c_str()); }

void Centred(const std::string& s, int32_t y) {
  SetTextPos(kX, y);
  PrintCentred(s.c_str(), kCentreX);
}

bool OwnsHouseOn(int32_t block) {
  return FirstHouse([&](const HOUSE* h) { return h->owner == MyTeam && h->hblk == block; }) != nullptr;
}

// MyTeam's people repairing by themselves whose destination lies on the estate.
int32_t RepairersOn(const HBlkRect& r) {
  int32_t n = 0;
  charwalk::ForEachCharacter([&](const OPPN* p) {
    if (p->teamno != MyTeam || p->tool != kAutoRepair) return;
    // A destination with either coordinate 0 counts as none, and the person's own position stands
    // in for it.
    const bool noDest = p->DestnX == 0 || p->DestnY == 0;
    // Dividing by 16 turns positions into the units of the estate's rectangle: an x of 325 falls
    // in column 20. Both edges of the rectangle belong to the estate.
    const int32_t x = (noDest ? p->xpos : p->DestnX) / 16, y = (noDest ? p->ypos : p->DestnY) / 16;
    if (x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1) ++n;
  });
  return n;
}

std::string RepairerLine(int32_t n) {
  const CharType& fixer = CHARACTERS[kFixer];
  // With Language 1 the zero line takes the singular name. Larger counts take the plural in every
  // language.
  const char* plural = GetText(Language == 1 ? fixer.nameText : fixer.pluralText);
  if (n == 0) return std::string(GetText(696)) + " " + plural;
  if (n == 1) return std::string("1 ") + GetText(fixer.nameText);
  return std::to_string(n) + " " + GetText(fixer.pluralText);
}

// A bank frame or a composite with the middle of its box on (x, y).
void PrintCentredOn(int32_t id, int32_t x, int32_t y) {
  // A negative result means a plain bank frame; zero or more is the index into CompositeSprites.
  const int32_t composite = static_cast<int32_t>(static_cast<uint32_t>(id) & kSpriteNumberMask) - kCompositeBase;
  CompositeBox box{};
  if (composite >= 0) {
    // A composite past the loaded count, or one without a box, has nothing to centre and is not
    // drawn.
    if (composite >= CompositeCount || !CompositeSprites[composite].box) return;
    box = *CompositeSprites[composite].box;
  } else if (const uint8_t* frame = GetSpriteFrame(id)) {
    const FrameHeader f = ReadFrameHeader(frame);
    box = {f.dx, f.dy, f.w, f.h};
  } else {
    return;
  }
  // The box's own offset is taken out before halving its size. With box.x -10 and box.w 40,
  // centring on 100 prints at 90, so the box covers 80 to 120.
  PrintSprite(id, x - box.x - box.w / 2, y - box.y - box.h / 2);
}

// The warning of a refused type or of the first building material MyTeam lacks for it.
void FlashWarning(int32_t type, int32_t allowed) {
  // The bit is set for eight counts of SyncCount and clear for the next eight, which gives the
  // flashing its rhythm.
  if (!(SyncCount & kWarningBit)) return;
  int32_t text = 0;
  int32_t fill = kPanelColour;
  // A refusal goes before any shortage. Otherwise the loop stops at the first of the three
  // materials whose need exceeds the stock, so one text shows at a time.
  if (allowed < 0) {
    text = 176;
    fill = kRefusedColour;
  } else if (const TeamRecord* t = Mine()) {
    const HouseType& h = HOUSES[static_cast<size_t>(type)];
    for (int32_t i = 0; i < 3 && !text; ++i)
      if (h.materials[i] > t->stock[i]) text = kWarningTexts[i];
  }
  // Without a text the view drawn before stays as it is. With one, the whole window is filled over
  // it.
  if (!text) return;
  FillPixelRegnFast(kX, kY, kSize, kSize, fill);
  Centred(GetText(text), kCentreY - FontHeight() / 2);
}

bool OnRivalEstate(const HousePlot& plot) {
  // The plot's block number is checked before it indexes HBlkList, since a cursor off any site
  // need not carry a valid one.
  if (!CursorPlot.onSite || !HBlkList || plot.hblk < 0 || plot.hblk >= NumHBlks) return false;
  const int32_t owner = HBlkList[plot.hblk].owner;
  return owner > 0 && owner < kTeamCount && owner != MyTeam && TEAMS[static_cast<size_t>(owner)].Active;
}

}  // namespace

int32_t HousesLeftToPlace(int32_t type) {
  if (type < 0 || type >= kHouseTypeCount || !TeamData) return 0;
  const size_t t = static_cast<size_t>(type);
  int32_t inPlay = GameData.typeLimit[t] - GameData.typeCount[t];
  for (int32_t team = 1; team < kTeamCount; ++team)
    if (team != MyTeam && TEAMS[static_cast<size_t>(team)].Active && TeamData[team].housesByType[t] > 0) --inPlay;
  const int32_t mine = Mine() ? Mine()->housesByType[t] : 0;
  // When the shared allowance is used up, a team that owns none of the type may still place one,
  // while a team that already owns some may not.
  if (inPlay <= 0) inPlay = mine == 0 ? 1 : 0;
  const int32_t own = HOUSES[t].perTeamLimit - mine;
  // The smaller of the shared allowance and the team's own remainder counts, never below 0. With a
  // shared 4, a perTeamLimit of 3 and 2 owned, the answer is 1.
  return std::max(0, std::min(inPlay, own));
}

void DrawEstateView(Font* font) {
  // The picture and the update region come before the checks, so the window is refreshed even when
  // no estate is chosen or no font is given.
  if (AnimWindowPicture) StartFlc(AnimWindowPicture, kX, kY, 0, -1, nullptr);
  AddUpdateRegn(kX, kY, kSize, kSize);
  if (!font || !HBlkList || CurrHBlk < 0 || CurrHBlk >= NumHBlks) return;
  const HBlk& b = HBlkList[CurrHBlk];
  CurrentFont = font;
  TextColour = kTextColour;
  TextBackground = kTextNoBackground;
  SetTextPos(kX, kY);
  PrintText(GetText(b.nameText));
  NewLine();
  // A negative owner marks an estate for sale, and its price is shown. Otherwise the line says
  // whether it is MyTeam's or another's.
  if (b.owner < 0)
    Print(std::string(GetText(686)) + FormatNumber(b.price));
  else
    PrintText(GetText(b.owner == MyTeam ? 694 : 695));
  // The line about repairers appears only where MyTeam has a house on this block; owning the land
  // is not enough.
  if (!OwnsHouseOn(CurrHBlk)) return;
  NewLine();
  Print(RepairerLine(RepairersOn(b.rect)));
}

void DrawEstateAgentView(Font* font) {
  FillPixelRegnFast(kX, kY, kSize, kSize, kPanelColour);
  AddUpdateRegn(kX, kY, kSize, kSize);
  const int32_t type = CurrHouseNo;
  if (!font || type < 0 || type >= kHouseTypeCount) return;
  CurrentFont = font;
  TextColour = kTextColour;
  TextBackground = kTextNoBackground;
  // This entry shows only a text, 4 pixels in from the corner, and returns before HOUSES is read
  // for it.
  if (type == kBuildingType) {
    SetTextPos(kX + 4, kY + 4);
    PrintText(ExpandText(GetText(660), kSize - 8, 0, 0));
    return;
  }
  const HouseType& h = HOUSES[static_cast<size_t>(type)];
  const int32_t allowed = HouseTypeAllowed(type, -1, 0);
  // House art can be larger than the window, so drawing is confined to it until the full screen is
  // set again below.
  SetClipWindow(kX, kY, kSize, kSize, 0);
  // Only 0 hides the house behind the locked picture. A negative answer still draws it with its
  // price, and the refusal flashes over it.
  if (allowed == 0) {
    PrintCentredOn(kLockedPicture, kCentreX, kCentreY);
  } else {
    // The house art stands on its ground point: its box is centred in the window.
    PrintCentredOn(h.picture, kCentreX, kCentreY);
    // The plot is drawn as a slanted grid: a step of width goes 6 right and 3 down, a step of
    // depth 6 right and 3 up. Tile i = 1, j = 2 lands at 734 + 18 = 752 and 484 - 3 = 481.
    for (int32_t i = 0; i < h.width; ++i)
      for (int32_t j = 0; j < h.depth; ++j)
        PrintSprite(kFootprintTile, kFootprintX + 6 * (i + j), kFootprintY + 3 * (i - j));
    // The mask keeps the facing within the four door sprites.
    PrintSprite(kDoorSideFirst + (CurrDirn & 3), kFootprintX, kFootprintY);
    const int32_t level = HouseTenantLevel(type);
    if (level >= 0 && level < kCadetTypeCount && level != kNoTenantLevel)
      PrintSprite(CADETS[static_cast<size_t>(level)].icon, kLevelIconX, kLevelIconY);
    SetTextPos(kCountX, kCountY);
    Print("x" + std::to_string(HousesLeftToPlace(type)));
    Centred(GetText(h.nameText), kNameY);
    // A copy takes the offered type, so the price is worked out for this type on the cursor's site
    // without changing CursorPlot itself.
    HousePlot plot = CursorPlot;
    plot.type = type;
    Centred(std::string(GetText(686)) + FormatNumber(HouseCostOnSite(&plot, MyTeam)), kNameY + kLineStep);
    if (OnRivalEstate(plot)) Centred(GetText(687), kNameY + 2 * kLineStep);
  }
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
  // Drawn last, because the warning has to cover all that the view has put in the window.
  FlashWarning(type, allowed);
}
