// Placeholders for the interpreter: sound effects (silent) and sound objects.
#include "platform/pending_scripts.h"

#include "platform/sound.h"
#include "world/objects.h"
#include "world/scripts.h"

void PlaySfx(int32_t, int32_t) {}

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
