// Placeholders for the undesirables' subactions and the abandoning of an action, until they are
// built: each reports its call; a subaction then ends as the subaction table says or waits.
#include "behaviour/list_words.h"
#include "behaviour/observer.h"
#include "behaviour/subaction_handlers.h"
#include "behaviour/undesirables.h"

// The handlers for undesirables all take one route, through PendingSubaction with the same person
// and call, so a handler and its Un counterpart differ in name only. Nothing is marked on a house,
// block or person in this file, and so nothing is undone here either. AbortUndesAction and
// WhirlStep are plain calls without a SubactionCall; they go to NotePending, which reaches an
// observer only while BehaviourWatch is set.
void SatPicket(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatUnPicket(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatStealWeapon(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatMaraud(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatUnMaraud(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatArson(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatUnArson(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatSignalUndesAct(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatBodgePlumbing(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatIgniteHouse(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatInfestBlock(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatUnInfestBlock(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatPossessPerson(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
// Takes the same path as SatPossessPerson, and no link between two people is looked up or cleared
// in this body, so it doesn't depend on a possession having come first.
void SatUnPossessOther(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatFindDancer(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatNextTraverse(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatAnnoyBlock(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatUnAnnoyBlock(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatUnParty(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatUnHaunt(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatPickLock(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatFreePrisoners(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatKidnap(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatUnKidnap(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatFollowCaptor(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatFlyUp(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatCountdown(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }

// Only reports: p is handed on as a const pointer, and no field of it is reset here.
void AbortUndesAction(OPPN* p) { NotePending("AbortUndesAction", p); }

// The result is 0 on every call, with or without an observer, so repeated steps never give a
// different answer.
int32_t WhirlStep(OPPN* p) {
  NotePending("WhirlStep", p);
  return 0;
}
