/*
 * Decodes the first sequence of an XMI file into a time-ordered list of MIDI messages. ReadXmi
 * walks the nested chunks with NextChunk and Group, each inner walk bounded by the chunk around
 * it, and hands the first EVNT chunk to ReadEvents. The readers share one habit: they take the
 * read pointer by reference, check it against the end before reading, and return false on bad
 * input, which ends the whole read.
 */
#include "host/xmi.h"

#include <algorithm>
#include <cstring>

namespace host {
namespace {

// Each byte is widened to unsigned before its shift, as a top byte of 0x80 or more would not fit a
// signed int. Bytes 00 00 01 02 give 258.
uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// A chunk: its id, its data and the bytes after it (chunks are padded to an even length).
struct Chunk {
  // Points into the caller's file bytes, which must outlive the chunk.
  const uint8_t* data = nullptr;
  size_t size = 0;
  char id[4] = {};
};

bool NextChunk(const uint8_t*& p, const uint8_t* end, Chunk& chunk) {
  if (end - p < 8) return false;
  std::memcpy(chunk.id, p, 4);
  uint32_t size = BigEndian32(p + 4);
  // The check above leaves at least 8 bytes, so the subtraction cannot wrap.
  if (size > static_cast<size_t>(end - p) - 8) return false;
  chunk.data = p + 8;
  chunk.size = size;
  p += 8 + size;
  // A chunk of 5 bytes moves p by 14, not 13; a missing pad byte at the very end is accepted.
  if ((size & 1) && p < end) ++p;
  return true;
}

// Ids have no closing zero, so exactly four characters count, the blank in "CAT " among them.
bool Is(const char* id, const char* want) { return std::memcmp(id, want, 4) == 0; }

// The data of a FORM or CAT chunk of the given kind, after its kind word.
bool Group(const Chunk& chunk, const char* id, const char* kind, const uint8_t*& p,
           const uint8_t*& end) {
  if (!Is(chunk.id, id) || chunk.size < 4 || std::memcmp(chunk.data, kind, 4) != 0) return false;
  p = chunk.data + 4;
  end = chunk.data + chunk.size;
  return true;
}

// A MIDI variable-length number of at most four bytes.
bool ReadVlq(const uint8_t*& p, const uint8_t* end, uint32_t& value) {
  value = 0;
  for (int i = 0; i < 4; ++i) {
    if (p >= end) return false;
    uint8_t b = *p++;
    // Seven bits a byte, highest first: 0x81 0x48 gives 1 * 128 + 72 = 200.
    value = (value << 7) | (b & 0x7F);
    if (!(b & 0x80)) return true;
  }
  return false;
}

bool DataBytes(const uint8_t*& p, const uint8_t* end, int count, uint8_t* out) {
  if (end - p < count) return false;
  for (int i = 0; i < count; ++i) {
    // A set top bit marks a status byte, so the message is cut short; p has not moved yet.
    if (p[i] & 0x80) return false;
    out[i] = p[i];
  }
  p += count;
  return true;
}

bool ReadEvents(const uint8_t* p, const uint8_t* end, XmiSequence& out) {
  uint32_t tick = 0;
  bool ended = false;
  uint32_t last = 0;
  while (p < end && !ended) {
    uint8_t status = *p;
    if (status < 0x80) {
      tick += status;
      ++p;
      // Checked after every delay byte, which adds at most 127, so the sum can neither wrap nor
      // make the subtraction for a note's duration negative.
      if (tick > kXmiMaxTicks) return false;
      continue;
    }
    ++p;
    uint8_t d[2] = {0, 0};
    switch (status & 0xF0) {
      case 0x90: {
        uint32_t duration = 0;
        if (!DataBytes(p, end, 2, d) || !ReadVlq(p, end, duration)) return false;
        if (duration > kXmiMaxTicks - tick) return false;
        // A note without velocity is dropped along with its note-off, but only after its bytes are
        // consumed, so that the next event is read from the right place.
        if (d[1] == 0) break;
        out.events.push_back({tick, status, d[0], d[1]});
        // The note-off keeps the channel in the low four bits: 0x93 at tick 100 with duration 50
        // gives 0x83 at tick 150.
        out.events.push_back(
            {tick + duration, static_cast<uint8_t>(0x80 | (status & 0x0F)), d[0], 0});
        last = std::max(last, tick + duration);
        ++out.noteCount;
        break;
      }
      case 0x80:
      case 0xA0:
      case 0xB0:
      case 0xE0:
        if (!DataBytes(p, end, 2, d)) return false;
        out.events.push_back({tick, status, d[0], d[1]});
        break;
      case 0xC0:
      case 0xD0:
        if (!DataBytes(p, end, 1, d)) return false;
        out.events.push_back({tick, status, d[0], 0});
        break;
      default: {
        uint8_t type = 0;
        if (status == 0xFF) {
          if (p >= end) return false;
          type = *p++;
        } else if (status != 0xF0 && status != 0xF7) {
          return false;
        }
        uint32_t length = 0;
        // Meta and system-exclusive data is skipped by its length, which must fit in what remains.
        if (!ReadVlq(p, end, length) || length > static_cast<size_t>(end - p)) return false;
        p += length;
        if (status == 0xFF && type == 0x2F) ended = true;
        break;
      }
    }
    last = std::max(last, tick);
  }
  // Without an end marker the tune ends at its last event or note-off, and trailing delays do not
  // count. With one, later note-offs are pulled back to it: an off at 150 moves to 120 when the
  // marker is at 120.
  out.lengthTicks = ended ? tick : last;
  for (MidiEvent& e : out.events) e.tick = std::min(e.tick, out.lengthTicks);
  // Note-offs were added right after their note-ons, ahead of earlier events. At one tick they go
  // first, so a repeated note is not silenced by the off of the one before; other ties keep file
  // order.
  std::stable_sort(out.events.begin(), out.events.end(),
                   [](const MidiEvent& a, const MidiEvent& b) {
                     if (a.tick != b.tick) return a.tick < b.tick;
                     return (a.status & 0xF0) == 0x80 && (b.status & 0xF0) != 0x80;
                   });
  return true;
}

}  // namespace

bool ReadXmi(const uint8_t* data, size_t size, XmiSequence& out) {
  out = XmiSequence{};
  if (!data) return false;
  const uint8_t* p = data;
  const uint8_t* end = data + size;
  Chunk chunk;
  const uint8_t *q, *qend;
  // FORM XDIR with its INFO count, then CAT XMID.
  if (!NextChunk(p, end, chunk) || !Group(chunk, "FORM", "XDIR", q, qend)) return false;
  Chunk info;
  if (!NextChunk(q, qend, info) || !Is(info.id, "INFO") || info.size < 2) return false;
  if ((info.data[0] | (info.data[1] << 8)) < 1) return false;
  if (!NextChunk(p, end, chunk) || !Group(chunk, "CAT ", "XMID", q, qend)) return false;
  Chunk form;
  const uint8_t *r, *rend;
  if (!NextChunk(q, qend, form) || !Group(form, "FORM", "XMID", r, rend)) return false;
  while (r < rend) {
    if (!NextChunk(r, rend, chunk)) return false;
    if (Is(chunk.id, "EVNT")) {
      if (ReadEvents(chunk.data, chunk.data + chunk.size, out)) return true;
      // Events read before the fault are discarded, so a false result leaves out empty.
      out = XmiSequence{};
      return false;
    }
  }
  return false;
}

}  // namespace host
