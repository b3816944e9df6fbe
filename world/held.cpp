// Held characters and graphic centres.
#include "world/held.h"

#include "platform/balance.h"
#include "platform/frame_map.h"
#include "platform/game_globals.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "world/characters.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/on_screen.h"
#include "world/programs.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/selection.h"
#include "world/tasks.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kSoundPickUp = 61, kSoundPutDown = 22, kSoundBeaconDown = 59;
constexpr int32_t kCarryRaise = 4;
// A beacon's police record: handed in, indoors or off the estates, posted on an estate.
constexpr int32_t kBeaconHandedIn = 0, kBeaconIndoors = 1, kBeaconOnEstate = 2;
constexpr int32_t kRestartOfficer = -999;

bool TeamIndex(int32_t team) { return team >= 0 && team < kTeamCount; }

// Moves a beacon from one team's count to another's.
void MoveBeaconCount(int32_t from, int32_t to) {
  // Without team records nothing is counted. A team number out of range skips its own side, and a
  // count already at 0 is not lowered, though the receiving team still gains one.
  if (!TeamData) return;
  const int32_t counted = CountedType(kCharBeacon);
  if (TeamIndex(from) && TeamData[from].charCount[counted] > 0) --TeamData[from].charCount[counted];
  if (TeamIndex(to)) ++TeamData[to].charCount[counted];
}

// The last record of a class list: the one before its tail sentinel.
void LinkAtListTail(OPPN* rec, OppnRef OPPN::*next, OppnRef OPPN::*prev) {
  OPPN* last = OppnList;
  // The head record serves each class list, and the member pointers choose which one is walked.
  // The walk stops at the record whose successor has no next; in an empty list that is the head
  // itself. The record must be unlinked beforehand, since its old neighbours are not touched here.
  for (uint32_t guard = 0; last && guard < kOppnSlots; ++guard) {
    OPPN* following = (last->*next).get();
    if (!following || !(following->*next)) break;
    last = following;
  }
  if (!last) return;
  OPPN* tail = (last->*next).get();
  (rec->*prev).set(last);
  (rec->*next).set(tail);
  if (tail) (tail->*prev).set(rec);
  (last->*next).set(rec);
}

bool IsCouncilLawHouse(const HOUSE* h) {
  return h && h->owner == kTeamCouncil && (h->type == kHouseTownHall || h->type == kHousePolice);
}

// A beacon put down: its police record follows where it now stands.
void PutDownBeacon(OPPN* beacon, HOUSE* site, bool indoors) {
  const int32_t index = beacon->policeindex;
  if (!PoliceList || index < 0 || index >= kPoliceRecords) return;
  PoliceRecord& rec = PoliceList[index];
  // The old estate's counts are lowered before hblk and team change, because those two fields tell
  // which counts the beacon was added to.
  if (HBlkList && rec.hblk >= 0 && rec.hblk < NumHBlks) {
    HBlk& block = HBlkList[rec.hblk];
    if (block.policeCount > 0) --block.policeCount;
    if (rec.team >= 0 && rec.team < 5 && block.policePerTeam[rec.team] > 0) --block.policePerTeam[rec.team];
  }
  rec.hblk = -1;
  rec.orphaned = 1;
  if (indoors && IsCouncilLawHouse(site)) {
    rec.routeKind = kBeaconHandedIn;
    rec.team = -1;
    beacon->taskcount = 0;
    // The count moves before teamno is overwritten, as it needs the team that is giving the beacon
    // up.
    MoveBeaconCount(beacon->teamno, kTeamCouncil);
    beacon->teamno = kTeamCouncil;
    beacon->teamremap = 0;
    return;
  }
  rec.team = beacon->teamno;
  // Map positions are 16 to a tile, so x 40 is tile 2. Indoors no estate is looked up, and the -1
  // leaves the state at kBeaconIndoors, as it does for a spot off the estates.
  const int32_t block = indoors ? -1 : FindHBlk(beacon->xpos / 16, beacon->ypos / 16);
  int32_t state = kBeaconIndoors;
  if (block >= 0 && HBlkList) {
    state = kBeaconOnEstate;
    HBlk& b = HBlkList[block];
    ++b.policeCount;
    if (beacon->teamno >= 0 && beacon->teamno < 5) ++b.policePerTeam[beacon->teamno];
    rec.hblk = block;
  }
  rec.routeKind = state;
  beacon->taskcount = state;
  UpdatePoliceRecord(index);
  OPPN* officer = rec.officer.get();
  // An officer who already has a target is left to it; an idle one starts the task again with the
  // marker in taskcount.
  if (officer && officer->id != 0 && !officer->destOppn) {
    officer->taskcount = kRestartOfficer;
    RestartTask(officer);
  }
  PlaySfx(kSoundBeaconDown, 0);
}

}  // namespace

void Deselect(OPPN* p) {
  // The early return keeps NumSelected in step when a person who is not selected is passed.
  if (!p->sqf_selected) return;
  p->sqf_selected = 0;
  if (NumSelected > 0) --NumSelected;
}

// Gives the offset that brings the picture's centre onto its drawing point. A box with x -10 and
// width 30 has its centre at 5, so x becomes -5, or 5 when mirrored. An id without a picture gives
// 0, and either output may be null.
void GraphicCentre(int32_t id, int32_t* x, int32_t* y) {
  int32_t cx = 0, cy = 0;
  const uint32_t number = static_cast<uint32_t>(id) & kSpriteNumberMask;
  if (number >= static_cast<uint32_t>(kCompositeBase)) {
    const int32_t n = static_cast<int32_t>(number) - kCompositeBase;
    if (n >= 0 && n < CompositeCount && CompositeSprites[n].box) {
      const CompositeBox& box = *CompositeSprites[n].box;
      cx = box.x + box.w / 2;
      cy = box.y + box.h / 2;
    }
  } else if (number != 0) {
    if (const uint8_t* frame = GetSpriteFrame(static_cast<int32_t>(number))) {
      const FrameHeader h = ReadFrameHeader(frame);
      cx = h.dx + h.w / 2;
      cy = h.dy + h.h / 2;
    }
  }
  if (static_cast<uint32_t>(id) & kPrintMirror) cx = -cx;
  if (x) *x = -cx;
  if (y) *y = -cy;
}

void CreateObjectOppn(OPPN* carrier, int32_t kind, int32_t count) {
  if (!carrier) return;
  // Set before the picture is made, because Object_prg ends its record when the carrier's
  // numcarried is 0. If no record is spare, the carrier still keeps the goods, just without a
  // picture.
  carrier->objcarried = kind;
  carrier->numcarried = count;
  // A kind off the table has no picture; the count alone is kept.
  if (kind < 0 || kind >= kProductTypeCount) return;
  OPPN* rec = AllocOppnIfSpare();
  if (!rec) return;
  AddOppn(&ProtoOppn, rec, carrier->xpos, carrier->ypos);
  rec->main_prg.set(PRG_Object_prg);
  InitSeq(rec, SeqEntryRef(SE_seqCarriedObject));
  rec->gfx = static_cast<uint32_t>(PRODUCTS[static_cast<size_t>(kind)].picture);
  rec->destOppn.set(carrier);
  const int32_t type = carrier->oppntype;
  const int32_t height = type >= 0 && type < kCharTypeCount ? CHARACTERS[static_cast<size_t>(type)].carryHeight : 0;
  // zadjust is added to the screen y, so subtracting the height lifts the picture.
  rec->zadjust = carrier->zadjust - height;
}

void PickUpCharacter(OPPN* holder, OPPN* held) {
  if (!holder || !held) return;
  const int32_t type = holder->oppntype;
  const int32_t height = type >= 0 && type < kCharTypeCount ? CHARACTERS[static_cast<size_t>(type)].carryHeight : 0;
  // A carryHeight of 20 gives -24, which puts the held record above the holder.
  held->zadjust = -height - kCarryRaise;
  GraphicCentre(static_cast<int32_t>(held->gfx), &held->xadjust, nullptr);
  held->flags2 = (held->flags2 | kHeldFlags2) & ~kPutDownFlag2;
  // This link is how the holder is found again on release; the holder itself carries just a flag.
  held->targetOppn.set(holder);
  SetMov(held, SeqEntryRef(SE_movCarried));
  Deselect(held);
  holder->flags2 |= kHoldsFlag2;
  if (held->oppntype == kCharBomb) InitSeq(held, SeqEntryRef(SE_seqCarriedBomb));
  if (held->oppntype == kCharBeacon && held->teamno != holder->teamno) {
    // The count has to move while held still names its former team.
    MoveBeaconCount(held->teamno, holder->teamno);
    held->teamno = holder->teamno;
    held->teamremap = holder->teamno;
  }
  if (holder->teamno == MyTeam || IsNearView(held->xpos, held->ypos)) PlaySfx(kSoundPickUp, 0);
}

void FreeHeldCharacter(OPPN* held, HOUSE* into) {
  if (!held) return;
  // Fetched before the link is emptied below, since the holder's flag and the choice of sound
  // depend on it.
  OPPN* holder = held->targetOppn.get();
  SetMov(held, SeqRef{});
  held->flags2 = (held->flags2 | kPutDownFlag2) & ~kHeldFlags2;
  if (holder) holder->flags2 &= ~kHoldsFlag2;
  held->targetOppn = OppnRef{0};
  // A brazier that is in its list moves to the end of it when put down; one that is not linked
  // stays out.
  if (held->oppntype == kCharBrazier && held->nextbrazier) {
    UnlinkFromList(held, &OPPN::nextbrazier, &OPPN::prevbrazier);
    LinkAtListTail(held, &OPPN::nextbrazier, &OPPN::prevbrazier);
  }
  if (held->oppntype == kCharBeacon) {
    // A house passed in takes precedence over the record's own site and counts as indoors by
    // itself.
    HOUSE* site = into ? into : held->currSite.get();
    PutDownBeacon(held, site, into != nullptr || held->sqf_inhouse != 0);
  }
  if ((holder && holder->teamno == MyTeam) || IsNearView(held->xpos, held->ypos)) PlaySfx(kSoundPutDown, 0);
}

void ReleaseHeld(OPPN* holder) {
  if (!holder || !OppnArea) return;
  // Every held record names its holder; at most one pass over the area.
  for (uint32_t slot = 0; slot < kSharedSlots; ++slot) {
    OPPN* p = &OppnArea->slots[slot];
    // Free slots and records not held are skipped. The scan goes on after a match, so several
    // records held by one holder are released, and a second call finds none of them.
    if (p == holder || p->id == 0 || !(p->flags2 & kHeldFlags2)) continue;
    if (p->targetOppn.get() == holder) FreeHeldCharacter(p);
  }
}
