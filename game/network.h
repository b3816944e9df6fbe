// The network layer. No network is available: start-up records that, the exit handler has
// nothing to release, and no session can be opened, so every game has one node and the transport
// calls of the network tick do nothing.
#pragma once

#include <cstdint>

// 1 when the start-up connection succeeded; always 0.
extern int32_t NetAvailable;
// The player id of each node 0..3; kNoPlayer none.
constexpr int32_t kNoPlayer = 0x7FFFFFFF;
extern int32_t NodePlayerId[4];
extern int32_t OwnPlayerId;
extern int32_t PlayerCount;

// Start-up: clears fNetworkBusy, sets NetAvailable from NetInit and registers the clean-up.
void NetStartup();
// 1 when a connection is ready; never.
int32_t NetInit();
// Game set-up: closes any session.
void NetCloseSession();
// End of a game: nothing to do with one node.
void NetShutdown();
// The network tick's transport: received messages (only with more than one node) and the
// broadcast of the merged stream to the other nodes (none).
void NetReceiveMessages();
void NetBroadcastStream();

struct OPPN;
struct HOUSE;

// A diagnostic note to the network log for the script interpreter (installed as LogOppnHouse); a
// placeholder until the network log lands (game/pending_scripts.cpp): the log is never open.
void NetLogOppnHouse(int32_t code, const OPPN* rec, const HOUSE* house, const char* text);
