/*
 * Once a frame, outlines the button under the pointer, refreshes the pointer's map order and opens
 * or closes help in box 1. UpdatePointerHover drives it: timed boxes run out first, then
 * UpdateButtonHelp counts HelpDelay down and ShowButtonHelp lays out the text, directly or through
 * a handler from kSpecialHelp. HelpDelay is the shared state: above 0 it counts frames to wait,
 * below 0 it marks help shown lately, so that a neighbouring button gets its help after a single
 * frame. Handlers for lists put it back to 1 to be called again each frame.
 */
#include <cstring>

#include "world/houses.h"
#include "city/maps.h"
#include "city/teams.h"
#include "world/team_data.h"
#include "platform/game_globals.h"
#include "platform/balance.h"
#include "screens/buttons.h"
#include "platform/directories.h"
#include "screens/help_boxes.h"
#include "platform/mouse.h"
#include "platform/present.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "screens/frame_display.h"
#include "screens/frame_display_internal.h"
#include "screens/frame_tables.h"
#include "screens/game_events.h"
#include "screens/panel_lists.h"
#include "screens/screen_state.h"

Button* HoverButton = nullptr;
Button* HelpButton = nullptr;
int32_t HelpDelay = 0;
int32_t HoverItem = -1;
// The item whose help box 1 last followed, or -1; ListItemHelp compares it to notice a move to
// another item.
int32_t HoverItemKey = -1;
int32_t HoverItemY = 0;

namespace {

constexpr int32_t kHoverColour = 31;
constexpr int32_t kHelpRestFrames = 20;
constexpr int32_t kHelpCoolDown = -12;
constexpr int32_t kHouseTypesList = 662;
constexpr int32_t kTenantRows = 728;
constexpr int32_t kHouseRefBase = 0x6000;
constexpr int32_t kTenantRowHeight = 52;

bool HasFrame(const Button* b) { return b && b->outlineWidth != 0 && b->outlineHeight != 0; }
bool BoxTimed(int32_t slot) { return HelpSlots[slot].holdUntil != 0; }

// The zone of a tenants-screen row under the pointer: its key, built-in text and x shift.
struct Zone {
  int32_t zone;
  int32_t text;
  int32_t shift;
};
// The tests run in order, each relying on those above. From rx 160 on, the strip past 36 of the
// 52-pixel row comes first, so ry 90 (90 % 52 = 38) gives zone 4.
Zone TenantZone(const HOUSE* h, int32_t rx, int32_t ry) {
  if (rx < 76) return {0, 1054, -176};
  if (!h || h->state >= kHouseDying || h->id == 0 || h->tenantType >= 14) return {1, 1055, -16};
  if (rx < 116) return {2, 1057, -108};
  if (rx < 160) return {3, 1058, -74};
  if (ry % kTenantRowHeight > 36) return {4, 1056, 64};
  if (h->childKind == kCadetRent) return {5, 1060, 16};
  if (rx >= 256) return {7, 1061, 96};
  return {6, 1059, -12};
}

// The help that follows the pointer over a list; false when box 1 is to stay closed this frame.
bool ListItemHelp(int32_t key, const char* text, int32_t x) {
  // A new item closes the box for one frame; the next call, with the key now equal, lays it out.
  if (key != HoverItemKey) {
    HoverItemKey = key;
    CloseHelpBox(1);
    return false;
  }
  LayoutHelp(1, text, x, HoverItemY, kHelpBelow);
  return true;
}

// The special rows: the training costs, the estate agent's house types, the tenants' rows.
void TrainingHelp(const ButtonHelp& row, int32_t x, int32_t y) {
  static constexpr int32_t kKinds[] = {1, 2, 4};  // for 699, 700, 701
  const int32_t workers = WorkersToTrain(kKinds[row.id - 699], MyTeam);
  LayoutHelp(1, ExpandText(GetText(row.text), 0, workers, 0), x, y, kHelpBelow);
}

void HouseTypeHelp(const ButtonHelp&, int32_t x, int32_t) {
  HelpDelay = 1;
  if (HoverItem < 0 || HoverItem >= kHouseTypeCount) {
    CloseHelpBox(1);
    return;
  }
  ListItemHelp(HoverItem, GetText(HOUSES[HoverItem].nameText), x);
}

void TenantRowHelp(const ButtonHelp&, int32_t x, int32_t) {
  if (Language != 0) return;
  HelpDelay = 1;
  const int32_t slot = HoverItem - kHouseRefBase;
  if (HoverItem < 0 || slot < 0 || slot >= static_cast<int32_t>(kHouseSlots) || HouseSlot(slot)->id == 0) {
    CloseHelpBox(1);
    return;
  }
  const Zone z = TenantZone(HouseSlot(slot), Mouse->overX, Mouse->overY);
  // The key joins row and zone, so moving within a row also counts as a new item: slot 2, zone 3
  // gives 0x60020003.
  ListItemHelp(HoverItem * 65536 + z.zone, GetText(z.text), x + z.shift);
}

const struct {
  int32_t id;
  void (*show)(const ButtonHelp& row, int32_t x, int32_t y);
} kSpecialHelp[] = {
    {699, TrainingHelp}, {700, TrainingHelp}, {701, TrainingHelp},
    {kHouseTypesList, HouseTypeHelp}, {kTenantRows, TenantRowHelp},
};

void ShowButtonHelp(Button* b) {
  const ButtonHelp* row = FindButtonHelp(b->id);
  if (!row || fIgnoreHelpBox) return;
  const int32_t x = b->x + b->width / 2;
  const int32_t y = b->y + b->outlineY + b->outlineHeight + 2;
  if (!row->special) {
    LayoutHelp(1, GetText(row->text), x, y, kHelpBelow);
    return;
  }
  for (const auto& special : kSpecialHelp)
    if (special.id == row->id) return special.show(*row, x, y);
  LayoutHelp(1, "SPECIAL", x, y, kHelpBelow);
}

void UpdateButtonHelp(Button* over) {
  if (!over || (over->flags & kButtonNoHelp)) {
    HelpButton = nullptr;
    if (!BoxTimed(1)) CloseHelpBox(1);
    if (HelpDelay < 0) ++HelpDelay;
    return;
  }
  if (over != HelpButton) {
    HelpButton = over;
    if (!BoxTimed(1)) CloseHelpBox(1);
    // During the cool-down, or with a wait of 1 left, the next button waits a single frame;
    // otherwise it takes the full 20.
    HelpDelay = HelpDelay < 0 || HelpDelay == 1 ? 1 : kHelpRestFrames;
    return;
  }
  if (HelpDelay == 0 || BoxTimed(1)) return;
  if (--HelpDelay != 0) return;
  // Set before ShowButtonHelp, because a list handler overwrites it with 1.
  HelpDelay = kHelpCoolDown;
  ShowButtonHelp(over);
}

}  // namespace

void CloseHelpBox(int32_t slot) {
  if (slot < 0 || slot >= kHelpSlots) return;
  HelpSlots[slot].text[0] = 0;
  HelpSlots[slot].source = nullptr;
  HelpSlots[slot].holdUntil = 0;
  HelpBoxes[slot].open = 0;
}

void ResetHoverHelp() {
  // With HelpButton cleared and no cool-down, the button still under the pointer counts as new and
  // waits 20 frames again.
  HelpButton = nullptr;
  HelpDelay = 0;
  CloseHelpBox(1);
}

void UpdatePointerHover() {
  UpdateHint();
  Button* over = Mouse ? Mouse->overButton : nullptr;
  if (over != HoverButton) {
    if (HasFrame(HoverButton)) DrawButton(HoverButton);
    HoverButton = over;
    if (HasFrame(over)) FrameAroundButton(over, kHoverColour);
  }
  if (over && over->id == kMapViewButton && CurrFunction <= 0 && MapFile) GetPointerAction();
  // Runs before UpdateButtonHelp, so a box 1 that has just run out no longer counts as timed
  // there.
  for (int32_t slot = 0; slot < kHelpSlots; ++slot)
    if (HelpSlots[slot].holdUntil && HelpSlots[slot].holdUntil < InternalClock) CloseHelpBox(slot);
  UpdateButtonHelp(over);
}
