// Starting streams: InitSeq, SetSeqOnly, SetMov, the action animations of SetAction, and the
// children of spawn records.
#include <cinttypes>
#include <cstdio>

#include "platform/balance.h"
#include "platform/errors.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/scripts.h"

// Points a record's animation or movement channel at a new stream and resets the counters that go
// with it. SetAction turns an action code and the character type, sometimes also the tool, into a
// stream and starts it through SetSeqOnly, while recoil takes a shorter path that leaves seq_start
// alone. Draws that choose a stream come from SyncRandom, those that choose a recoil sound from
// LocalRandom. SpawnFromRec starts both channels of a new child.
void (*LogOppnHouse)(int32_t, const OPPN*, const HOUSE*, const char*) = nullptr;

namespace {

// The recoil sounds: the dog's, the second set's and everybody else's.
constexpr int32_t kDogRecoilSample = 19;
constexpr int32_t kRecoilSamples2[] = {56, 57};
constexpr int32_t kRecoilSamples[] = {53, 54, 55, 51, 52};


// A stream reference that lies before the image is started all the same, with a note.
void NoteStreamBeforeImage(const OPPN* rec, SeqRef stream) {
  char text[80];
  std::snprintf(text, sizeof text,
                "InitSeq=0x%08" PRIX32 ": ActLst=0x%08" PRIX32 ": Offset=0x%08" PRIX32, stream.tag,
                rec->subactionList.tag, rec->subactionList.tag - CNV_ACT_START);
  if (LogOppnHouse) LogOppnHouse(rec->subaction, rec, nullptr, text);
}

// Clears the movement channel's counters but not mov_ptr, so a movement stream in progress keeps
// its position.
void StartStream(OPPN* rec, SeqRef stream) {
  if (stream.tag != 0 && stream.tag < CNV_SEQ_START) NoteStreamBeforeImage(rec, stream);
  rec->gfx = 0;
  rec->frameno = 0;
  rec->seq_reploop = 0;
  rec->mov_reploop = 0;
  rec->seq_repeats = 0;
  rec->mov_repeats = 0;
  rec->sqf_noint = 0;
  rec->sqf_gp0 = 0;
  rec->seq_ptr = stream;
  rec->seq_start = stream;
}

uint32_t Draw(uint32_t n) { return SyncRandom(n); }

// The entry of the type's row, none for a type outside the table.
SeqRef RowEntry(int32_t type, uint32_t action) {
  // Callers pass their Draw as an argument, so the generator advances even when the type has no
  // row.
  if (type < 0 || type >= kAnimTypes) return SeqRef{0};
  return ActionAnimTable[type][action];
}

bool HasToolRow(const OPPN* rec) { return rec->tool >= 0 && rec->tool < kAnimTools; }

void StartRecoil(OPPN* rec) {
  // Draw(4) gives 0 to 3, so codes 8 to 11. seq_start and action are left alone and still describe
  // what the recoil interrupted.
  rec->seq_ptr = RowEntry(rec->oppntype, actRecoil + Draw(4));
  rec->seq_repeats = 0;
  rec->sqf_recoil = 1;
  if (rec->pRegion != 0 && LocalRandom(2) != 0) {
    int32_t sample;
    if (rec->oppntype == kCharDog)
      sample = kDogRecoilSample;
    else if (rec->flags & OF_RECOILSOUNDS2)
      sample = kRecoilSamples2[LocalRandom(2)];
    else
      sample = kRecoilSamples[LocalRandom(5)];
    PlaySfx(sample, rec->scalevolume);
  }
}

}  // namespace

void InitSeq(OPPN* rec, SeqRef stream) {
  StartStream(rec, stream);
  rec->sqf_trigger = 0;
}

void SetSeqOnly(OPPN* rec, SeqRef stream) { StartStream(rec, stream); }

void SetMov(OPPN* rec, SeqRef stream) {
  rec->mov_ptr = stream;
  rec->mov_start = stream;
  rec->mov_reploop = 0;
  rec->mov_repeats = 0;
}

void SetAction(OPPN* rec, int32_t action) {
  if (action < 0 || action >= kActionCodes) FatalErrorWith(kIllegalSeqCommand, "");
  // In a house only the code is stored: no stream starts and no random number is drawn, even for
  // recoil.
  if (rec->sqf_inhouse) {
    rec->sqf_noflip = 0;
    rec->action = action;
    return;
  }
  const int32_t type = rec->oppntype;
  if (action == actRecoil) {
    StartRecoil(rec);
    rec->sqf_noflip = 0;
    return;
  }
  SeqRef stream;
  switch (action) {
    case actIdle:
      stream = RowEntry(type, actIdle + Draw(4));
      break;
    case actDie:
    case actKnockedOut:
      stream = RowEntry(type, static_cast<uint32_t>(action) + Draw(2));
      break;
    case actAttack:
      // Types 0 to 2 with a tool draw from columns 2 to 5 of its row; columns 0 and 1 are the
      // working streams.
      if (type >= 0 && type <= 2 && HasToolRow(rec))
        stream = ToolAnimTable[rec->tool][2 + Draw(4)];
      else
        stream = RowEntry(type, actAttack + Draw(2));
      break;
    case actWork:
      if (type >= 0 && type <= 1 && HasToolRow(rec))
        stream = ToolAnimTable[rec->tool][Draw(2)];
      else
        stream = RowEntry(type, actStand);
      break;
    default:
      stream = RowEntry(type, static_cast<uint32_t>(action));
      break;
  }
  // A null entry is started too: it stops the animation, yet the action is still recorded.
  SetSeqOnly(rec, stream);
  rec->sqf_noflip = 0;
  rec->action = action;
}

OPPN* SpawnFromRec(OPPN* parent, const SpawnRec* spawn) {
  OPPN* child = AllocOppn();
  AddOppn(parent, child, parent->xpos, parent->ypos);
  InitSeq(child, spawn->anim);
  SetMov(child, spawn->mov);
  child->main_prg = spawn->program;
  return child;
}
