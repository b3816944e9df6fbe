// Placeholders for the fighting, knock-out and kills, until they are built: each handler reports
// its call, then ends as the subaction table says or waits.
#include "behaviour/fighting.h"
#include "behaviour/list_words.h"
#include "behaviour/observer.h"
#include "behaviour/subaction_handlers.h"

// Every fighting handler here has the same one-step body: it passes its person and its
// SubactionCall on to PendingSubaction, so no blow, damage or choice of position is worked out in
// this file. SendToAttack and SendToAttackHouse have no SubactionCall to pass, so they go straight
// to NotePending, which does nothing while BehaviourWatch is null.
void SatAttackPerson(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatAttackHouse(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatKillCharacter(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatDie(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatUnconscious(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatAfterKnockout(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatChooseHseAttPosn(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatRepHouseDestroy(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatChooseFencePosn(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatAttackFence(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatFindUndesOnSite(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatWaylay(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatWhirl(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }

// The second person and the number are left unnamed because they are ignored: the result is 0
// whatever is asked.
int32_t SendToAttack(OPPN* p, OPPN*, int32_t) {
  NotePending("SendToAttack", p);
  return 0;
}

// Only p reaches the observer, so a report doesn't tell which house was meant.
void SendToAttackHouse(OPPN* p, HOUSE*) { NotePending("SendToAttackHouse", p); }
