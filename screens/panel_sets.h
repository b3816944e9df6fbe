// The table of panel ids: for each, the list it installs and the adjustments made after.
#pragma once

#include <cstdint>

struct Button;

struct PanelSet {
  int32_t id;
  const char* name;
  Button* (*choose)(int32_t first, int32_t second);
  void (*adjust)(int32_t first, int32_t second);  // null: none
};

// The row of a panel id, or null for an id the table does not know.
const PanelSet* FindPanelSet(int32_t panelId);
