/*
 * Gives the world's counters and pause switches their start values: GameSpeed starts at 1, the
 * others at 0.
 */
#include "world/step_counters.h"

std::atomic<int32_t> SyncCount{0};
int32_t LoopCounter = 0;
int32_t GameTime = 0;
int32_t GameSpeed = 1;
int32_t LastSubStep = 0;
int32_t RedrawPanelFigures = 0;
std::atomic<int32_t> GamePaused{0};
std::atomic<int32_t> MenuPause{0};

void ResetGameSpeed() {
  GameSpeed = 1;
  RedrawPanelFigures = 1;
}
