// The XMI writer of the tunes and the tests' fixtures, in the format host/xmi.h reads.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/bytes.h"

namespace tools {

class XmiWriter {
 public:
  void Program(uint32_t tick, int channel, int program);
  void Controller(uint32_t tick, int channel, int controller, int value);
  void Note(uint32_t tick, int channel, int note, int velocity, uint32_t duration);
  // The end of the track: where the tune loops.
  void End(uint32_t tick) { end_ = tick; }
  int32_t NoteCount() const { return notes_; }
  Bytes File() const;

 private:
  struct Event {
    uint32_t tick;
    Bytes bytes;
  };
  std::vector<Event> events_;
  uint32_t end_ = 0;
  int32_t notes_ = 0;
};

}  // namespace tools
