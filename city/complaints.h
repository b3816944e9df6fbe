// Complaints, undesirables and team elimination: the housekeeping events.
#pragma once

#include <cstdint>

struct OPPN;
struct HOUSE;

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
// Sends the abode's undesirable out on the UNDESACTIONS row (Hoods as a group) with the action
// started; the undesirable, a group's leader, or none.
OPPN* SendOutUndesirables(HOUSE* abode, int32_t action);
// The arrival of the undesirable at `house` (none: at a person) is told to the teams concerned.
void AnnounceUndesirable(OPPN* undesirable, HOUSE* house, OPPN* victim);
