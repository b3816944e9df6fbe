// Complaints, undesirables and team elimination: the housekeeping events.
#pragma once

#include <array>
#include <cstdint>

#include "platform/balance.h"

struct OPPN;
struct HOUSE;

// One kind of complaint, kinds 0 (none) to 12.
struct ComplaintRow {
  int32_t tenantType;       // TENANTS row it applies to, -1 any, kSkipComplaint skipped
  int32_t text;             // the complaint's text
  int32_t text2;            // its second text
  int32_t clip;             // its own clip for the house screens, 0: the tenant type's
  int32_t lowestDifficulty; // lowest Difficulty at which it arises
  int32_t days;             // days the owner has to put it right, 0 no limit
  int32_t forget;           // 0: kept in the house's two-entry history
  int32_t unused;
  int32_t effectFlags;      // house flags set each day it stands
};
static_assert(sizeof(ComplaintRow) == 36);
constexpr int32_t kComplaintKinds = 13;
constexpr int32_t kSkipComplaint = -999;
extern const std::array<ComplaintRow, kComplaintKinds> ComplaintTable;

// House `flags` the standing complaints set for the day.
constexpr int32_t kHouseNoRent = 0x100000;
constexpr int32_t kHouseNoChildren = 0x200000;

// The complaint kind tested today, and the rounds of all kinds completed.
extern int32_t CurrComplaint;
extern int32_t ComplaintCycle;
// Set by the IgnoreComplaints command: no complaint is tested.
extern int32_t fIgnoreComplaints;

void Chk_UndesAbodes();
void Chk_EndGame();
void Chk_Complaints();

// Open complaints of MyTeam's houses.
extern int32_t ComplaintCount;
// Per UNDESACTIONS row: its clip has been shown.
extern uint8_t UndesActionSeen[kUndesActionCount];

// The extra consequence of an unanswered complaint of the house's open kind.
void ComplaintOutcome(HOUSE* house);
// The Council's undesirable sent against the house on UNDESACTIONS row `action` (Hoods as a
// group); the undesirable or leader, none without a Council headquarters or a row.
OPPN* StartUndesAction(int32_t action, HOUSE* house);

// 1 when the elimination of the team ends the mission.
int32_t TeamEliminated(int32_t team);
// Sends the abode's undesirable out on the UNDESACTIONS row (Hoods as a group) with the action
// started; the undesirable, a group's leader, or none.
OPPN* SendOutUndesirables(HOUSE* abode, int32_t action);
// Tells the teams concerned about the undesirable's action, once per undesirable; the house it
// acts on or the person it aims at (either may be none).
void AnnounceUndesirable(OPPN* undesirable, HOUSE* house, OPPN* victim);
