// Pop-up messages: the lock-step code queues them on every machine alike, and only those for this
// machine's team (or for everybody) are kept.
#pragma once

#include <cstdint>

struct MessageRecord {
  int32_t kind;         // low byte the pop-up style; 0x200 a help message
  int32_t subjectTeam;  // team whose colour frames the box, 0 none
  int32_t team;         // addressee: this machine's team or 0 for everybody
  int32_t value1;
  int32_t value2;
  int32_t textId;
  int32_t picture;
  int32_t sound;
  int32_t placeholderValue;  // filled by the caller into the returned record
  int32_t time;              // LoopCounter when filled
  int32_t words[2];
  int32_t buttonList;
};
static_assert(sizeof(MessageRecord) == 52);

constexpr int kMessageRingSize = 64;
// 65 records: the ring and the spare record 64.
extern MessageRecord* MessageRing;
// The next ring record to fill.
extern int32_t MessageWrite;
// ModeChangeRequest kept aside while a pop-up runs.
extern int32_t SavedModeChangeRequest;

MessageRecord* QueueMessage(int32_t kind, int32_t subjectTeam, int32_t team, int32_t value1,
                            int32_t value2, int32_t textId, int32_t sound, int32_t picture,
                            int32_t delay);
