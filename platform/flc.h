// The FLC player: pictures and animations held in memory (and the clip streamer's FLC clips),
// decoded into the work buffer through a palette lookup table. An animation keeps its playback
// state in header bytes of its loaded data that the format leaves to the player, so it has no
// state outside its data; the screens read some of those words by offset.
//
// The player handles the colour chunks 4 and 11 (both as 8-bit channels), the word-oriented delta
// 7, the byte run 15, the copy 16 and skips the postage stamp 18; 12 and 13 are refused. Behind the
// last frame lies the ring frame, which turns the last picture back into the first; after it the
// animation goes on with the file's second frame.
#pragma once

#include <cstdint>
#include <cstring>

constexpr int32_t kFlcHeaderSize = 128;
constexpr uint16_t kFlcMagic = 0xAF12;
constexpr uint16_t kFlcPrefixChunk = 0xF100;
constexpr uint16_t kFlcFrameChunk = 0xF1FA;

// Header bytes: the format's own, then the playback state.
constexpr int32_t kFlcMagicAt = 4;       // u16
constexpr int32_t kFlcFramesAt = 6;      // u16 frame count
constexpr int32_t kFlcWidthAt = 8;       // u16
constexpr int32_t kFlcHeightAt = 10;     // u16; may be cut by StartFlc
constexpr int32_t kFlcScaleAt = 42;      // 1, or 2 when doubled
constexpr int32_t kFlcTableAt = 46;      // the lookup table's number
constexpr int32_t kFlcSourceAt = 80;     // where the frames are: 0 this data, else a shared source
constexpr int32_t kFlcLoopAt = 84;       // offset of the frame after the ring frame
constexpr int32_t kFlcNextAt = 88;       // offset of the next frame to decode
constexpr int32_t kFlcCounterAt = 92;    // frames decoded since the start, 1 again after a loop
constexpr int32_t kFlcTimeAt = 96;       // InternalClock at the last decode
constexpr int32_t kFlcFlagsAt = 100;     // the clip flags
constexpr int32_t kFlcXAt = 104;
constexpr int32_t kFlcYAt = 108;
constexpr int32_t kFlcCapacityAt = 112;  // streamed clips: the window's capacity
constexpr int32_t kFlcValidAt = 116;     // streamed clips: bytes valid in the window
constexpr int32_t kFlcSpoolLoopedAt = 120;  // set at each loop, cleared by the clip streamer
constexpr int32_t kFlcLoopedAt = 124;    // set at each loop, cleared only by StartFlc

// Clip flags the player reads.
constexpr int32_t kFlcKeepPalette = 0x08;
constexpr int32_t kFlcDoubled = 0x20;
// The table of a negative table number.
constexpr int32_t kFlcDefaultTable = 51;
// An animation started here (the control panel's view window) shows at most 140 rows.
constexpr int32_t kFlcViewWindowX = 654, kFlcViewWindowY = 454, kFlcViewWindowRows = 140;

// The lookup table the decoders convert indexes through.
extern uint16_t* FlcPalette;

// Starts an animation at (x, y) (negative: centred on the screen) and draws its first frame.
// `table` < 0 selects table 51. With `sharedFrames` (a loaded FLC) the frames come from there and
// `data` may be a 128-byte copy of its header. Data that is not FLC is fatal: "Attempt to play
// non-FLC file"; damaged data and an animation that does not fit on the screen are fatal too.
void StartFlc(uint8_t* data, int32_t x, int32_t y, int32_t flags, int32_t table,
              uint8_t* sharedFrames);
// Remembers the file name of loaded FLC data (LoadFile does), so that "Damaged flic file" names
// the file; ForgetFlc drops it when the data is released.
void NameFlc(const uint8_t* data, const char* name);
void ForgetFlc(const uint8_t* data);
// Decodes the next `count` frames; nullptr does nothing.
void DecodeFlcFrames(uint8_t* data, int32_t count);

// A 32-bit word of an animation's header.
inline int32_t FlcWord(const uint8_t* data, int32_t at) {
  int32_t v;
  std::memcpy(&v, data + at, 4);
  return v;
}
inline uint16_t FlcHalf(const uint8_t* data, int32_t at) {
  uint16_t v;
  std::memcpy(&v, data + at, 2);
  return v;
}
