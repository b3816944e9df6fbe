/*
 * Chooses and plays the voice samples of characters. A counter for each type and sound set steps
 * through the set's variants and is shared by persons of that type, so successive calls vary even
 * between different men. A missing person or a type out of range uses the kCharDummy row.
 */
#include "screens/char_sounds.h"

#include "platform/balance.h"
#include "platform/game_globals.h"
#include "platform/sound.h"
#include "screens/view_panel.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/selection.h"

namespace {

constexpr uint32_t kOppnSilentVoice = 0x400000;
constexpr int32_t kForeignVoice = 138;
constexpr int32_t kForeignSilentVoice = 140;

int32_t Variant[kCharTypeCount][4] = {};

int32_t TypeOf(const OPPN* person) {
  if (!person || person->oppntype < 0 || person->oppntype >= kCharTypeCount) return kCharDummy;
  return person->oppntype;
}

// Advances the set's variant; the sample to play, 0 none.
int32_t NextSample(const OPPN* person, int32_t set) {
  const int32_t type = TypeOf(person);
  const CharSound& sound = CHARACTERS[static_cast<size_t>(type)].sounds[set];
  int32_t& v = Variant[type][set];
  const int32_t variant = v;
  // With sample 200 and 3 variants the calls give 200, 201, 202 and then 200 again.
  v = sound.variants > 0 && v + 1 < sound.variants ? v + 1 : 0;
  return sound.sample ? sound.sample + variant : 0;
}

void PlaySet(OPPN* person, int32_t set) {
  const int32_t sample = NextSample(person, set);
  if (sample) PlaySfx(sample, 0);
}

}  // namespace

void PlayCharSound1(OPPN* person) {
  const int32_t type = TypeOf(person);
  // Read before NextSample moves it on: its lowest bit alternates another team's voice between 138
  // and 139.
  const int32_t variant = Variant[type][0];
  const int32_t sample = NextSample(person, 0);
  if (person && person->teamno != MyTeam)
    PlaySfx((person->flags & kOppnSilentVoice) ? kForeignSilentVoice : kForeignVoice + (variant & 1), 0);
  else if (sample)
    PlaySfx(sample, 0);
  if (NumSelected == 1 && CurrOppn) SetViewPanelMode('i', 0, CurrOppn, nullptr, nullptr);
}

void PlayCharSound2(OPPN* person) { PlaySet(person, 1); }
void PlayCharSound3(OPPN* person) { PlaySet(person, 2); }
void PlayCharSound4(OPPN* person) { PlaySet(person, 3); }
