// The command executor on a damaged merged stream: the input's words, as whole commands, run on a
// fresh one-machine game until none waits. A few characters of two teams stand in it, two of
// them a group, so that the orders to people find someone to act on.
#include "app/headless_runner.h"
#include "game/command_streams.h"
#include "game/executor.h"
#include "game/step_clock.h"
#include "platform/balance.h"
#include "tests/fuzz/fuzz_target.h"
#include "world/objects.h"

namespace {

void AddPeople() {
  const int32_t types[] = {kCharWorker, kCharFixer, kCharGangster, kCharHooker, kCharPolice,
                           kCharGhost};
  OPPN* people[6];
  for (int32_t i = 0; i < 6; ++i) {
    OPPN* p = people[i] = AllocOppn();
    AddOppn(&ProtoOppn, p, 16 * i + 8, 24);
    p->oppntype = types[i];
    p->teamno = 1 + i % 2;
    p->flags = static_cast<uint32_t>(CHARACTERS[types[i]].flags);
    p->htk = 10;
    p->actioncode = kActGhost4Invis;
    LinkAtListHead(p, &OPPN::nextchar, &OPPN::prevchar);
  }
  people[0]->groups = people[1]->groups = 1;
  people[0]->leader.set(people[0]);
  people[1]->leader.set(people[0]);
  people[0]->worker.set(people[1]);
}

}  // namespace

KV_FUZZ_TARGET(commands) {
  SetUpHeadlessGame({});
  AddPeople();
  size_t words = size / 2;
  if (words > static_cast<size_t>(kRingWords) - 8) words = static_cast<size_t>(kRingWords) - 8;
  for (size_t i = 0; i < words; ++i)
    PutCommandWord(static_cast<uint16_t>(data[2 * i] | data[2 * i + 1] << 8));
  SendCommands();
  FlushOutbox();
  fuzz::Guarded([] {
    for (int run = 0; run < kRingWords && MergedCommandWaiting(); ++run) {
      SyncCount = AllowedSyncCount;
      DoCommands();
    }
  });
}
