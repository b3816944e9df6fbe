// The city hall: the tax account of this machine's team, paying it, and the brazier and beacon
// counts.
#include "screens/city_hall.h"

#include <algorithm>

#include "city/estates.h"
#include "city/level_tables.h"
#include "city/teams.h"
#include "game/command_streams.h"
#include "game/command_table.h"
#include "platform/balance.h"
#include "platform/directories.h"
#include "platform/files.h"
#include "platform/flc.h"
#include "platform/fonts.h"
#include "platform/game_globals.h"
#include "platform/pixel_effects.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/text_print.h"
#include "screens/buttons.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/mode_handlers.h"
#include "screens/panel_lists.h"
#include "screens/view_panel.h"
#include "screens/world_radar.h"
#include "world/step_counters.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kPayButton = 689;
constexpr int32_t kTextColour = 144, kFigureColour = 176;
constexpr int32_t kEntrySample = 162, kPaySample = 13;
constexpr int32_t kQuietMusic = 1;
constexpr int32_t kFadeFrames = 1000;
constexpr int32_t kRebuildTicks = 60;
constexpr int32_t kNoMoreBraziers = 999;
constexpr int32_t kLastBrazierCount = 100;  // a list entry this high gives no brazier
constexpr int32_t kBrazierType = 22, kBeaconType = 25;
constexpr int32_t kDarkX = 63, kDarkY = 5, kDarkMargin = 73, kDarkHeight = 405;
// Columns of the tax lines, from the panel's x.
constexpr int32_t kEqualsX = 184, kRateX = 246, kTimesX = 258, kCountX = 304, kAmountEqualsX = 312,
                  kAmountX = 388;
constexpr int32_t kTaxTexts[4] = {217, 218, 219, 220};

int32_t Clamped(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Moves to the left edge as well, so TextLeft must be set first. Two breaks leave one blank line.
void LineBreaks(int32_t n) {
  TextX = TextLeft;
  TextY += n * FontHeight();
}

void PrintAt(const char* text, int32_t x) {
  TextX = x;
  PrintText(text);
}

// Leaves TextColour at kTextColour, so the labels printed after a figure need no reset.
void FigureRight(int64_t value, int32_t x) {
  TextColour = kFigureColour;
  PrintRight(FormatNumber(Clamped(value)), x);
  TextColour = kTextColour;
}

void TaxLine(int32_t label, int32_t rate, int32_t count) {
  const int32_t px = PanelRect.x;
  TextX = TextLeft;
  PrintText(GetText(label));
  PrintAt("= $", px + kEqualsX);
  FigureRight(rate, px + kRateX);
  PrintAt("x ", px + kTimesX);
  FigureRight(count, px + kCountX);
  PrintAt("= $", px + kAmountEqualsX);
  // The product is taken in 64 bits and clamped in FigureRight, so a huge amount shows the int32
  // limit instead of a wrapped figure.
  FigureRight(int64_t{rate} * count, px + kAmountX);
  LineBreaks(1);
}

// A text through the placeholders, wrapped in the text area.
void PrintExpanded(int32_t id, int32_t value) { PrintText(ExpandText(GetText(id), PanelTextWidth, value, 0)); }

const int32_t* BrazierList() {
  return TeamRow(MyTeam).Computer ? ComputerBrazierList : HumanBrazierList;
}

void CityHallEvent(int32_t event) {
  // Acts on the release, not the press. A release that switches the button off lacks
  // kEventSwitchedOn and doesn't pay.
  if ((event & kEventIdMask) == kPayButton && (event & kEventRelease) && (event & kEventSwitchedOn) &&
      !(event & kEventRight))
    PayTaxPressed();
}

}  // namespace

const char* PanelBackgroundStem = nullptr;

void ShowPanelBackground(const char* stem) {
  // The stem is compared by address, not by its letters, so callers should pass the same constant
  // each time; an equal text at another address loads the picture again.
  if (!BackgroundPic || PanelBackgroundStem != stem) {
    BackgroundPic = LoadFile(GfxDir, stem, LoadBuffer, kLoadBufferDataSize);
    PanelBackgroundStem = stem;
  }
  StartFlc(static_cast<uint8_t*>(BackgroundPic), PanelRect.x, PanelRect.y, 0, -1, nullptr);
  AddUpdateRegn(PanelRect.x, PanelRect.y, PanelRect.width, PanelRect.height);
}

int32_t NextBrazierAt(const int32_t* list, int32_t count) {
  if (!list || count < 0) return kNoMoreBraziers;
  // The list holds house counts, indexed by the braziers already owned, and its first entry of 100
  // or more closes it. In {5, 12, 30, 100} a count of 1 gives 12, while a count of 7 stops at the
  // 100 and never reads beyond it.
  for (int32_t i = 0;; ++i) {
    if (list[i] >= kLastBrazierCount) return list[i];
    if (i == count) return list[i];
  }
}

CityHallFigures CityHallAccount() {
  CityHallFigures f = {};
  // Without team data the figures stay zero; returning here also keeps the team lookups below from
  // running.
  if (!TeamData) return f;
  const TeamRecord& t = TeamData[MyTeam];
  const int32_t counts[4] = {t.completeHouses, t.charCount[0] + t.charCount[1] + t.charCount[2], t.abodes,
                             t.estateArea / 10};
  for (int32_t i = 0; i < 4; ++i) {
    f.rates[i] = ScaleByWealth(t.taxRates[i], MyTeam);
    f.counts[i] = counts[i];
  }
  f.owed = t.taxOwed;
  f.interest = t.taxInterest;
  f.interestLines = t.taxInterest != 0;
  // The due day itself still counts as in time, and the span is positive or 0 either way. With the
  // due day at 100, time 90 gives text 226 and 10 left, time 130 gives text 844 and 30 overdue.
  f.dueText = GameTime <= t.taxDueDay ? 226 : 844;
  f.dueSpan = Clamped(GameTime <= t.taxDueDay ? int64_t{t.taxDueDay} - GameTime : int64_t{GameTime} - t.taxDueDay);
  f.builtPercent = EstateBuiltPercent(MyTeam);
  const int32_t next = NextBrazierAt(BrazierList(), t.charCount[kBrazierType]);
  // When the list has run out brazierText stays 0, and DrawCityHall leaves the line out.
  if (next < kLastBrazierCount) {
    // With the next brazier at 12 houses, 11 complete ones give text 251, as one more is enough; 9
    // give text 252 with the 3 still needed.
    const bool oneMore = int64_t{t.completeHouses} + 1 >= next;
    f.brazierText = oneMore ? 251 : 252;
    f.brazierValue = oneMore ? 0 : next - t.completeHouses;
  }
  // Counts the beacons of all teams, unlike the other figures, which are for MyTeam.
  for (int32_t team = 0; team < kTeamCount; ++team) f.beacons += TeamData[team].charCount[kBeaconType];
  return f;
}

void DrawCityHall() {
  if (!TeamData) return;
  const CityHallFigures f = CityHallAccount();
  const int32_t px = PanelRect.x, py = PanelRect.y;
  CurrentFont = TextFont;
  TextColour = kTextColour;
  TextBackground = kTextNoBackground;
  // The background and its darkened area come before the text, which they would otherwise cover.
  ShowPanelBackground(kCityHallBackground);
  DarkenRect(px + kDarkX, py + kDarkY, PanelRect.width - kDarkMargin, kDarkHeight);
  SetControlPanel(kPanelCityHall, 0, 0);

  SetTextPos(PanelTextLeft, PanelTextTop);
  PrintCentred(GetText(216), PanelTextCentre);
  TextLeft = PanelTextLeft;
  LineBreaks(2);
  for (int32_t i = 0; i < 4; ++i) TaxLine(kTaxTexts[i], f.rates[i], f.counts[i]);
  LineBreaks(1);

  const int64_t due = int64_t{f.owed} + f.interest;
  // The right edge is measured from the sum of tax and interest, so the three amounts line up on
  // their last digit and the total has room after its "= $".
  const int32_t right = px + kEqualsX + TextWidth("= $", 0) + TextWidth(FormatNumber(Clamped(due)), 0) + 4;
  auto amountLine = [&](int32_t label, int64_t amount) {
    TextX = TextLeft;
    PrintText(GetText(label));
    PrintAt("= $", px + kEqualsX);
    FigureRight(amount, right);
    LineBreaks(1);
  };
  amountLine(223, f.owed);
  if (f.interestLines) {
    amountLine(224, f.interest);
    amountLine(225, due);
  }

  // The two texts sit on opposite sides of the span: 226 goes before the time left, 844 after the
  // time overdue, each with its own time format.
  if (f.dueText == 226) PrintText(GetText(226));
  TextColour = kFigureColour;
  PrintText(f.dueText == 226 ? FormatGameTime2(f.dueSpan, 1) : FormatGameTime(f.dueSpan, 1));
  TextColour = kTextColour;
  if (f.dueText == 844) PrintText(GetText(844));
  LineBreaks(2);

  PrintText(GetText(250));
  PrintText(FormatNumber(f.builtPercent));
  PrintText("%");
  LineBreaks(2);
  if (f.brazierText) {
    PrintExpanded(f.brazierText, f.brazierValue);
    LineBreaks(2);
  }
  PrintExpanded(138, f.beacons);
  LineBreaks(1);
}

void PayTaxPressed() {
  if (!TeamData) return;
  const TeamRecord& t = TeamData[MyTeam];
  // Tax and interest are paid together or not at all, and cash equal to the sum is enough. The sum
  // is made in 64 bits so that it can't wrap and let a poor team through.
  if (GetCash(MyTeam) >= int64_t{t.taxOwed} + t.taxInterest) {
    PlaySfx(kPaySample, 0);
    // Nothing is deducted here: the payment is left to the command, whose team word must follow
    // its command word.
    PutCommandWord(Cmd::PayTax);
    PutCommandWord(static_cast<uint16_t>(MyTeam));
    SendCommands();
    SelectButtonById(kPayButton, 0);
  } else {
    ButtonFeedback(231, kPayButton);
  }
}

void CityHall() {
  WorldRadarRedraw = 1;
  RedrawPanelFigures = 1;
  // The music stays low while RunPanelScreen runs, and the last line sets it back to MusicVolume;
  // a new early return in between would leave it quiet.
  MusicLevel = kQuietMusic;
  PlaySfx(kEntrySample, 0);
  SetViewPanelMode('P', 0, nullptr, FlicsDir, kCityHallClip);
  RunPanelScreen({nullptr, kRebuildTicks, true, false, DrawCityHall, CityHallEvent});
  // Raises the age to at least kFadeFrames and keeps a larger one.
  ExclusiveAge = std::max(ExclusiveAge, kFadeFrames);
  MusicLevel = MusicVolume;
}
