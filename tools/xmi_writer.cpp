/*
 * Collects timed music events and writes them as an XMI file. Program, Controller and Note store
 * ready-coded event bytes with their absolute tick, in whatever order they are called; File sorts
 * a copy, turns the ticks into delays and wraps the result in nested chunks, so it can be called
 * again after more events are added.
 */
#include "tools/xmi_writer.h"

#include <algorithm>
#include <string_view>

namespace tools {
namespace {

void PutBig32(Bytes& b, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) Put8(b, v >> shift);
}

// Seven bits go in each byte, highest group first, with the top bit set on all but the last: 300
// becomes 0x82, 0x2C. Zero still takes one byte, and 32 bits need at most five.
void PutVlq(Bytes& b, uint32_t v) {
  uint8_t parts[5];
  int n = 0;
  do {
    parts[n++] = v & 0x7F;
    v >>= 7;
  } while (v);
  while (n-- > 0) Put8(b, parts[n] | (n ? 0x80 : 0));
}

Bytes Chunk(std::string_view id, const Bytes& data) {
  Bytes b;
  PutText(b, id);
  PutBig32(b, static_cast<uint32_t>(data.size()));
  PutBytes(b, data);
  // Chunks are padded to an even length, but the size written above does not count the pad byte.
  if (data.size() & 1) Put8(b, 0);
  return b;
}

Bytes Group(std::string_view id, std::string_view kind, const Bytes& inside) {
  Bytes data;
  PutText(data, kind);
  PutBytes(data, inside);
  return Chunk(id, data);
}

// A delay is a sum of bytes below 0x80, unlike the note durations: 300 becomes 127, 127, 46, and 0
// writes nothing.
void PutDelay(Bytes& b, uint32_t ticks) {
  for (; ticks > 0x7F; ticks -= 0x7F) Put8(b, 0x7F);
  if (ticks) Put8(b, ticks);
}

}  // namespace

void XmiWriter::Program(uint32_t tick, int channel, int program) {
  events_.push_back({tick, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(program)}});
}

void XmiWriter::Controller(uint32_t tick, int channel, int controller, int value) {
  events_.push_back({tick,
                     {static_cast<uint8_t>(0xB0 | channel), static_cast<uint8_t>(controller),
                      static_cast<uint8_t>(value)}});
}

void XmiWriter::Note(uint32_t tick, int channel, int note, int velocity, uint32_t duration) {
  Event e{tick,
          {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(note),
           static_cast<uint8_t>(velocity)}};
  // The duration travels with the note, so no separate note-off event is stored.
  PutVlq(e.bytes, duration);
  events_.push_back(std::move(e));
  if (velocity > 0) ++notes_;
}

Bytes XmiWriter::File() const {
  std::vector<Event> sorted = events_;
  // The sort must be stable: events on the same tick keep the order of their calls, so a program
  // set before a note still precedes it.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Event& a, const Event& b) { return a.tick < b.tick; });
  Bytes events;
  uint32_t now = 0;
  for (const Event& e : sorted) {
    PutDelay(events, e.tick - now);
    now = e.tick;
    PutBytes(events, e.bytes);
  }
  // An end tick before the last event counts as that event's tick, which keeps the unsigned
  // difference from wrapping.
  PutDelay(events, std::max(end_, now) - now);
  PutBytes(events, {0xFF, 0x2F, 0x00});
  Bytes info;
  Put16(info, 1);
  Bytes file = Group("FORM", "XDIR", Chunk("INFO", info));
  PutBytes(file, Group("CAT ", "XMID", Group("FORM", "XMID", Chunk("EVNT", events))));
  return file;
}

}  // namespace tools
