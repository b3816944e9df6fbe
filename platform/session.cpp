/*
 * Defines the session's globals and two resets, of which the full one also runs the mission one.
 */
#include "platform/session.h"

int32_t LevelNo = 0;
int32_t Difficulty = 0;
int32_t DemoGame = 0;
// Both node numbers start equal, so ServesGame() is true until one changes.
std::atomic<int32_t> LocalNode{0};
std::atomic<int32_t> ServerNode{0};
std::atomic<int32_t> NumNodes{1};
const AIProfile* CurrAIProfile = nullptr;
int32_t TimeOfCompletion = 0;
int32_t MissCount[kMissCounters] = {};
int32_t SubGoals[kSubGoals] = {};

void ClearMissionCounters() {
  TimeOfCompletion = 0;
  for (int32_t& c : MissCount) c = 0;
}

void ResetSessionWords() {
  LevelNo = 0;
  Difficulty = 0;
  DemoGame = 0;
  CurrAIProfile = nullptr;
  ClearMissionCounters();
  for (int32_t& g : SubGoals) g = 0;
}
