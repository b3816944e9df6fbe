// The city hall (mode 11), the missions (mode 12) and the messages (mode 13) panel screens, with
// the pieces their tests drive one by one. Main thread only.
#pragma once

#include <cstdint>

// The pictures the screens load, by stem: the backgrounds (graphics) and the hall's clip (clips).
inline constexpr char kCityHallBackground[] = "BGCITY.";
inline constexpr char kMissionsBackground[] = "BGMISSN.";
inline constexpr char kMessagesBackground[] = "BGMESS.";
inline constexpr char kCityHallClip[] = "CityHall.";

// The panel's background picture by its stem, at the panel origin; loaded into BackgroundPic
// once a visit (a screen's start empties BackgroundPic), or again for another stem.
extern const char* PanelBackgroundStem;
void ShowPanelBackground(const char* stem);

// City hall: what the account of MyTeam shows, drawn into the panel; the pay button's release.
struct CityHallFigures {
  int32_t rates[4];   // scaled by the team's wealth
  int32_t counts[4];  // houses, staff, abodes, estate land / 10
  int32_t owed, interest;
  bool interestLines;  // the interest and total lines follow the owed one
  int32_t dueText;     // 226 before the time left, or 844 after the time overdue
  int32_t dueSpan;
  int32_t builtPercent;
  int32_t brazierText;  // 251, 252 with brazierValue, or 0 for no line
  int32_t brazierValue;
  int32_t beacons;
};
CityHallFigures CityHallAccount();
void DrawCityHall();
void PayTaxPressed();
// The list entry at `count` braziers, or the list's closing 999 past its end or below 0.
int32_t NextBrazierAt(const int32_t* list, int32_t count);

// Missions: the mission number each slot 708 to 717 holds (0 none), for the installed list.
constexpr int32_t kMissionSlots = 10;
void FillMissionSlots(int32_t slots[kMissionSlots]);
void DrawMissions();
// A frame's event on the missions screen's own buttons (and the day's change).
void MissionsEvent(int32_t event);
// The game day the missions screen was last built on: a new day builds it again.
extern int32_t MissionsPassDay;
// The go-to button's release: takes the view to the viewed mission's target.
void GoToMission();

// Messages: the composer of one visit to the screen.
constexpr int32_t kComposerLength = 74;
struct MessageComposer {
  int32_t open;
  int32_t mask;  // bit t - 1: team t
  int32_t length;
  char text[kComposerLength + 1];
};
extern MessageComposer Composer;
// Lists the messages that have popped up, newest first; returns how many it listed.
int32_t DrawMessages();
// A key while the composer is open; true when the screen's pass ends.
bool ComposerKey(int32_t key);
void DrawComposer();
// A frame's event on the messages screen's own buttons; true when the pass ends.
bool MessagesEvent(int32_t event, int32_t listed);
// Shows listed message `row` again (pointer y `overY` within the list button).
void RecallMessage(int32_t overY, int32_t listed);
