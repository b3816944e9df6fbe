// The missions screen: the running side missions of this machine's team in their boxes, with
// their time and progress bars, the viewed one's description and the go-to button.
#include <algorithm>

#include "platform/fonts.h"
#include "platform/frame_map.h"
#include "platform/game_globals.h"
#include "platform/mouse.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/text.h"
#include "platform/text_print.h"
#include "screens/buttons.h"
#include "screens/city_hall.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_events.h"
#include "screens/map_click.h"
#include "screens/mode_handlers.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/scrolling.h"
#include "screens/world_radar.h"
#include "world/houses.h"
#include "world/messages.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/selection.h"
#include "world/step_counters.h"
#include "world/team_data.h"

// Draws the team's running missions in slots, earliest start first, and lets the player view one
// or jump to its target. FillMissionSlots works out which mission each slot holds, and drawing,
// clicks and the go-to button all call it afresh, so no slot table is kept between them.
// ViewedMission holds a slot, not a mission number. MissionsPassDay records the game time of the
// last drawing, and MissionsEvent compares it with the clock to have the bars drawn again.
int32_t MissionsPassDay = 0;

namespace {

namespace w = mission_word;

constexpr int32_t kFirstSlot = 708;
constexpr int32_t kWholePanel = 704;
constexpr int32_t kGoToButton = 532;
constexpr int32_t kTextColour = 144, kDescriptionColour = 176;
constexpr int32_t kBarColour = 0, kTimeGoneColour = 6, kProgressColour = 12;
// Indexed by mission number, with entry 0 unused, so each mission number that can be viewed needs
// an entry here.
constexpr int32_t kDescriptionTexts[4] = {0, 461, 464, 467};
constexpr int32_t kProgressTarget = 360;
constexpr int32_t kParcels = 3;
constexpr int32_t kMissionTick = kIconAccept;
constexpr int32_t kNoMission = -1;

const int32_t* Record(int32_t number) {
  // Mission numbers start at 1. Number 0, which stands for an empty slot, gives null, as does
  // missing team data.
  return TeamData && number >= 1 && number < kMissionRecords ? TeamData[MyTeam].missions[number] : nullptr;
}

int32_t ViewedNumber() {
  int32_t slots[kMissionSlots];
  FillMissionSlots(slots);
  // A slot outside the range counts as no mission viewed.
  return ViewedMission >= 0 && ViewedMission < kMissionSlots ? slots[ViewedMission] : 0;
}

// Differences of two times are taken in 64 bits and cut to the 32-bit range here, so they cannot
// wrap round.
int32_t Clamped(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// A bar box at (x, y) with its inside filled from the left over `filled` of its pixels, and the
// time `span` centred over it.
void Bar(int32_t x, int32_t y, int32_t w, int32_t filled, int32_t colour, int32_t span) {
  FillPixelRegn(x, y, w - 96, 12, kBarColour);
  FillPixelRegn(x + 1, y + 1, w - 98, 10, kBarColour);
  // The inside is two pixels narrower than the box, which leaves a border of one pixel. The clamp
  // keeps the fill within it.
  FillPixelRegn(x + 1, y + 1, std::clamp(filled, 0, w - 98), 10, colour);
  TextColour = kTextColour;
  TextY = y;
  PrintCentred(FormatGameTime(span, 1), x + (w - 96) / 2);
}

void DrawSlot(const Button& b, int32_t number) {
  const int32_t* m = Record(number);
  if (!m) return;
  const int32_t x = b.x, y = b.y, w = b.width, h = b.height;
  PrintSprite(kMissionEmblem, x + 32, y + h / 2);
  const int64_t length = int64_t{m[w::kDeadline]} - m[w::kStart];
  // After the deadline the time left stays at 0, which fills the bar.
  const int64_t left = std::max<int64_t>(int64_t{m[w::kDeadline]} - GameTime, 0);
  const int32_t inside = w - 98;
  // The time gone stays within the box, also before the start.
  const int32_t gone =
      length > 0 ? static_cast<int32_t>((length - std::min(left, length)) * inside / length) : inside;
  // With a length of 1000, 250 left and 100 pixels inside, the fill is 750 * 100 / 1000 = 75.
  // Before the start more than the whole length is left, and the fill is 0.
  Bar(x + 64, y + h / 2 + 4, w, gone, kTimeGoneColour, Clamped(left));
  if (number == 1) {
    for (int32_t k = 0; k < kParcels; ++k) {
      PrintSprite(kMissionFrame, x + 64 + 64 * k, y - 2);
      // A progress of 2 ticks the first two of the three frames.
      if (k < m[w::kProgress]) PrintSprite(kMissionTick, x + 90 + 64 * k, y - 10);
    }
  } else if (number == 2) {
    // Progress runs to 360: at 90 a quarter of the bar is filled and the time printed over it is
    // 270.
    const int32_t done = std::clamp(m[w::kProgress], 0, kProgressTarget);
    Bar(x + 64, y + 4, w, done * inside / kProgressTarget, kProgressColour,
        std::max(0, Clamped(int64_t{kProgressTarget} - m[w::kProgress])));
  }
}

// A target tag that names a live person of the object pool, or none.
OPPN* TargetPerson(int32_t tag) {
  // A tag is OppnNum plus the slot number. The 64-bit difference keeps an odd tag from wrapping
  // into the valid range.
  const int64_t slot = int64_t{tag} - OppnNum;
  if (!OppnArea || slot < 0 || slot >= kOppnSlots) return nullptr;
  OPPN* p = OppnAtSlot(static_cast<uint32_t>(slot));
  // A slot whose person is gone or has no htk left is no target.
  return p->id != 0 && p->htk > 0 ? p : nullptr;
}

// A target tag that names a standing house of the house pool, or none.
HOUSE* TargetHouse(int32_t tag) {
  const int64_t slot = int64_t{tag} - HseNum;
  if (!HouseArea || slot < 0 || slot >= kHouseSlots) return nullptr;
  HOUSE* h = HouseSlot(static_cast<int32_t>(slot));
  // Houses from kHouseDying upwards no longer count as standing.
  return h && h->id != 0 && h->state < kHouseDying ? h : nullptr;
}

}  // namespace

void FillMissionSlots(int32_t slots[kMissionSlots]) {
  // The start time of the mission placed last; the next one must start later, which keeps a
  // mission from being placed twice. The -1 lets a start of 0 through.
  int64_t bound = -1;
  bool ended = false;
  for (int32_t s = 0; s < kMissionSlots; ++s) {
    slots[s] = 0;
    // A slot without a button stays 0 and uses up no mission; the next slot with a button gets it.
    if (ended || !FindButton(kFirstSlot + s)) continue;
    int32_t best = 0;
    for (int32_t n = 1; n < kMissionRecords; ++n) {
      const int32_t* m = Record(n);
      if (!m || m[w::kDeadline] == 0 || m[w::kStart] <= bound) continue;
      // Finds the earliest start beyond the bound. Missions 1 and 2 starting at 500 and 200 fill
      // the slots as 2, then 1.
      if (best == 0 || m[w::kStart] < Record(best)[w::kStart]) best = n;
    }
    if (best == 0) {
      // Nothing is left to place, so the remaining slots are only set to 0.
      ended = true;
      continue;
    }
    slots[s] = best;
    bound = Record(best)[w::kStart];
  }
}

void DrawMissions() {
  CurrentFont = TextFont;
  TextBackground = kTextNoBackground;
  SetControlPanel(kPanelMissions, kNoMission, 0);
  ShowPanelBackground(kMissionsBackground);
  int32_t slots[kMissionSlots];
  FillMissionSlots(slots);
  for (int32_t s = 0; s < kMissionSlots; ++s)
    if (slots[s] != 0)
      if (const Button* b = FindButton(kFirstSlot + s)) DrawSlot(*b, slots[s]);
  const int32_t viewed = ViewedMission >= 0 && ViewedMission < kMissionSlots ? slots[ViewedMission] : 0;
  if (viewed != 0) {
    if (MessageRing) MessageRing[kSpareMessage].placeholderValue = viewed;
    TextColour = kDescriptionColour;
    SetTextPos(PanelRect.x + 72, PanelRect.y + 216);
    // Measured from the text position just set, so the text wraps 24 pixels short of the panel's
    // right edge.
    const int32_t width = PanelRect.x + PanelRect.width - 24 - TextX;
    PrintText(ExpandText(GetText(kDescriptionTexts[viewed]), width, viewed, 0));
  }
  SetControlPanel(kPanelMissions, viewed != 0 ? viewed : kNoMission, 0);
  MissionsPassDay = GameTime;
}

void GoToMission() {
  PlayClickSfx();
  const int32_t number = ViewedNumber();
  const int32_t* m = Record(number);
  if (m && m[w::kDeadline] != 0) {
    // The person comes first. The house is used only when the mission names no person at all, so a
    // dead person does not send the view to the house.
    if (OPPN* p = TargetPerson(m[w::kPerson])) {
      // The old selection is dropped first, so the target ends up as the only person selected.
      Deselect(1);
      SelectOppn(p);
      CurrOppn = p;
      SetViewOrigin(p->blkxpos, p->blkypos, -1);
    } else if (HOUSE* h = m[w::kPerson] == 0 ? TargetHouse(m[w::kHouse]) : nullptr) {
      CentreViewOn(h);
    }
  }
  // Switches the button off again, whether or not a target was found.
  SelectButtonById(kGoToButton, 0);
}

void MissionsEvent(int32_t event) {
  const int32_t id = event & kEventIdMask;
  const bool slot = id >= kFirstSlot && id < kFirstSlot + kMissionSlots;
  // Tested for every event word, before any return, so the time bars follow the clock without a
  // click.
  if (GameTime != MissionsPassDay) ScreenLeave = 1;
  if (event & kEventRelease) {
    if (id == kGoToButton && (event & kEventSwitchedOn) && !(event & kEventRight)) GoToMission();
    return;
  }
  if ((event & kEventRight) && (id == kWholePanel || slot)) {
    PlayClickSfx();
    PopMode();
  } else if ((event & kEventLeft) && slot && id - kFirstSlot != ViewedMission) {
    int32_t slots[kMissionSlots];
    // Filled again because missions may have started or ended since the slots were drawn. A slot
    // that is now empty ignores the click.
    FillMissionSlots(slots);
    if (slots[id - kFirstSlot] == 0) return;
    PlayClickSfx();
    ViewedMission = id - kFirstSlot;
    // Ends this pass of the screen, so the newly viewed mission's description gets drawn.
    ScreenLeave = 1;
  }
}

void ViewMissions() {
  RedrawPanelFigures = 1;
  WorldRadarRedraw = 1;
  RunPanelScreen({nullptr, 0, true, false, DrawMissions, MissionsEvent});
}
