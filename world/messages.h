// The pop-up messages' ring: the lock-step code queues them on every machine alike, and only those
// for this machine's team (or for everybody) are kept, in a ring that is also the message history.
// The screens show them (screens/popups.h). Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

struct MessageRecord {
  int32_t kind;         // low byte the pop-up style; 0x200 a help message
  int32_t subjectTeam;  // team whose colour frames the box, 0 none
  int32_t team;         // addressee: this machine's team or 0 for everybody
  int32_t value1;       // map x for the go-to button, which shows only when it is not 0
  int32_t value2;       // map y for the go-to button
  int32_t textId;       // negative: the text was composed in MessageBuffer
  int32_t picture;      // sprite id shown left of the text, or 0; style 3: a clip number
  int32_t sound;        // played when the pop-up opens, 0 or negative none; 0 once played
  int32_t placeholderValue;  // filled by the caller into the returned record
  int32_t time;              // LoopCounter when filled
  int32_t words[2];
  int32_t buttonList;  // kPopupList... of ShowPopupNow's list, 0 the style's own
};
static_assert(sizeof(MessageRecord) == 52);
static_assert(offsetof(MessageRecord, kind) == 0 && offsetof(MessageRecord, subjectTeam) == 4 &&
              offsetof(MessageRecord, team) == 8 && offsetof(MessageRecord, value1) == 12 &&
              offsetof(MessageRecord, value2) == 16 && offsetof(MessageRecord, textId) == 20 &&
              offsetof(MessageRecord, picture) == 24 && offsetof(MessageRecord, sound) == 28 &&
              offsetof(MessageRecord, placeholderValue) == 32 && offsetof(MessageRecord, time) == 36 &&
              offsetof(MessageRecord, words) == 40 && offsetof(MessageRecord, buttonList) == 48);

constexpr int32_t kMessageRingSize = 64;
constexpr int32_t kSpareMessage = kMessageRingSize;
constexpr int32_t kHelpMessageKind = 0x200;
constexpr int32_t kPopupStyleMask = 0xFF;

// 65 records: the ring and the spare record 64.
extern MessageRecord* MessageRing;
// The next record to fill, the oldest still kept, and the next to pop up.
extern int32_t MessageWrite;
extern int32_t MessageOldest;
extern int32_t MessageShow;
// Frames until the next queued pop-up; -1 when nothing is waiting.
extern int32_t PopupDelay;
// A record of these values, stamped with LoopCounter.
MessageRecord MakeMessage(int32_t kind, int32_t subjectTeam, int32_t team, int32_t value1,
                          int32_t value2, int32_t textId, int32_t sound, int32_t picture);
// Keeps the message when it is for MyTeam or for everybody and returns the record written;
// otherwise returns the spare record and keeps nothing. A shorter delay brings the next pop-up
// forward.
MessageRecord* QueueMessage(int32_t kind, int32_t subjectTeam, int32_t team, int32_t value1,
                            int32_t value2, int32_t textId, int32_t sound, int32_t picture,
                            int32_t delay);
