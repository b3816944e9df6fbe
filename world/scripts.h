// The script interpreter: every record's animation channel (the frame to draw, timed commands)
// and movement channel (one small step per pass), both reading streams of the built-in script
// image. Object programs call RunMov, then RunSeq, once per pass.
#pragma once

#include <cstdint>

#include "platform/timer.h"  // SeqStep
#include "world/refs.h"

struct OPPN;
struct HOUSE;

// A diagnostic note about an object and a house for the network log (game/): a hook that app/
// installs; none writes nothing.
extern void (*LogOppnHouse)(int32_t code, const OPPN* rec, const HOUSE* house, const char* text);

// The script image, SofSeq up to (not including) EofSeq: little-endian 16-bit words, the first
// two END. A stream position is a byte offset from SofSeq.
extern const uint16_t* SofSeq;
extern const uint16_t* EofSeq;


// Shapes of the animation tables.
constexpr int kAnimTypes = 28;    // oppntype 0..27
// The action codes: the columns of ActionAnimTable. Where a code starts a choice of streams,
// SetAction draws among it and the codes that follow it (noted).
enum ActionCode : int32_t {
  actWalk,
  actRun,
  actStand,        // standing, then an idle variant
  actIdle,         // one of actIdle .. actIdle4
  actIdle2,
  actIdle3,
  actIdle4,
  actAcknowledge,  // a selected person answering
  actRecoil,       // one of actRecoil .. actRecoil4; keeps `action`
  actRecoil2,
  actRecoil3,
  actRecoil4,
  actDie,          // actDie or actDie2
  actDie2,
  actKnockedOut,   // actKnockedOut or actKnockedOut2
  actKnockedOut2,
  actAttack,       // actAttack or actAttack2, or a tool's attack stream
  actAttack2,
  actDance,
  actWork,         // a tool's working stream, else standing
  actBeatOnDoor,
  actPause,        // looking about
  actHeldUp,       // a stroke at a fence panel, or hands up while held up
  actHeavyStroke,  // the heavier stroke at a computer team's fence
  kActionCodeCount,
};
constexpr int kActionCodes = kActionCodeCount;
static_assert(kActionCodes == 24);
constexpr int kAnimTools = 12;    // tools with working and attack streams
constexpr int kToolStreams = 6;
constexpr int kSpawnRecs = 13;

// A spawn record: the child's animation stream, its movement stream or none, its program.
struct SpawnRec {
  SeqRef anim;
  SeqRef mov;
  ProgramRef program;
};
static_assert(sizeof(SpawnRec) == 12);

// The stream of each character type and action code (none where the type has no animation), the
// working and attack streams of each tool, and the spawn records. They point at the built-in
// image's tables; tests point them at tables of their own.
extern const SeqRef (*ActionAnimTable)[kActionCodes];
extern const SeqRef (*ToolAnimTable)[kToolStreams];
extern const SpawnRec* SpawnRecTable;

// One pass of the animation channel: reads until the frame timer covers the pass, then sets gfx
// (turned by direction: mirrored, and the back view in the next frame unless the frame has
// kPrintNoBackView) and the screen position.
void RunSeq(OPPN* rec);
// One pass of the movement channel: at most one step.
void RunMov(OPPN* rec);

// Starts an animation stream from scratch; a null stream stops the channel and blanks the record.
// Also clears the movement channel's loop and repeat counters.
void InitSeq(OPPN* rec, SeqRef stream);
// As InitSeq, but leaves sqf_trigger as it is.
void SetSeqOnly(OPPN* rec, SeqRef stream);
// Starts a movement stream; null stops the movement channel.
void SetMov(OPPN* rec, SeqRef stream);
// Starts the animation of an action code 0..23 (8 is the recoil, which keeps `action`).
void SetAction(OPPN* rec, int32_t action);
// A child object right behind `parent` running the spawn record; a full shared pool is fatal.
OPPN* SpawnFromRec(OPPN* parent, const SpawnRec* spawn);

// The text of every fatal script error.
inline constexpr const char kIllegalSeqCommand[] = "Attempt to execute illegal SEQ command.";
