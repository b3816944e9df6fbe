// References between saved records. A field that refers to another record, a script position, an
// action-list position or a program holds the saved tagged integer at all times, never a native
// pointer: 0 for none, otherwise a value in the range of its kind. Saving copies the records as
// they are and loading only checks every tag against its range (record_fields.h).
//
// Each kind has its own 4-byte field type, so a house cannot be stored where an object belongs.
#pragma once

#include <cstdint>

// Tag bases and the sizes of their ranges.
constexpr uint32_t OppnNum = 0x4000;          // + object slot
constexpr uint32_t HseNum = 0x6000;           // + house slot
constexpr uint32_t CNV_SEQ_START = 0x10000;   // + byte offset in the script image
constexpr uint32_t CNV_ACT_START = 0x30000;   // + byte offset in the action-list area
constexpr uint32_t CNV_PRG_START = 0x60000;   // + program-table row

constexpr uint32_t kOppnSlots = 544;
constexpr uint32_t kHouseSlots = 320;
constexpr uint32_t kSeqImageMaxBytes = 128 * 1024;
constexpr uint32_t kActAreaMaxBytes = 192 * 1024;
constexpr uint32_t kProgramRows = 35;

// The ranges never overlap, so a tag names its kind by its value alone.
static_assert(OppnNum + kOppnSlots <= HseNum);
static_assert(HseNum + kHouseSlots <= CNV_SEQ_START);
static_assert(CNV_SEQ_START + kSeqImageMaxBytes <= CNV_ACT_START);
static_assert(CNV_ACT_START + kActAreaMaxBytes <= CNV_PRG_START);

struct OPPN;
struct HOUSE;
enum ProgramRow : uint32_t;

enum class RefKind : uint8_t { None, Oppn, House, Seq, Act, Program, Destructor };

// End the game: a tag outside its range was about to be resolved, or an address outside every
// pool was about to be stored.
[[noreturn]] void BadReference(uint32_t tag);
[[noreturn]] void BadRecordAddress(const void* address);

// An object record: OppnNum + slot (0 to 543).
struct OppnRef {
  uint32_t tag;
  static constexpr RefKind kKind = RefKind::Oppn;

  OPPN* get() const;          // null for none (oppn.h)
  void set(const OPPN* rec);  // none for null (oppn.h)
  constexpr explicit operator bool() const { return tag != 0; }
  bool operator==(const OppnRef&) const = default;
};

// A house record: HseNum + slot (0 to 319).
struct HouseRef {
  uint32_t tag;
  static constexpr RefKind kKind = RefKind::House;

  HOUSE* get() const;
  void set(const HOUSE* house);
  uint32_t slot() const { return tag - HseNum; }
  constexpr explicit operator bool() const { return tag != 0; }
  bool operator==(const HouseRef&) const = default;
};

// A position in the script image: CNV_SEQ_START + byte offset.
struct SeqRef {
  uint32_t tag;
  static constexpr RefKind kKind = RefKind::Seq;

  static constexpr SeqRef At(uint32_t offset) { return {CNV_SEQ_START + offset}; }
  uint32_t offset() const { return tag - CNV_SEQ_START; }
  constexpr explicit operator bool() const { return tag != 0; }
  bool operator==(const SeqRef&) const = default;
};

// A position in the action-list area: CNV_ACT_START + byte offset.
struct ActRef {
  uint32_t tag;
  static constexpr RefKind kKind = RefKind::Act;

  static constexpr ActRef At(uint32_t offset) { return {CNV_ACT_START + offset}; }
  uint32_t offset() const { return tag - CNV_ACT_START; }
  constexpr explicit operator bool() const { return tag != 0; }
  bool operator==(const ActRef&) const = default;
};

// A program-table row that holds a program; never none where a record runs.
struct ProgramRef {
  uint32_t tag;
  static constexpr RefKind kKind = RefKind::Program;

  void set(ProgramRow row) { tag = CNV_PRG_START + static_cast<uint32_t>(row); }
  ProgramRow row() const { return static_cast<ProgramRow>(tag - CNV_PRG_START); }
  constexpr explicit operator bool() const { return tag != 0; }
  bool operator==(const ProgramRef&) const = default;
};

// A program-table row that holds a destructor, or none.
struct DestructorRef {
  uint32_t tag;
  static constexpr RefKind kKind = RefKind::Destructor;

  void set(ProgramRow row) { tag = CNV_PRG_START + static_cast<uint32_t>(row); }
  ProgramRow row() const { return static_cast<ProgramRow>(tag - CNV_PRG_START); }
  constexpr explicit operator bool() const { return tag != 0; }
  bool operator==(const DestructorRef&) const = default;
};

static_assert(sizeof(OppnRef) == 4 && sizeof(HouseRef) == 4 && sizeof(SeqRef) == 4 &&
              sizeof(ActRef) == 4 && sizeof(ProgramRef) == 4 && sizeof(DestructorRef) == 4);

// True when `tag` is 0 or lies in the range of its kind. Script and action-list positions are
// checked against the size of the image and the area; program and destructor rows must hold a
// function of that sort. RefKind::None accepts every value.
bool RefInRange(RefKind kind, uint32_t tag);
