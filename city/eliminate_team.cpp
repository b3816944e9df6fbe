/*
 * Removes a team from the game and hands what it owned to the council. Its characters die first,
 * then its standing houses change owner and lose their tenants, and last its estates follow. A
 * computer team is also made inactive, after which the team lists are rebuilt.
 */
#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "city/estates.h"
#include "city/house_commands.h"
#include "city/house_ownership.h"
#include "city/teams.h"
#include "city/tenants.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/script_image.h"
#include "world/step_counters.h"
#include "world/team_data.h"

void EliminateTeam(int32_t team) {
  if (team < 0 || team >= kTeamCount) return;
  for (OPPN* o = OppnList->nextchar.get(); o && o->nextchar;) {
    OPPN* next = o->nextchar.get();
    // A record already ended keeps its place in the list until the next pass; it is left alone.
    if (o->id != 0 && o->teamno == team && !(o->flags2 & OF2_DESTRPART2)) {
      // Someone indoors is put at a door of the house before dying, so that the death happens
      // outside.
      if (o->sqf_inhouse) {
        GetDoorPointRandom(o->currSite.get(), 0, &o->xpos, &o->ypos);
        o->sqf_inhouse = 0;
      }
      StartDeath(o);
    }
    o = next;
  }
  for (HOUSE* h = pHouseList ? pHouseList->next.get() : nullptr; h && h->next; h = h->next.get()) {
    if (h->owner != team || h->state >= kHouseDying) continue;
    ChangeHouseOwner(h, kTeamCouncil);
    // The sale is backdated by the full removal time: on day 500 with SellTimeToRemove 30 it reads
    // 470.
    h->saleDay = GameTime - SellTimeToRemove;
    if (!(h->flags & kHouseAwaitingTenant)) RemoveTenant(h, SeqEntryRef(SE_seqTenantLeaves), 1);
  }
  TeamData[team].cadets[0] = 0;
  TeamData[team].flags |= kTeamFlagOutOfPlay;
  if (TEAMS[static_cast<size_t>(team)].Computer) {
    TEAMS[static_cast<size_t>(team)].Active = 0;
    BuildTeamLists();
  }
  for (int32_t block = 0; block < NumHBlks; ++block)
    if (HBlkList[block].owner == team) SetEstateOwner(block, kTeamCouncil);
}
