/*
 * Turns the current selection into one Move command and sends it. The words must keep the order
 * that CmdMove reads: five fixed words, then (id, index) pairs closed by an id of 0.
 */
#include "game/people_orders.h"

#include "behaviour/house_places.h"
#include "game/command_streams.h"
#include "game/command_table.h"
#include "platform/game_globals.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/oppn.h"

namespace {

constexpr uint32_t OF_TAKESORDERS = 0x80;

// Keeps the low 16 bits, so -1 goes out as 0xFFFF.
void PutWord(int32_t word) { PutCommandWord(static_cast<uint16_t>(word)); }

}  // namespace

void SendMoveSelected(const HOUSE* house, int32_t goInside) {
  if (!house) return;
  int32_t x, y;
  if (goInside) {
    GetDoorPointRandom(house, 1, &x, &y);
  } else {
    // Aims at the middle of the 16-unit tile: door tile 3 gives 3 * 16 + 8 = 56.
    x = house->doorX * 16 + 8;
    y = house->doorY * 16 + 8;
  }
  HouseRef ref;
  ref.set(house);
  PutCommandWord(Cmd::Move);
  PutWord(static_cast<int32_t>(ref.slot()));
  PutWord(house->id);
  PutWord(x);
  PutWord(y);
  PutWord(goInside);
  uint32_t guard = 0;
  for (OPPN* p = OppnList->nextchar.get(); p && p->nextchar && guard < kOppnSlots;
       p = p->nextchar.get(), ++guard)
    if (p->sqf_selected && p->htk != 0 && p->teamno == MyTeam && (p->flags & OF_TAKESORDERS)) {
      PutWord(p->id);
      PutWord(static_cast<int32_t>(OppnSlot(p)));
    }
  // Written even when nobody qualified, since the reader stops only at this 0.
  PutWord(0);
  SendCommands();
}
