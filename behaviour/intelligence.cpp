// The person program: one call per sub-step for every person. The task layer, the aggressor
// response, the subaction loop over the action list, then the tail that every person runs
// (site tracking, the animation channel, drawing inside houses and invisibility).
#include "behaviour/action_lists.h"
#include "behaviour/callbacks.h"
#include "behaviour/fighting.h"
#include "behaviour/house_places.h"
#include "behaviour/list_words.h"
#include "behaviour/observer.h"
#include "behaviour/person_internal.h"
#include "behaviour/person_program.h"
#include "world/script_callbacks.h"
#include "behaviour/tables/subaction_table.h"
#include "behaviour/walking.h"
#include "world/houses.h"
#include "platform/game_globals.h"
#include "world/step_counters.h"
#include "platform/balance_file.h"
#include "platform/frame_map.h"
#include "platform/random.h"
#include "world/characters.h"
#include "world/objects.h"
#include "world/programs.h"
#include "world/scripts.h"
#include "world/tasks.h"

// Advances one person by one sub-step, with the stages passing their results through the person's
// record. The task layer and the answer to a blow change the list, target or destination; the
// subaction loop then fetches from that list and runs handlers from SubactionTable. A handler that
// asks for it gets another round at once, otherwise the person waits for the next sub-step. The
// tail works on the position these stages leave behind, so it must stay after them.
BehaviourObserver* BehaviourWatch = nullptr;

// Peeks at the word the next fetch will take without consuming it; 0 when there is no list.
uint32_t NextListWord(const OPPN* p) {
  return p->subactionList ? SofAct[ListIndex(p->subactionList)] : 0;
}

namespace {

constexpr uint8_t kWalkable = kMapOpen | kMapBorder | kMapFree;
constexpr uint32_t kCheatSeeOwnTeam = 0x80000;
constexpr int32_t kTeamMemberTypes = 6;
constexpr uint32_t kGuardSlots = kOppnSlots;  // a bound on every walk of a link chain

// Step 1: once per game-time unit, recovery in the own team's houses and loss in others'.
void HouseEnergy(OPPN* p) {
  if (p->lasttime == GameTime) return;
  // Stored before the other tests, so a time unit is used up even when the person is outdoors or
  // dead.
  p->lasttime = GameTime;
  HOUSE* house = p->currSite.get();
  const CharType* type = CharTypeOf(p);
  if (p->htk <= 0 || !p->sqf_inhouse || !house || !type) return;
  if (house->owner == p->teamno) {
    if (house->type == kHouseHospital) p->htk += HospitalRecoveryRate;
    if (house->type >= kHouseHomebase1 && house->type <= kHouseHomebase3) p->htk += ManRecoveryRate;
  } else if (p->oppntype < kTeamMemberTypes) {
    p->htk -= NMEBuildingEnergyLoss;
    // The loss alone cannot kill: 3 points less a loss of 5 would be -2 and become 1.
    if (p->htk < 1) p->htk = 1;
    // ValidTeam must come before the index into TeamData. The retreat is tested after the floor,
    // so a person held at 1 can still flee.
    if (p->htk <= type->retreatThreshold && (p->flags & OF_HELPS) && ValidTeam(p->teamno)) {
      HOUSE* hq = TeamData[p->teamno].hq.get();
      StartTask(p, 0, ListGoIn);
      GetDoorPointRandom(hq, 0, &p->DestnX, &p->DestnY);
      p->destSite.set(hq);
    }
  }
  if (p->htk > type->maxHtk) p->htk = type->maxHtk;
}

// Puts the person back when the step took it onto a block that is neither road nor free.
void UndoOffGround(OPPN* p, int32_t x, int32_t y) {
  if (!(BlockFlags(p->xpos >> 4, p->ypos >> 4) & kWalkable)) {
    p->xpos = x;
    p->ypos = y;
  }
}

// Step 2: knock-back, and the walking step a recoiling walker still takes.
void KnockBack(OPPN* p) {
  if (!p->mov_ptr) return;
  int32_t x = p->xpos;
  int32_t y = p->ypos;
  int32_t direction = p->direction;
  // RunMov moves along direction, so the recoil direction is lent to it for one call and the
  // person's facing is put back afterwards.
  p->direction = p->recoildirn;
  RunMov(p);
  UndoOffGround(p, x, y);
  p->direction = direction;
  if ((p->subaction == satMoveRoad || p->subaction == satMoveSite) && p->sqf_recoil &&
      direction >= 0 && direction <= 3) {
    // The position is taken again after the knock-back, so a bad walking step is undone without
    // losing the recoil movement.
    x = p->xpos;
    y = p->ypos;
    MoveTowardsDestn(p);
    UndoOffGround(p, x, y);
  }
}

void IdleOrResume(OPPN* p) {
  if (!ContinueTask(p)) StartTask(p, 0, ListIdle);
}

// destSite is copied along with the point because Chase compares it with the target's currSite to
// notice a change of grounds.
void TakeTargetAsDestination(OPPN* p, const OPPN* c) {
  p->DestnX = c->xpos;
  p->DestnY = c->ypos;
  p->destSite = c->currSite;
}

// The chase of the target c by tasks 2, 3, 4, 5, 8, 9, 10 and 11.
void Chase(OPPN* p, OPPN* c) {
  // With the target gone, police on task 8 return to patrol, computer teams go home, and others
  // resume an earlier task or idle.
  if (!c) {
    if (p->task == 8) {
      SetNormalSpeed(p);
      StartTask(p, 7, ListPatrol);
    } else if (IsComputerTeam(p->teamno)) {
      StartTask(p, 0, ListReturnHome);
    } else {
      IdleOrResume(p);
    }
    return;
  }
  if (c->sqf_inhouse) {
    switch (p->task) {
      case 2:
      case 3:
        // sqf_waiting makes the stop happen once. When the target comes out, the test further down
        // clears it and restarts the walk.
        if (!p->sqf_waiting) {
          SetAction(p, actStand);
          p->sqf_waiting = 1;
          p->subaction = satNone;
        }
        break;
      case 5:
      case 9: {
        HOUSE* house = c->currSite.get();
        if (!house) break;
        // In a rival's house an earlier task is resumed if there is one; otherwise, and in the own
        // team's house, the person heads for the door.
        if (house->owner != p->teamno && ContinueTask(p)) break;
        // Compared in tiles, so a random point is drawn once and not on every sub-step. A doorX of
        // 10 gives 160 to 175, and each of these shifts back to 10.
        if ((p->DestnX >> 4) != house->doorX || (p->DestnY >> 4) != house->doorY) {
          p->DestnX = house->doorX * 16 + static_cast<int32_t>(SyncRandom(16));
          p->DestnY = house->doorY * 16 + static_cast<int32_t>(SyncRandom(16));
          p->destSite.set(house);
        }
        break;
      }
      case 8:
        TakeTargetAsDestination(p, c);
        break;
      case 10:
        p->fetchNext = 1;
        break;
      case 11:
        StartTask(p, 0, ListDogGuard);
        break;
      default:
        break;
    }
    return;
  }
  if (p->sqf_waiting) {
    p->sqf_waiting = 0;
    RestartWalk(p);
  }
  if (!c->currSite) {
    if (p->task == 5 || p->task == 9) StartTask(p, 0, ListIdle);
    if (p->task == 11) StartTask(p, 0, ListDogGuard);
  }
  if (p->fetchNext) return;
  // A walk that is about to start and a subaction numbered above satContMove, the attack apart,
  // are left to run without a new destination.
  if (NextListWord(p) == satStartMove && p->subaction != satNone) return;
  if (p->subaction > satContMove && p->subaction != satAttackPerson) return;
  // A change of grounds restarts the current subaction with the new destination. On the same site
  // the point follows the target only while DestnX/DestnY equal saDestX/saDestY; both pairs are
  // written, so they match again next time.
  if (c->currSite != p->destSite) {
    p->newSubaction = 1;
    TakeTargetAsDestination(p, c);
  } else if (p->DestnX == p->saDestX && p->DestnY == p->saDestY) {
    p->saDestX = c->xpos;
    p->saDestY = c->ypos;
    TakeTargetAsDestination(p, c);
  }
}

// Task 10: a gangster out of its territory gives up after a while.
void TerritoryAttackCount(OPPN* p) {
  if (!p->subactionList) {
    p->task = 0;
    return;
  }
  if (TerritoryTeamAt(p->xpos >> 4, p->ypos >> 4) == p->teamno) {
    p->taskcount = 0;
    return;
  }
  ++p->taskcount;
  // Counted since the person was last inside its territory: the attack ends on the 21st sub-step
  // outside, or on the 51st with OF2_ATTACKHOUSE.
  if (!((p->taskcount > 20 && !(p->flags2 & OF2_ATTACKHOUSE)) || p->taskcount > 50)) return;
  ClearDestOppn(p);
  // Steps over the walk and the attack still to come. With satStartMove at word n and
  // satAttackPerson at n + 1, the next fetch reads n + 2.
  if (NextListWord(p) == satStartMove) p->subactionList = ListAt(ListIndex(p->subactionList) + 1);
  if (NextListWord(p) == satAttackPerson)
    p->subactionList = ListAt(ListIndex(p->subactionList) + 1);
  p->fetchNext = 1;
  p->task = 0;
}

bool Visible(const OPPN* rec) { return rec->invisibility == 0; }

// Whether the police person p may arrest u; `undesirable` adds the abode and group tests.
bool Arrestable(const OPPN* p, const OPPN* u, bool undesirable) {
  if (undesirable && (u->actioncode & 0x600)) return false;
  if (u->htk <= 0) return false;
  if (u->teamno == p->teamno && !(CheatFlags & kCheatSeeOwnTeam)) return false;
  if (undesirable) {
    // Members who follow another leader are passed over, and so is anyone on the grounds of their
    // own home.
    const OPPN* leader = u->leader.get();
    if (leader && leader != u) return false;
    if (u->currSite && u->currSite == u->owner) return false;
  }
  if (u->flags2 & 0x40001) return false;
  if (!Visible(u)) return false;
  const HOUSE* site = u->currSite.get();
  if (site && site->type == kHouseCemetery) return false;
  return std::abs(u->xpos - p->xpos) < 120 && std::abs(u->ypos - p->ypos) < 120;
}

// Task 7: the police look-out, on one sub-step in eight.
void PoliceLookOut(OPPN* p) {
  // Spreads the searches over eight sub-steps by slot: slot 13 looks when the low three bits of
  // LoopCounter are 5.
  if ((OppnSlot(p) & 7) != static_cast<uint32_t>(LoopCounter & 7)) return;
  OPPN* found = FirstOnList(&OPPN::nextundes, [&](OPPN* u) { return Arrestable(p, u, true); });
  // Gangsters on tasks 2, 10 and 12 are considered only when the first list yields nobody, and one
  // who is after this very person is left out.
  if (!found)
    found = FirstOnList(&OPPN::nextgangster, [&](OPPN* g) {
      return (g->task == 2 || g->task == 10 || g->task == 12) && g->destOppn.get() != p && Arrestable(p, g, false);
    });
  if (!found) return;
  // The pursuer must be faster than its quarry: against a speed of 4 it gets 5, while one already
  // at 5 or more keeps its own speed.
  if (found->movespeed + 1 > p->movespeed)
    SetMoveSpeed(p, found->movespeed + 1, found->movespeed + 1);
  StartTask(p, 8, ListArrest);
  TakeTargetAsDestination(p, found);
  SetDestOppn(p, found);
  p->stopRange = 40;
}

// Step 4.
void TaskChecks(OPPN* p) {
  OPPN* c = p->destOppn.get();
  // An answer to a blow lasts only while the opponent still has this person as its target.
  if (p->task == 3 && c && c->destOppn.get() != p) IdleOrResume(p);
  if (p->task == 4 && c && (!p->targetOppn || c->destOppn != p->targetOppn)) IdleOrResume(p);
  // Runs before the switch, which reads task anew, so an attack given up here is not chased in the
  // same sub-step.
  if (p->task == 10) TerritoryAttackCount(p);
  switch (p->task) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 9:
    case 10:
    case 11:
      Chase(p, p->destOppn.get());
      break;
    case 6:
      // A taskcount of 3 lasts three sub-steps; the fourth restores normal speed and clears the
      // flag.
      if (p->taskcount > 0) {
        --p->taskcount;
      } else {
        SetNormalSpeed(p);
        p->task = 0;
        p->flags &= ~OF_FASTSPEED;
      }
      break;
    case 7:
      PoliceLookOut(p);
      break;
    case 8: {
      const HOUSE* in = c && c->sqf_inhouse ? c->currSite.get() : nullptr;
      if (!c || (c->flags & OF_UNTRACKED) || (in && (in->flags & kHouseHeadquarters))) {
        SetNormalSpeed(p);
        StartTask(p, 7, ListPatrol);
      } else {
        Chase(p, c);
      }
      break;
    }
    default:
      break;
  }
}

bool CanHelp(const OPPN* m, const OPPN* p) {
  return m != p && !m->sqf_interrupted && !m->sqf_noresponse && m->htk > 0 && (m->flags & OF_HELPS);
}

// Task 4 with targetOppn lets TaskChecks end the help once the aggressor turns away from p.
void Help(OPPN* m, OPPN* p, OPPN* aggressor) {
  SendToAttack(m, aggressor, 1);
  m->task = 4;
  m->targetOppn.set(p);
}

// Step 5: the person, one group member, or one site mate of a computer team answer a blow.
void AnswerAggressor(OPPN* p) {
  OPPN* a = p->aggressor.get();
  if (!a || !(p->flags & OF_ANSWERS) || (p->flags & OF_FASTSPEED)) return;
  // A person on task 3 or 10 is not sent again, but a helper is still looked for below. At most
  // one helper is sent per call.
  if (p->task != 3 && p->task != 10 && !p->sqf_noresponse && p->htk > 0) {
    SendToAttack(p, a, 1);
    p->task = 3;
  }
  // Starts at the leader and follows the worker links; a person without a leader starts at its own
  // first worker.
  OPPN* m = p->leader ? p->leader.get() : p->worker.get();
  for (uint32_t guard = 0; m && guard < kGuardSlots; m = m->worker.get(), ++guard)
    if (CanHelp(m, p)) {
      Help(m, p, a);
      return;
    }
  if (!p->currSite || !IsComputerTeam(p->teamno)) return;
  m = TeamData[p->teamno].members.get();
  for (uint32_t guard = 0; m && guard < kGuardSlots; m = m->nextteam.get(), ++guard)
    if (m->currSite == p->currSite && CanHelp(m, p) && !(m->flags2 & OF2_MISSION)) {
      Help(m, p, a);
      return;
    }
}

// Step 6: runs subactions until one waits; false when the program must return at once.
bool SubactionLoop(OPPN* p) {
  for (;;) {
    SubactionCall call;
    if (p->fetchNext) {
      p->fetchNext = 0;
      if (p->subactionList) {
        uint32_t at = ListIndex(p->subactionList);
        p->subaction = static_cast<int32_t>(SofAct[at]);
        // Fetching the end word also clears the list, so no later fetch can read past it.
        p->subactionList = p->subaction == satNone ? ActRef{0} : ListAt(at + 1);
        p->subcount = 0;
      }
      p->newSubaction = 1;
    }
    const SubactionRow* row = p->subaction >= 0 && p->subaction < kSubactionCount
                                  ? &SubactionTable[static_cast<size_t>(p->subaction)]
                                  : nullptr;
    if (row) row->handler(p, call);
    p->newSubaction = 0;
    // SatVanish sets leave after KillOppn, so neither the post-step nor the tail may run for that
    // person.
    if (call.leave) return false;
    // Cleared only after the handler, which can still read it; AnswerAggressor then sees just the
    // blows that land after this point.
    p->aggressor = OppnRef{0};
    // A handler may have turned into another subaction (a walk's start into its leg).
    const SubactionRow* now = p->subaction >= 0 && p->subaction < kSubactionCount
                                  ? &SubactionTable[static_cast<size_t>(p->subaction)]
                                  : nullptr;
    // No post-step when the next list word is already due, since the subaction it belongs to is
    // over.
    if (!p->fetchNext && now && now->postStep) now->postStep(p);
    if (!call.again || p->sqf_recoil) return true;
  }
}

// Step 7.2: the grounds the person stands on, and the counts of its house.
void TrackSite(OPPN* p) {
  if (p->htk <= 0 || (p->flags & OF_UNTRACKED)) return;
  bool onRoad = BlockFlags(p->blkxpos, p->blkypos) & (kMapOpen | kMapBorder);
  bool team = ValidTeam(p->teamno);
  bool intruder = !(p->flags & OF_NOINTRUDER);
  if (onRoad) {
    HOUSE* site = p->currSite.get();
    if (!site) return;
    // Leaving must use the same owner, flag and team tests as entering, or the counts drift. They
    // are held at zero from below.
    if (site->owner != p->teamno && intruder && site->intruders > 0) --site->intruders;
    if (team && site->nearby[p->teamno] > 0) --site->nearby[p->teamno];
    p->currSite.set(nullptr);
    return;
  }
  // A person already on a site was counted on entry and must not be counted again.
  if (p->currSite) return;
  HOUSE* site = p->destSite.get();
  // The destination's plot is tried first; FindSiteAt is asked only when that house is missing,
  // dying or does not hold the block.
  if (!site || site->state >= kHouseDying || !PlotHolds(site, p->blkxpos, p->blkypos))
    site = FindSiteAt(p->xpos, p->ypos);
  if (!site) return;
  p->currSite.set(site);
  if (site->owner != p->teamno && intruder) {
    ++site->intruders;
    if (site->products[kProductDogKennel] > 15 && (p->flags & OF_CANBEHIT) && Visible(p))
      SendDogOut(site, p, nullptr);
  }
  if (team) ++site->nearby[p->teamno];
}

// Step 7.4: inside a house only the first living person of each type 0..3 is drawn, as the
// house's occupant marker.
void DrawInside(OPPN* p) {
  if (!p->sqf_inhouse) return;
  HOUSE* house = p->currSite.get();
  if (p->oppntype >= 4 || p->oppntype < 0 || !house) {
    p->gfx = 0;
    return;
  }
  int32_t& shown = house->lastShown[p->oppntype];
  // The first living person of a type to store LoopCounter here takes the marker; later ones find
  // it equal and are hidden.
  if (p->htk > 0 && shown != LoopCounter) {
    shown = LoopCounter;
    p->specialaction = 1;
  } else {
    p->gfx = 0;
  }
}

// Step 7.5; false when the person is not drawn on this machine.
bool Invisibility(OPPN* p) {
  if (!p->invisibility) return true;
  // The field holds the time invisibility began, with 0 meaning visible. The 64-bit subtraction
  // cannot overflow, and the effect ends once more than 300 units have passed.
  if (int64_t{GameTime} - p->invisibility > 300 || p->sqf_recoil || (p->flags & OF_FASTSPEED)) {
    p->invisibility = 0;
    p->teamremap = p->teamno;
    return true;
  }
  if (p->teamno == MyTeam) {
    // The team's own player sees the person blink: counts 0 to 3 show the team colour, 4 to 7
    // remap 5.
    p->teamremap = (SyncCount.load() & 4) ? 5 : p->teamno;
    return true;
  }
  p->gfx = 0;
  return false;
}

}  // namespace

int32_t Intelligence_prg(OPPN* p) {
  HouseEnergy(p);
  KnockBack(p);
  if (!p->sqf_recoil) {
    TaskChecks(p);
    AnswerAggressor(p);
    if (!SubactionLoop(p)) return 0;
  } else if (p->subaction == satAttackPerson) {
    // An attack interrupted by recoil starts its count again.
    p->subcount = 0;
  }
  // Block positions are refreshed after all movement because TrackSite reads them; DrawInside in
  // turn needs the currSite that TrackSite leaves.
  p->blkxpos = p->xpos >> 4;
  p->blkypos = p->ypos >> 4;
  TrackSite(p);
  RunSeq(p);
  DrawInside(p);
  // A gfx of 0 means not drawn, so the flag must not be added to it.
  if (Invisibility(p) && p->gfx) p->gfx |= kPrintNoDarken;
  return 0;
}
