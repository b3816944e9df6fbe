/*
 * Stores a StateSnapshot as one run of bytes, rebuilds it and compares two of them. The format has
 * no tags, so EncodeSnapshot and DecodeSnapshot must handle the same items in the same order and
 * widths: the magic, the section count, then for each section its name, record size, record names,
 * field table and bytes. Numbers are stored in the machine's own byte order. Writer and Reader do
 * the single items, and DecodeSnapshot gives up at the first one that does not fit.
 */
#include "app/kvrun_snapshot.h"

#include <climits>
#include <cstring>

namespace {

// Eight characters without a terminator, compared as raw bytes.
constexpr char kMagic[8] = {'K', 'V', 'S', 'N', 'A', 'P', '1', '\n'};
// The longest string the Reader accepts, whether section, record or field name.
constexpr uint32_t kMaxName = 256;

// Appends to a vector owned by the caller, which may also add bytes to it directly between calls,
// as EncodeSnapshot does.
class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
  template <typename T>
  void Put(T value) {
    // The type's size is its width in the file. Hence the casts to fixed widths in EncodeSnapshot;
    // a field's offset and width go out in their own types, so changing those types changes the
    // format.
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    out_.insert(out_.end(), p, p + sizeof value);
  }
  void Put(const std::string& text) {
    Put(static_cast<uint32_t>(text.size()));
    out_.insert(out_.end(), text.begin(), text.end());
  }

 private:
  std::vector<uint8_t>& out_;
};

// Reads what a Writer wrote; every read is checked against the bytes that are left.
class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& in) : in_(in) {}
  template <typename T>
  bool Get(T& value) {
    // at_ never passes the end, so the subtraction can't wrap. Comparing with what is left also
    // avoids a sum that could overflow.
    if (in_.size() - at_ < sizeof value) return false;
    std::memcpy(&value, in_.data() + at_, sizeof value);
    at_ += sizeof value;
    return true;
  }
  bool Get(std::string& text) {
    uint32_t size = 0;
    // When this fails, the length may already have been consumed, so a Reader is not to be used
    // further after a false.
    if (!Get(size) || size > kMaxName || in_.size() - at_ < size) return false;
    text.assign(reinterpret_cast<const char*>(in_.data()) + at_, size);
    at_ += size;
    return true;
  }
  // The length is 64-bit here, not 32-bit as for strings. It is checked before the copy, so a
  // damaged length can't ask for a huge allocation.
  bool Bytes(std::vector<uint8_t>& bytes) {
    uint64_t size = 0;
    if (!Get(size) || in_.size() - at_ < size) return false;
    bytes.assign(in_.begin() + static_cast<std::ptrdiff_t>(at_),
                 in_.begin() + static_cast<std::ptrdiff_t>(at_ + size));
    at_ += size;
    return true;
  }
  bool AtEnd() const { return at_ == in_.size(); }

 private:
  const std::vector<uint8_t>& in_;
  size_t at_ = 0;
};

}  // namespace

std::vector<uint8_t> EncodeSnapshot(const StateSnapshot& snapshot) {
  std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
  Writer w(out);
  w.Put(static_cast<uint32_t>(snapshot.size()));
  for (const StateSection& s : snapshot) {
    w.Put(s.name);
    w.Put(static_cast<uint64_t>(s.recordSize));
    w.Put(static_cast<uint32_t>(s.recordNames.size()));
    for (const std::string& name : s.recordNames) w.Put(name);
    w.Put(static_cast<uint32_t>(s.fields.size()));
    for (const FieldDesc& f : s.fields) {
      w.Put(std::string(f.name));
      w.Put(f.offset);
      w.Put(f.width);
      w.Put(static_cast<uint8_t>(f.ref));
      w.Put(static_cast<uint8_t>(f.perMachine));
    }
    w.Put(static_cast<uint64_t>(s.bytes.size()));
    out.insert(out.end(), s.bytes.begin(), s.bytes.end());
  }
  return out;
}

std::optional<SnapshotFile> DecodeSnapshot(const std::vector<uint8_t>& bytes, std::string& why) {
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    why = "not a snapshot file";
    return std::nullopt;
  }
  // The magic is cut off, so the Reader's positions start at 0 with the section count.
  const std::vector<uint8_t> body(bytes.begin() + sizeof kMagic, bytes.end());
  Reader r(body);
  SnapshotFile file;
  auto bad = [&](const std::string& section) {
    why = "damaged snapshot file" + (section.empty() ? std::string() : " (section " + section + ")");
    return std::nullopt;
  };
  uint32_t sections = 0;
  // Each section takes more than one byte, so a count above the body's size can't be true. The
  // count of record names is limited likewise before the resize.
  if (!r.Get(sections) || sections > body.size()) return bad("");
  for (uint32_t i = 0; i < sections; ++i) {
    StateSection s;
    uint64_t recordSize = 0;
    uint32_t names = 0, fields = 0;
    // A record size of 0 is refused here because the checks on the section's bytes divide by it.
    if (!r.Get(s.name) || !r.Get(recordSize) || recordSize == 0 || recordSize > (1u << 30) ||
        !r.Get(names) || names > body.size())
      return bad(s.name);
    s.recordSize = static_cast<size_t>(recordSize);
    s.recordNames.resize(names);
    for (std::string& name : s.recordNames)
      if (!r.Get(name)) return bad(s.name);
    if (!r.Get(fields) || fields > recordSize) return bad(s.name);
    // A deque does not move its elements when it grows at the end, so the tables of earlier
    // sections stay where those sections point.
    std::vector<FieldDesc>& table = file.fieldTables.emplace_back();
    for (uint32_t f = 0; f < fields; ++f) {
      std::string name;
      FieldDesc d{};
      uint8_t ref = 0, perMachine = 0;
      // A field must end inside the record: with 12 bytes, offset 8 and width 4 pass, offset 10
      // and width 4 do not. Destructor is taken as the highest RefKind; a kind added after it is
      // refused until this bound changes.
      if (!r.Get(name) || !r.Get(d.offset) || !r.Get(d.width) || !r.Get(ref) || !r.Get(perMachine) ||
          d.width == 0 || d.offset + d.width > recordSize || ref > static_cast<uint8_t>(RefKind::Destructor))
        return bad(s.name);
      // The descriptor keeps a bare pointer, so the text needs an owner with a fixed place: the
      // deque in the SnapshotFile.
      d.name = file.fieldNames.emplace_back(std::move(name)).c_str();
      d.ref = static_cast<RefKind>(ref);
      d.perMachine = perMachine != 0;
      table.push_back(d);
    }
    // Set once the table is full, since adding fields could still move its storage.
    s.fields = table;
    // The bytes must be whole records, and names, if there are some, one for each: 40 bytes of
    // 8-byte records go with 5 names or none.
    if (!r.Bytes(s.bytes) || s.bytes.size() % s.recordSize != 0 ||
        (names != 0 && names != s.bytes.size() / s.recordSize))
      return bad(s.name);
    file.snapshot.push_back(std::move(s));
  }
  if (!r.AtEnd()) return bad("");
  // Moving the file keeps the pointers between its parts valid, as the deques hand over their
  // storage. A copy's pointers would still lead into the original.
  return file;
}

std::string DiffSnapshotFiles(const StateSnapshot& a, const StateSnapshot& b) {
  std::string out;
  // Sections are paired by position, not by name, so one inserted in the middle makes the pairs
  // after it differ as well.
  for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
    if (i >= a.size() || i >= b.size()) {
      out += "section " + (i < a.size() ? a[i] : b[i]).name + ": only in the " +
             (i < a.size() ? "first" : "second") + " snapshot\n";
      continue;
    }
    if (a[i].name != b[i].name || a[i].recordSize != b[i].recordSize) {
      out += "section " + std::to_string(i) + ": " + a[i].name + " and " + b[i].name + " differ in form\n";
      continue;
    }
    // Both have the same record size here, so the byte counts turn into record counts: 800 and 880
    // bytes of 8-byte records read "100 -> 110 records".
    if (a[i].bytes.size() != b[i].bytes.size())
      out += "section " + a[i].name + ": " + std::to_string(a[i].bytes.size() / a[i].recordSize) +
             " -> " + std::to_string(b[i].bytes.size() / b[i].recordSize) + " records\n";
  }
  return out + DiffSnapshots(a, b, INT32_MAX);
}
