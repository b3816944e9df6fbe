// The session: what the game set-up chose for the game being played and the mission's progress.
// Every layer of the simulation reads it, so it lives below them all; the set-up, the level
// loader and the mission steps write it.
#pragma once

#include <atomic>
#include <cstdint>

struct AIProfile;

// The level number and the difficulty (0 easiest) of the game being set up or played.
extern int32_t LevelNo;
extern int32_t Difficulty;
// 1 for the self-running demonstration game.
extern int32_t DemoGame;
// This machine's node, the server's node, and the number of nodes (1: the game runs on one
// machine; more: a network game).
extern std::atomic<int32_t> LocalNode;
extern std::atomic<int32_t> ServerNode;
extern std::atomic<int32_t> NumNodes;
inline bool NetworkGame() { return NumNodes.load() > 1; }
inline bool ServesGame() { return LocalNode.load() == ServerNode.load(); }
// The computer opponents' row of the difficulty table, set with the level's tables; null before.
extern const AIProfile* CurrAIProfile;

// GameTime of the last mission success.
extern int32_t TimeOfCompletion;
// The side missions' counters; cleared when a mission starts.
constexpr int32_t kMissCounters = 4;
extern int32_t MissCount[kMissCounters];
// Per sub-goal of the current level: 1 when it holds, as the last goal check found. The mission
// texts mark a sub-goal done by it.
constexpr int32_t kSubGoals = 16;
extern int32_t SubGoals[kSubGoals];

// A mission starts: no success yet and the side missions' counters cleared.
void ClearMissionCounters();
// The level's and the mission's words as a new game in a fresh program has them (the nodes are
// the network's and stay).
void ResetSessionWords();
