// Walking: the step along the way to the destination, the arrival test, and the status texts a
// walker shows in the person view's debug lines.
#pragma once

#include <array>
#include <cstdint>

struct OPPN;

// One step towards DestnX/DestnY: 1 when the walker is within one step of the destination (no
// step taken) or has just reached the block of its leg goal; 0 after an ordinary step.
int32_t MoveTowardsDestn(OPPN* p);
// 1 when the walk may end here; 0 when the arrival point is taken and the walker has been moved
// one block further.
int32_t AtDestination(OPPN* p);

// `infostr` values.
enum InfoText : int32_t {
  kInfoNone, kInfoSiteOut, kInfoOnSite, kInfoGoOntoSite, kInfoGotoGate, kInfoRoadPos, kInfoTube,
  kInfoAttacking, kInfoStopped, kInfoCount
};
inline constexpr std::array<const char*, kInfoCount> InfoTexts = {
    "", "Site->", "On site", "Go onto site", "Goto gate", "->Road pos", "->Tube", "Attacking",
    "Stopped"};
// The text of a person's infostr; "" for a value outside the table.
inline const char* InfoTextOf(int32_t info) {
  return info >= 0 && info < kInfoCount ? InfoTexts[static_cast<size_t>(info)] : "";
}
