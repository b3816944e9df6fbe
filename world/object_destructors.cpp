// The destructors of objects that are not persons.
#include "world/oppn.h"
#include "world/programs.h"
#include "world/team_data.h"

void DESTR_Kill_Zeppelin(OPPN* rec, int32_t) {
  const OppnRef self{OppnNum + OppnSlot(rec)};
  for (int32_t t = 0; TeamData && t < kTeamRecords; ++t) {
    if (TeamData[t].helicopter1 == self) TeamData[t].helicopter1 = OppnRef{0};
    if (TeamData[t].helicopter2 == self) TeamData[t].helicopter2 = OppnRef{0};
  }
}
