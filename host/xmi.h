// The music files: XMI as the game reads it and the builder writes it. A file is
// FORM XDIR (INFO: the sequence count, 16-bit little-endian), then CAT XMID holding FORM XMID
// with an EVNT chunk (chunk lengths big-endian). In EVNT a delay is a run of bytes below 0x80,
// summed; a note-on carries a variable-length duration and has no note-off. 120 ticks a second.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

inline constexpr int kXmiTicksPerSecond = 120;
// No note may end, and no tune may last, past this tick (half an hour).
inline constexpr uint32_t kXmiMaxTicks = kXmiTicksPerSecond * 60 * 30;

// One MIDI channel message at its tick; note-offs are made from the note-ons' durations.
struct MidiEvent {
  uint32_t tick;
  uint8_t status;  // 0x80 to 0xEF
  uint8_t data1;
  uint8_t data2;
};

struct XmiSequence {
  std::vector<MidiEvent> events;  // in time order, a note's off before another's on at one tick
  uint32_t lengthTicks = 0;       // the end of the track: where the tune loops
  int32_t noteCount = 0;          // note-ons with a velocity
};

// Reads the first sequence of an XMI file; false when it does not decode (every length, count
// and duration is checked against what is there).
bool ReadXmi(const uint8_t* data, size_t size, XmiSequence& out);

}  // namespace host
