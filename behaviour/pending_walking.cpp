// Placeholders for the walking, until they are built: each handler reports its
// call, then ends as the subaction table says or waits.
#include "behaviour/list_words.h"
#include "behaviour/observer.h"
#include "behaviour/subaction_handlers.h"
#include "behaviour/walking.h"

// The walking handlers neither choose a destination nor move anyone in their own bodies; each
// hands its person and call to PendingSubaction, and the call, being a reference, carries any
// change back to the caller. MoveTowardsDestn and the two post-step functions stand outside that
// scheme: they get only a person, and their single effect is a NotePending report. No state is
// shared between any of these functions, so this file sets no order for calling them.
void SatStartMove(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatMoveRoad(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatMoveSite(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatContMove(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatStop(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatIntoHouse(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatVisitHouse(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatGoHome(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatGoHomeMaybe(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatNewDestn(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatFollowLeader(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatFindLHS(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatFindRHS(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
// No position is computed here and no random number is drawn in this body; the same holds for
// SatChooseRandomPosn, despite its name.
void SatChoosePosnOnSite(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatFindTargetDoor(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatFindTargetGate(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatFindTargetSide(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatFindTargetDoorOff(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatChooseBlkDest(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatChooseRandomPosn(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatAvoid(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatFindKennel(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatFrontGarden(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatThisGarden(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatFindNearby(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatNextBusiness(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatGotoGate(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatGotoTargetOppn(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatGotoEstate(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatSetupDestn(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }

// Returns 0 on every call and leaves the person's position alone, so a loop that waited here for
// another result would not end.
int32_t MoveTowardsDestn(OPPN* p) {
  NotePending("MoveTowardsDestn", p);
  return 0;
}
// Has no result to give back, so the report is its only trace; without an observer the call does
// nothing.
void WalkPostStep(OPPN* p) { NotePending("WalkPostStep", p); }
// Reports under its own name, which lets an observer tell it from WalkPostStep for the same
// person.
void StopPostStep(OPPN* p) { NotePending("StopPostStep", p); }
