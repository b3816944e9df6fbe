// Placeholders for tasks: the number formatter of language 0, and the team and character names
// of the balance tables; and for the interpreter, sound effects (silent) and sound objects.
#include "platform/pending_scripts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/sound.h"
#include "world/objects.h"
#include "world/scripts.h"

const char* FormatNumber(int32_t n) {
  static char text[16];
  char digits[12];
  std::snprintf(digits, sizeof digits, "%lld", std::llabs(static_cast<long long>(n)));
  size_t len = std::strlen(digits);
  size_t at = 0;
  if (n < 0) text[at++] = '-';
  for (size_t i = 0; i < len; ++i) {
    if (i > 0 && (len - i) % 3 == 0) text[at++] = ',';
    text[at++] = digits[i];
  }
  text[at] = '\0';
  return text;
}

namespace {
const char* const kTeamNames[] = {"Council", "Green", "Red", "Blue", "Yellow"};
const char* const kTypeNames[] = {
    "Worker",  "Fixer",   "Gangster", "Cousin",    "TenantM", "TenantF",  "Child1",
    "Child2",  "Child3",  "Bruto",    "Priest",    "Sabot",   "Ghost",    "Hoods",
    "Hooker",  "Zombie",  "Police",   "Cockroach", "Dog",     "Delivery", "TenantM",
    "TenantF", "Brazier", "Bomb",     "Waster",    "Beacon",  "Bribe",    "Dummy",
};
}  // namespace

const char* TeamNameOf(int32_t team) {
  return team >= 0 && team < static_cast<int32_t>(std::size(kTeamNames)) ? kTeamNames[team]
                                                                         : nullptr;
}

const char* CharTypeNameOf(int32_t type) {
  return type >= 0 && type < static_cast<int32_t>(std::size(kTypeNames)) ? kTypeNames[type]
                                                                         : nullptr;
}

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
