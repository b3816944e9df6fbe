// The view window's caption box: who the person or group is, and health bars of it and of what it
// fights.
#include <algorithm>
#include <string>

#include "city/names.h"
#include "platform/balance.h"
#include "platform/clip_window.h"
#include "platform/game_globals.h"
#include "platform/pixel_effects.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/text.h"
#include "platform/text_print.h"
#include "screens/boxes.h"
#include "screens/view_panel.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kX = kAnimWindowX, kY = kAnimWindowY, kSize = kAnimWindowSize;
constexpr int32_t kCentre = kX + kSize / 2;
constexpr int32_t kBoxDepth = 1000;
constexpr int32_t kTopBand = 13;
constexpr int32_t kLowY = 565, kLowBand = 29;
constexpr int32_t kBarX = 658, kBarY = 578, kSecondBarY = 586, kBarW = 132, kBarH = 6;
constexpr uint32_t kKnockedOut = 0x4000000;
constexpr int32_t kAttackHouseTask = 12;
constexpr int32_t kBrazier = 22, kBeacon = 25, kBribe = 26;

// A type outside the table gives 0, which Bar draws as an empty frame.
int32_t FullHealth(const OPPN* p) {
  return p->oppntype >= 0 && p->oppntype < kCharTypeCount ? CHARACTERS[static_cast<size_t>(p->oppntype)].maxHtk : 0;
}

int32_t TypeNameText(const OPPN* p) {
  return p->oppntype >= 0 && p->oppntype < kCharTypeCount ? CHARACTERS[static_cast<size_t>(p->oppntype)].nameText : 0;
}

// A 132 x 6 bar framed in the team's bar colour and filled for `value` of `full`; a zero full
// value leaves it empty.
void Bar(int32_t y, int32_t value, int32_t full, int32_t team) {
  const int32_t colour = TeamRow(team).colour;
  DrawBoxThin(kBarX, y, kBarW, kBarH, colour);
  // The product is 64-bit, so large health values cannot overflow before the division; 50 of 200
  // gives 50 * 132 / 200 = 33 pixels. The clamp keeps health above the full value, or below zero,
  // inside the frame.
  const int64_t w = full > 0 ? std::clamp<int64_t>(int64_t{value} * kBarW / full, 0, kBarW) : 0;
  if (w > 0) FillPixelRegn(kBarX, y, static_cast<int32_t>(w), kBarH, colour);
}

// The selected members of MyTeam's list; the one with the lowest health above 0 stands for them.
OPPN* GroupStandIn() {
  if (!TeamData || MyTeam < 0 || MyTeam >= kTeamRecords) return nullptr;
  OPPN* best = nullptr;
  uint32_t guard = 0;
  // The guard ends the walk after kOppnSlots steps even if the links ever form a ring.
  for (OPPN* m = TeamData[MyTeam].members.get(); m && guard < kOppnSlots; m = m->nextteam.get(), ++guard) {
    if (!m->sqf_selected) continue;
    // The first selected member is taken whatever its health, then a living one replaces one at 0,
    // then a lower health above 0 wins: 0, 40, 25 ends at 25. If all are at 0, the first one
    // stays.
    if (!best || (best->htk == 0 && m->htk != 0) || (m->htk != 0 && m->htk < best->htk)) best = m;
  }
  return best;
}

std::string TopLine(const OPPN* p) {
  // Tested before the team, so a bribe shows its amount, held in taskcount, even when its teamno
  // is 0.
  if (p->oppntype == kBribe) return std::string(GetText(701)) + FormatNumber(p->taskcount);
  if (p->teamno == 0 || p->oppntype == kBrazier || p->oppntype == kBeacon) return {};
  if (p->teamno == MyTeam) return std::string(ForenameText(p->forename)) + " " + SurnameText(p->surname);
  return GetText(697);
}

void SecondBar(const OPPN* p) {
  const OPPN* foe = p->destOppn.get();
  // An opponent goes before a house: the house's strength is shown only when there is no opponent
  // of a type below kDummyType and the task is attacking a house.
  if (foe && foe->oppntype >= 0 && foe->oppntype < kDummyType) {
    Bar(kSecondBarY, foe->htk, FullHealth(foe), foe->teamno);
    return;
  }
  const HOUSE* target = p->targetSite.get();
  if (p->task == kAttackHouseTask && target) Bar(kSecondBarY, target->strength, target->maxStrength, target->owner);
}

}  // namespace

void DrawInfoBox(OPPN* person, Font* font) {
  SetClipWindow(kX, kY, kSize, kSize, 0);
  DrawDepth = kBoxDepth;
  CurrentFont = font;
  SetTextPos(kX + 4, kY);
  const bool group = person == nullptr;
  OPPN* p = group ? GroupStandIn() : person;
  if (p && font) {
    TextColour = TeamRow(p->teamno).textColour;
    TextBackground = kTextNoBackground;
    DarkenRect(kX, kY, kSize, kTopBand);
    // A group has no name of its own, so its top band is darkened but stays without text.
    if (!group) {
      const std::string top = TopLine(p);
      SetTextPos(kX, kY);
      if (!top.empty()) PrintCentred(top.c_str(), kCentre);
    }
    DarkenRect(kX, kLowY, kSize, kLowBand);
    SetTextPos(kX, kLowY);
    std::string low = GetText(TypeNameText(p));
    if (group) low = std::string(GetText(702)) + low + GetText(703);
    PrintCentred(low.c_str(), kCentre);
    // At health 0 the bars give way to a text, which depends on the knocked-out flag.
    if (p->htk > 0) {
      Bar(kBarY, p->htk, FullHealth(p), p->teamno);
      SecondBar(p);
    } else {
      SetTextPos(kX, kBarY);
      PrintCentred(GetText(p->flags & kKnockedOut ? 699 : 700), kCentre);
    }
  }
  // Done even when nobody was drawn, so that the window is still refreshed.
  AddUpdateRegn(kX, kY, kSize, kSize);
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
}
