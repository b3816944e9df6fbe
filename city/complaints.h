// Complaints, undesirables and team elimination: the housekeeping events.
#pragma once

#include <cstdint>

// The complaint kind tested today, and the rounds of all kinds completed.
extern int32_t CurrComplaint;
extern int32_t ComplaintCycle;

void Chk_UndesAbodes();
void Chk_EndGame();
void Chk_Complaints();

// Open complaints of MyTeam's houses.
extern int32_t ComplaintCount;

// 1 when the elimination of the team ends the mission.
int32_t TeamEliminated(int32_t team);
