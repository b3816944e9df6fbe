/*
 * Plays a sound stream through a short-lived local object that removes itself when the stream
 * ends.
 */
#include "world/sound_objects.h"

#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/scripts.h"

void SpawnSoundObject(SeqRef stream, int32_t scale) {
  if (!stream) return;
  OPPN* rec = AllocLocalOppn();
  if (!rec) return;
  AddOppn(&ProtoOppn, rec, 0, 0);
  InitSeq(rec, stream);
  rec->main_prg.set(PRG_SoundSeq_prg);
  rec->oppntype = kDummyType;
  rec->scalevolume = scale;
  rec->flags |= OF_LOCAL;
}

int32_t SoundSeq_prg(OPPN* rec) {
  RunSeq(rec);
  // A null seq_ptr after the pass means the stream is over.
  if (!rec->seq_ptr) KillOppn(rec);
  return 0;
}
