// The all-men screen: the list of this team's men and the steps of its handler.
#pragma once

#include <cstdint>
#include <vector>

struct OPPN;

// MyTeam's gangsters, then fixers, then workers (the types whose row has the listed flag), each
// type in the character list's order.
std::vector<OPPN*> AllMenList();
// The count the list scrolls by: the objects of MyTeam whose flags have the listed bit; it may
// pass the men listed, leaving blank rows.
int32_t AllMenCount();
// Toggles every shown row (from `first`) that the screen rectangle meets: a selected man is
// deselected, another selected while fewer than 40 are; the current person follows. True when a
// row was toggled.
bool AllMenToggle(const std::vector<OPPN*>& men, int32_t first, int32_t x, int32_t y, int32_t w, int32_t h);
// One event of the screen with its first row shown and the count; true when the pass ends.
bool AllMenEvent(int32_t event, int32_t* first, int32_t count);
// The health bar's length of 32 pixels (0 for a type with no hits), and the experience bar's
// above the type's base (full for a base of 100).
int32_t AllMenBar(int32_t htk, int32_t maxHtk);
int32_t AllMenExperienceBar(int32_t experience, int32_t base);
// One row of the list at (x, y): portrait, health, tool, state and experience.
void DrawAllMenRow(const OPPN* person, int32_t x, int32_t y, int32_t selected);
