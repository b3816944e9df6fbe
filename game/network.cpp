#include "game/network.h"

#include "game/command_streams.h"
#include "host/exit.h"

int32_t NetAvailable = 0;
int32_t NodePlayerId[4] = {kNoPlayer, kNoPlayer, kNoPlayer, kNoPlayer};
int32_t OwnPlayerId = 0;
int32_t PlayerCount = 0;

namespace {
// Runs among the exit handlers, after a fatal error too.
void NetCleanup() {
  if (!NetAvailable) return;
  NetAvailable = 0;
}
}  // namespace

void NetStartup() {
  fNetworkBusy.store(0);
  NetAvailable = 0;
  NetAvailable = NetInit();
  host::AddExitHandler(NetCleanup);
}

int32_t NetInit() { return 0; }

void NetCloseSession() {
  OwnPlayerId = 0;
  PlayerCount = 0;
}

// Every game has one node, which leaves nothing to shut down.
void NetShutdown() {}

void NetReceiveMessages() {}
void NetBroadcastStream() {}
