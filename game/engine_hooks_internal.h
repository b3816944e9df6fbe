// Observers of the game step for the headless runner and the tests; all empty in the game.
#pragma once

#include <cstdint>
#include <functional>

struct EngineObservers {
  std::function<void(uint16_t code)> command;        // before a command's handler runs
  std::function<void(int32_t event)> housekeeping;   // before housekeeping event `event` runs
  std::function<void()> subStepEnd;                  // after each sub-step
};

extern EngineObservers StepObservers;
