// The script image checks. The walk is over states (position, mark, channel, type, local): the
// mark is what BACK returns to, the type decides where SETACTION leads. Every state decodes the
// record at its position and adds edges to the states that can follow it in the same pass
// (untimed) or in a later pass (timed: a frame, a delay or a step lies between). A cycle of
// untimed edges is a loop that runs without time passing.
#include "world/script_check.h"

#include <cinttypes>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/frame_map.h"
#include "world/oppn.h"
#include "world/oppn_fields.h"
#include "world/seq_commands.h"

namespace {

// Describes the built-in image, follows every stream reachable from its tables and roots, and
// collects error texts instead of stopping at the first. Checker::Run queues one state for each
// root, and Expand decodes a state and queues its successors until no work is left. The overlap
// and cycle passes come last because they need the complete set of records and edges.
// CheckSeqImage returns the errors of that walk, while CheckSeqSprites repeats it and looks up the
// sprites it met.
constexpr uint32_t kNoMark = 0xFFFFFFFFu;
constexpr int32_t kSamples = 165;
constexpr size_t kMaxStates = 1'000'000;

// Equal keys share one node, which is what ends the walk of a looping stream. Loop counters and
// field values are not part of the key, so both outcomes of a condition or LOOP are followed. A
// type outside 0 to kAnimTypes - 1, such as -1, means that the type is not known.
struct StateKey {
  uint32_t pos;
  uint32_t mark;
  int32_t type;
  SeqChan chan;
  bool local;
  bool operator==(const StateKey&) const = default;
};

struct StateKeyHash {
  size_t operator()(const StateKey& k) const {
    uint64_t h = (static_cast<uint64_t>(k.pos) << 32) ^ k.mark;
    h ^= (static_cast<uint64_t>(static_cast<uint32_t>(k.type)) << 8) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint64_t>(k.chan == SeqChan::Move) << 1 | static_cast<uint64_t>(k.local);
    // The position sits in the upper half of h; folding it down lets it influence the low bits,
    // which are also all that a 32-bit size_t keeps.
    return static_cast<size_t>(h ^ (h >> 29));
  }
};

// The successor is an index into nodes_, not a pointer, because the vector moves its elements as
// it grows.
struct Edge {
  size_t to;
  bool timed;
};

// The root is the one that reached the state first. It serves only to name a starting point in
// messages.
struct Node {
  StateKey key;
  size_t root;
  std::vector<Edge> edges;
};

struct DecodedRecord {
  SeqChan chan;
  uint32_t words;
  size_t root;
};

// The field of the record that starts at each offset, or null.
struct FieldMap {
  const FieldDesc* at[sizeof(OPPN)] = {};
  FieldMap() {
    // Offsets inside a field stay null, so an operand pointing into the middle of one is refused.
    for (const FieldDesc& f : OppnFields) at[f.offset] = &f;
  }
  const FieldDesc* Get(int32_t offset) const {
    return offset >= 0 && offset < static_cast<int32_t>(sizeof(OPPN)) ? at[offset] : nullptr;
  }
};

const FieldMap& Fields() {
  static const FieldMap map;
  return map;
}

class Checker {
 public:
  explicit Checker(const SeqImageDesc& image) : image_(image) {}

  void Run() {
    AddTableRoots();
    for (const SeqRoot& root : image_.roots) AddRoot(root);
    while (!work_.empty()) {
      size_t n = work_.back();
      work_.pop_back();
      Expand(n);
      // Returning here skips the overlap and cycle passes, whose results would rest on an
      // unfinished graph.
      if (nodes_.size() > kMaxStates) {
        errors_.push_back("too many states to follow");
        return;
      }
    }
    CheckOverlaps();
    CheckCycles();
  }

  std::vector<std::string>& Errors() { return errors_; }
  const std::map<uint32_t, uint32_t>& Sprites() const { return sprites_; }
  const std::string& RootName(size_t root) const { return rootNames_[root]; }
  // at() throws for a position that was never decoded. Positions taken from Sprites() qualify,
  // since a sprite is noted only after Decoded has accepted its record.
  size_t SpriteRoot(uint32_t pos) const { return records_.at(pos).root; }

 private:
  uint32_t Bytes() const { return static_cast<uint32_t>(image_.words.size() * 2); }
  uint16_t WordAt(uint32_t pos) const { return image_.words[pos / 2]; }
  int32_t SWord(uint32_t pos) const { return static_cast<int16_t>(WordAt(pos)); }
  uint32_t LongAt(uint32_t pos) const {
    // The low word comes first: 0x5678 followed by 0x1234 reads as 0x12345678. The caller makes
    // sure that both words lie in the image.
    return static_cast<uint32_t>(WordAt(pos)) | static_cast<uint32_t>(WordAt(pos + 2)) << 16;
  }

  void Error(uint32_t pos, size_t root, const std::string& text) {
    char where[32];
    std::snprintf(where, sizeof where, "0x%04" PRIX32, pos);
    std::string line = std::string(where) + " (from " + rootNames_[root] + "): " + text;
    // One position can be expanded in many states that differ only in mark or type, so identical
    // lines are reported once.
    if (seen_.insert(line).second) errors_.push_back(line);
  }

  // The byte offset of a stream reference, or false when it lies outside the image.
  bool Position(uint32_t tag, uint32_t& pos) const {
    // A tag below CNV_SEQ_START wraps to a large value here, hence the separate test of the tag
    // itself. Odd offsets are refused because the image is made of two-byte words. The output is
    // written even when the answer is false.
    pos = tag - CNV_SEQ_START;
    return tag >= CNV_SEQ_START && pos < Bytes() && (pos & 1) == 0;
  }

  size_t Visit(const StateKey& key, size_t root) {
    // The size before insertion is the index the new node will get, so index_ and nodes_ stay in
    // step. A known key keeps its first root and is not queued again.
    auto [it, inserted] = index_.try_emplace(key, nodes_.size());
    if (inserted) {
      nodes_.push_back(Node{key, root, {}});
      work_.push_back(it->second);
    }
    return it->second;
  }

  void AddRoot(const SeqRoot& root) {
    size_t r = rootNames_.size();
    rootNames_.push_back(root.name);
    uint32_t pos;
    if (!Position(root.stream.tag, pos)) {
      Error(0, r, "the stream lies outside the image");
      return;
    }
    // A stream normally starts with its mark at its own beginning, so a BACK without an earlier
    // MARK repeats it from the start.
    Visit(StateKey{pos, root.markUnknown ? kNoMark : pos, root.type, root.chan, root.local}, r);
  }

  void AddTableRoots() {
    char name[64];
    if (image_.actionAnim)
      for (int t = 0; t < kAnimTypes; ++t)
        for (int a = 0; a < kActionCodes; ++a) {
          SeqRef s = image_.actionAnim[t][a];
          if (!s) continue;
          std::snprintf(name, sizeof name, "ActionAnimTable[%d][%d]", t, a);
          // Actions 8 to 11 return with BACK into whatever stream they interrupted, which cannot
          // be known from the table, so their mark is unknown.
          AddRoot(SeqRoot{s, SeqChan::Anim, false, a >= 8 && a <= 11, t, name});
        }
    if (image_.toolAnim)
      for (int tool = 0; tool < kAnimTools; ++tool)
        for (int c = 0; c < kToolStreams; ++c) {
          std::snprintf(name, sizeof name, "ToolAnimTable[%d][%d]", tool, c);
          SeqRef s = image_.toolAnim[tool][c];
          if (s) AddRoot(SeqRoot{s, SeqChan::Anim, false, false, -1, name});
        }
    if (image_.spawnRecs)
      for (int row = 0; row < kSpawnRecs; ++row) {
        const SpawnRec& s = image_.spawnRecs[row];
        std::snprintf(name, sizeof name, "SpawnRecTable[%d]", row);
        // The animation is added untested, whereas the movement is optional and followed only when
        // set.
        AddRoot(SeqRoot{s.anim, SeqChan::Anim, false, false, kDummyType, name});
        if (s.mov) AddRoot(SeqRoot{s.mov, SeqChan::Move, false, false, kDummyType, name});
        if (!RefInRange(RefKind::Program, s.program.tag) || !s.program)
          Error(0, rootNames_.size() - 1, "the spawn row's program is no program");
      }
  }

  // Records the decoded record; false when the record does not fit in the image.
  bool Decoded(const Node& n, uint32_t words) {
    if (n.key.pos + words * 2 > Bytes()) {
      Error(n.key.pos, n.root, "the record runs past the end of the image");
      return false;
    }
    // The first decoding of a position is kept, and later ones must agree with it in channel and
    // length. Records that begin at different positions but share words are left to CheckOverlaps.
    auto [it, inserted] = records_.try_emplace(n.key.pos, DecodedRecord{n.key.chan, words, n.root});
    if (!inserted && it->second.chan != n.key.chan)
      Error(n.key.pos, n.root, "the position is read as both an animation and a movement record");
    else if (!inserted && it->second.words != words)
      Error(n.key.pos, n.root, "the position is read as records of different lengths");
    return true;
  }

  void CheckOverlaps() {
    // The map is sorted by position, so it is enough to remember the furthest end so far. A
    // three-word record at 0x10 ends at 0x16, and another one starting at 0x12 is reported.
    uint32_t end = 0;
    uint32_t last = 0;
    for (const auto& [pos, rec] : records_) {
      if (pos < end) {
        char text[96];
        std::snprintf(text, sizeof text, "the position lies inside the record at 0x%04" PRIX32,
                      last);
        Error(pos, rec.root, text);
      }
      if (pos + rec.words * 2 > end) {
        end = pos + rec.words * 2;
        last = pos;
      }
    }
  }

  void CheckCycles() {
    // Colours of a depth-first search: 0 not seen, 1 on the current path, 2 finished. The explicit
    // stack replaces recursion, because a path may be as long as the number of states.
    std::vector<uint8_t> color(nodes_.size(), 0);
    struct Frame {
      size_t node;
      size_t edge;
    };
    std::vector<Frame> stack;
    // Every node is tried as a start, because skipping timed edges can cut a node off from its
    // root.
    for (size_t s = 0; s < nodes_.size(); ++s) {
      if (color[s] != 0) continue;
      color[s] = 1;
      stack.push_back({s, 0});
      while (!stack.empty()) {
        Frame& f = stack.back();
        const Node& n = nodes_[f.node];
        if (f.edge == n.edges.size()) {
          color[f.node] = 2;
          stack.pop_back();
          continue;
        }
        // The edge counter moves on before anything is pushed, because push_back may move the
        // stack and leave f dangling.
        const Edge e = n.edges[f.edge++];
        if (e.timed) continue;
        // Meeting a node still on the current path closes a cycle made of untimed edges alone. A
        // finished node cannot do so.
        if (color[e.to] == 1) {
          const Node& target = nodes_[e.to];
          Error(target.key.pos, target.root, "a loop runs without time passing");
        } else if (color[e.to] == 0) {
          color[e.to] = 1;
          stack.push_back({e.to, 0});
        }
      }
    }
  }

  void Follow(size_t from, StateKey key, bool timed) {
    // Visit may move nodes_, so the source node is looked up again afterwards rather than held by
    // reference across the call.
    size_t to = Visit(key, nodes_[from].root);
    nodes_[from].edges.push_back(Edge{to, timed});
  }

  // Follows a jump target operand, keeping or setting the mark.
  void FollowTarget(size_t from, uint32_t tag, uint32_t mark, bool setMarkToTarget) {
    uint32_t pos;
    // A copy, since Follow below can make nodes_ reallocate.
    const Node n = nodes_[from];
    if (!Position(tag, pos)) {
      Error(n.key.pos, n.root, "a target lies outside the image");
      return;
    }
    StateKey key = n.key;
    key.pos = pos;
    // When the target becomes the mark, the mark argument is ignored; such callers pass 0.
    key.mark = setMarkToTarget ? pos : mark;
    Follow(from, key, false);
  }

  // A stream started on the other channel, or a sound object's: a new walk.
  void StartOther(size_t from, uint32_t tag, SeqChan chan, bool local, int32_t type, bool recoil) {
    uint32_t pos;
    const Node n = nodes_[from];
    if (!Position(tag, pos)) {
      Error(n.key.pos, n.root, "a started stream lies outside the image");
      return;
    }
    // No edge is added: the started stream runs beside this one, so it cannot be part of a loop of
    // the stream that started it.
    Visit(StateKey{pos, recoil ? kNoMark : pos, type, chan, local}, n.root);
  }

  const FieldDesc* CheckField(const Node& n, int32_t offset, int width, const char* what) {
    // The offset must be the first byte of a field of exactly this width. A mismatch is reported
    // here and answered with null, so callers only need to skip what depends on the field.
    const FieldDesc* f = Fields().Get(offset);
    if (!f || f->width != width) {
      char text[96];
      std::snprintf(text, sizeof text, "offset %d is no %d-byte field (%s)", offset, width, what);
      Error(n.key.pos, n.root, text);
      return nullptr;
    }
    return f;
  }

  // The streams SETACTION can start: per type, the candidates of the action code.
  void ActionTargets(const Node& n, int32_t action,
                     std::vector<std::pair<int32_t, SeqRef>>& out) const {
    if (!image_.actionAnim) return;
    // With a known type only its own row is used; otherwise the rows of all types are candidates.
    int first = n.key.type >= 0 && n.key.type < kAnimTypes ? n.key.type : 0;
    int last = n.key.type >= 0 && n.key.type < kAnimTypes ? n.key.type : kAnimTypes - 1;
    for (int t = first; t <= last; ++t) {
      const SeqRef* row = image_.actionAnim[t];
      auto cols = [&](int a, int b) {
        for (int c = a; c <= b; ++c) out.push_back({t, row[c]});
      };
      auto tools = [&](int a, int b) {
        if (!image_.toolAnim) return;
        for (int tool = 0; tool < kAnimTools; ++tool)
          for (int c = a; c <= b; ++c) out.push_back({t, image_.toolAnim[tool][c]});
      };
      switch (action) {
        // A code with variants can lead to any of them, so all are listed: actIdle stands for the
        // columns up to actIdle4, actRecoil for those up to actRecoil4. Empty entries are listed
        // too and passed over by the caller.
        case actIdle:
          cols(actIdle, actIdle4);
          break;
        case actRecoil:
          cols(actRecoil, actRecoil4);
          break;
        case actDie:
        case actKnockedOut:
          cols(action, action + 1);
          break;
        case actAttack:
          // Types 0 to 2 may attack with a tool instead, using columns 2 to 5 of any tool row; the
          // type's own attack columns stay candidates as well.
          if (t <= 2) tools(2, 5);
          cols(actAttack, actAttack2);
          break;
        case actWork:
          if (t <= 1) tools(0, 1);
          cols(actStand, actStand);
          break;
        default:
          cols(action, action);
          break;
      }
    }
  }

  void Expand(size_t index) {
    // A copy, because following successors appends to nodes_ and would invalidate a reference.
    const Node n = nodes_[index];
    const uint32_t pos = n.key.pos;
    const bool anim = n.key.chan == SeqChan::Anim;
    if (pos >= Bytes()) {
      Error(pos, n.root, "the position lies outside the image");
      return;
    }
    const uint16_t word = WordAt(pos);
    const int32_t sword = static_cast<int16_t>(word);
    StateKey next = n.key;

    // Values from kSeqCommandBase to 0x7FFF are commands. Everything else is a frame on the
    // animation channel, and a step or its repeat prefix on the movement channel.
    if (word < kSeqCommandBase || word >= 0x8000) {
      if (anim) {  // a frame record
        if (!Decoded(n, 3)) return;
        if (sword < 0) Error(pos, n.root, "a frame of negative duration");
        sprites_.try_emplace(pos, LongAt(pos + 2));
        next.pos = pos + 6;
        // A frame of duration 0 is allowed but passes no time, so a loop made only of such frames
        // is still reported.
        Follow(index, next, sword > 0);
      } else if (sword <= -16384) {  // a repeat prefix
        if (!Decoded(n, 1)) return;
        int32_t following = pos + 2 < Bytes() ? SWord(pos + 2) : kSeqCommandBase;
        if (following < -16383 || following > 16383)
          Error(pos, n.root, "a repeat prefix not followed by a step");
        next.pos = pos + 2;
        // The prefix takes no time itself; that comes with the step behind it.
        Follow(index, next, false);
      } else {  // a step
        if (!Decoded(n, 3)) return;
        next.pos = pos + 6;
        Follow(index, next, true);
      }
      return;
    }

    const uint32_t code = word - kSeqCommandBase;
    if (code >= static_cast<uint32_t>(kSeqCommands)) {
      // The single word is still recorded so that the overlap check knows about it. The walk stops
      // because the command's length is unknown.
      Decoded(n, 1);
      Error(pos, n.root, "an illegal command");
      return;
    }
    const SeqCommandInfo& info = kSeqCommandTable[code];
    const SeqOp op = info.op;
    uint32_t words = static_cast<uint32_t>(SeqCommandWords(op));
    // RNDSOUND is followed by a count and that many samples, so three samples add three words. The
    // count is read before Decoded has checked the record, which is why it needs its own bounds
    // test.
    if (op == SeqOp::RNDSOUND && pos + 2 < Bytes()) words += WordAt(pos + 2);
    if (!Decoded(n, words)) return;
    // A command barred from movement ends the path here, whereas one barred from local objects is
    // only reported and then followed.
    if (!anim && (info.flags & SCF_NOMOVE)) {
      Error(pos, n.root, std::string(info.name) + " in a movement stream");
      return;
    }
    if (n.key.local && (info.flags & SCF_NOTLOCAL))
      Error(pos, n.root, std::string(info.name) + " in a stream of local objects");

    // Operand positions: o(i) is the byte position of the operand word i (1 = first).
    auto o = [pos](int i) { return pos + static_cast<uint32_t>(i) * 2; };
    const uint32_t after = pos + words * 2;
    next.pos = after;
    bool fallThrough = true;
    bool timed = false;
    // The fields holding this channel's position and return point. Writes to them change control
    // flow, so SETL and COPYL treat them apart from other fields.
    const int32_t ownPtrOffset = anim ? offsetof(OPPN, seq_ptr) : offsetof(OPPN, mov_ptr);
    const int32_t ownStartOffset = anim ? offsetof(OPPN, seq_start) : offsetof(OPPN, mov_start);

    auto byteField = [&](int i) { CheckField(n, SWord(o(i)), 1, info.name); };
    auto longField = [&](int i) { return CheckField(n, SWord(o(i)), 4, info.name); };
    auto plainLong = [&](int i) {  // a field that arithmetic may change
      if (const FieldDesc* f = longField(i); f && f->ref != RefKind::None)
        Error(pos, n.root, std::string(info.name) + " changes the reference field " + f->name);
    };
    auto pointerField = [&](int i) {
      const FieldDesc* f = CheckField(n, SWord(o(i)), 4, info.name);
      if (f && f->ref != RefKind::Oppn)
        Error(pos, n.root, std::string(f->name) + " refers to no object record");
    };
    auto target = [&](int i) { FollowTarget(index, LongAt(o(i)), n.key.mark, false); };
    auto global = [&](int i) {
      if (LongAt(o(i)) >= static_cast<uint32_t>(kSeqGlobals))
        Error(pos, n.root, "no such script global");
    };
    auto range = [&](int32_t a, int32_t b) {
      // The larger bound comes first: 6, 2 passes, while 2, 6 is reported.
      if (b < 0 || a < b) Error(pos, n.root, std::string(info.name) + " with a bad range");
    };
    auto sample = [&](int32_t s) {
      if (s < 0 || s >= kSamples) Error(pos, n.root, "no such sample");
    };

    switch (op) {
      case SeqOp::END:
        fallThrough = false;
        break;
      case SeqOp::MARK:
        next.mark = after;
        // From here on BACK returns to the record after MARK, not to MARK itself.
        break;
      case SeqOp::BACK:
        fallThrough = false;
        // Going back is untimed, so a stretch between mark and BACK without a frame, delay or step
        // forms a cycle. With an unknown mark the path simply ends.
        if (n.key.mark != kNoMark) {
          StateKey back = n.key;
          back.pos = n.key.mark;
          Follow(index, back, false);
        }
        break;
      case SeqOp::JUMPMARK:
        fallThrough = false;
        FollowTarget(index, LongAt(o(1)), 0, true);
        break;
      case SeqOp::JUMP:
        fallThrough = false;
        target(1);
        break;
      case SeqOp::SOUND:
        sample(SWord(o(1)));
        break;
      case SeqOp::SOUNDSEQ:
        StartOther(index, LongAt(o(1)), SeqChan::Anim, true, kDummyType, false);
        break;
      case SeqOp::RNDSOUND:
        if (WordAt(o(1)) == 0) Error(pos, n.root, "RNDSOUND without samples");
        for (uint32_t i = 0; i < WordAt(o(1)); ++i) sample(SWord(o(2 + static_cast<int>(i))));
        break;
      case SeqOp::SETLOOP:
        if (SWord(o(1)) < 0) Error(pos, n.root, "a negative loop count");
        break;
      case SeqOp::RNDLOOP:
      case SeqOp::LRNDLOOP:
        range(SWord(o(1)), SWord(o(2)));
        break;
      case SeqOp::LOOP:
        // The count is not tracked, so both the jump and the way out are followed. A loop body
        // must therefore let time pass even when it runs only a few times.
        target(1);
        break;
      case SeqOp::SETMOV:
        // From an animation this starts a movement alongside and the animation goes on. From a
        // movement it replaces the running stream and sets the mark to the new start. INITSEQ is
        // the mirror image.
        if (anim) {
          StartOther(index, LongAt(o(1)), SeqChan::Move, n.key.local, n.key.type, false);
        } else {
          fallThrough = false;
          FollowTarget(index, LongAt(o(1)), 0, true);
        }
        break;
      case SeqOp::INITSEQ:
        if (anim) {
          fallThrough = false;
          FollowTarget(index, LongAt(o(1)), 0, true);
        } else {
          StartOther(index, LongAt(o(1)), SeqChan::Anim, n.key.local, n.key.type, false);
        }
        break;
      case SeqOp::MOVE:
      case SeqOp::SETPOS:
      case SeqOp::HIT:
      case SeqOp::FACEFRONT:
      case SeqOp::FACEBACK:
        break;
      case SeqOp::SETB:
      case SeqOp::CLRB:
      case SeqOp::TOGB:
        byteField(1);
        break;
      case SeqOp::SETL: {
        const FieldDesc* f = longField(1);
        // Plain fields accept any value. A reference field accepts only 0, except for the
        // channel's own return point, which may be set to a position in the image and then becomes
        // the mark.
        if (!f || f->ref == RefKind::None) break;
        uint32_t value = LongAt(o(2));
        if (f->offset == ownPtrOffset) {
          Error(pos, n.root, "SETL of the running position");
        } else if (f->offset == ownStartOffset) {
          uint32_t mark;
          if (!Position(value, mark))
            Error(pos, n.root, "a return point outside the image");
          else
            next.mark = mark;
        } else if (value != 0) {
          Error(pos, n.root, std::string("SETL stores a value in the reference field ") + f->name);
        }
        break;
      }
      case SeqOp::XORL:
      case SeqOp::ANDL:
      case SeqOp::ORL:
      case SeqOp::ADDL:
        plainLong(1);
        break;
      case SeqOp::COPYL: {
        const FieldDesc* src = longField(1);
        const FieldDesc* dst = longField(2);
        if (!src || !dst) break;
        if (dst->offset == ownPtrOffset)
          Error(pos, n.root, "COPYL into the running position");
        else if (dst->ref != src->ref)
          Error(pos, n.root,
                std::string("COPYL between fields of different kinds: ") + src->name + ", " +
                    dst->name);
        else if (dst->offset == ownStartOffset)
          next.mark = kNoMark;
        break;
      }
      case SeqOp::SETG:
      case SeqOp::XORG:
        global(1);
        break;
      case SeqOp::IFEQ:
      case SeqOp::IFNE:
        longField(1);
        // The field offset is operand word 1 and two longs fill words 2 to 5, which puts the
        // target at word 6. The forms for globals name their variable with a long, which moves the
        // target to word 7.
        target(6);
        break;
      case SeqOp::IFEQG:
      case SeqOp::IFNEG:
        global(1);
        target(7);
        break;
      case SeqOp::IFB:
      case SeqOp::IFNB:
        byteField(1);
        target(2);
        break;
      case SeqOp::SETACTION: {
        int32_t action = SWord(o(1));
        if (action < 0 || action >= kActionCodes) {
          Error(pos, n.root, "SETACTION of no action code");
          break;
        }
        std::vector<std::pair<int32_t, SeqRef>> streams;
        ActionTargets(n, action, streams);
        const bool recoil = action == actRecoil;
        for (const auto& [type, stream] : streams) {
          if (!stream) continue;  // the null stream stops the channel
          uint32_t to;
          if (!Position(stream.tag, to)) {
            Error(pos, n.root, "an action stream lies outside the image");
            continue;
          }
          if (anim) {
            // A recoil keeps the current mark so that its BACK returns into the interrupted
            // stream; any other action starts with the mark at its own beginning.
            StateKey key{to, recoil ? n.key.mark : to, type, SeqChan::Anim, n.key.local};
            Follow(index, key, false);
          } else {
            StartOther(index, stream.tag, SeqChan::Anim, n.key.local, type, recoil);
          }
        }
        break;
      }
      case SeqOp::IFRND:
      case SeqOp::LIFRND:
        if (SWord(o(2)) < 1) Error(pos, n.root, "a random choice among no values");
        target(3);
        break;
      case SeqOp::CALL:
      case SeqOp::CALLJ: {
        uint32_t row = LongAt(o(1));
        bool test = op == SeqOp::CALLJ;
        if (row >= static_cast<uint32_t>(kSeqCallbacks))
          Error(pos, n.root, "no such callback");
        else if (test ? SeqCallbacks[row].test == nullptr : SeqCallbacks[row].action == nullptr)
          Error(pos, n.root,
                std::string(SeqCallbacks[row].name) +
                    (test ? " is no test for CALLJ" : " is no action for CALL"));
        if (test) target(3);
        break;
      }
      case SeqOp::SPAWN:
        if (LongAt(o(1)) >= static_cast<uint32_t>(kSpawnRecs))
          Error(pos, n.root, "no such spawn row");
        break;
      case SeqOp::DELAY:
        if (SWord(o(1)) < 0) Error(pos, n.root, "a negative delay");
        timed = SWord(o(1)) > 0;
        break;
      case SeqOp::RNDDELAY:
        range(SWord(o(1)), SWord(o(2)));
        // Judged by the lower bound: a random delay that may come out as 0 can pass no time and
        // counts as untimed.
        timed = SWord(o(2)) > 0;
        break;
      case SeqOp::PSETB:
        pointerField(1);
        byteField(2);
        break;
      case SeqOp::PIFNB:
      case SeqOp::PIFB:
        pointerField(1);
        byteField(2);
        target(3);
        break;
      case SeqOp::SFRAME:
        if (SWord(o(1)) < 0) Error(pos, n.root, "a frame of negative duration");
        timed = SWord(o(1)) > 0;
        sprites_.try_emplace(pos, LongAt(o(2)));
        break;
      case SeqOp::PIFEQ:
        pointerField(1);
        longField(2);
        target(7);
        break;
      case SeqOp::GOSUB:
        fallThrough = false;
        // The mark is the only return address: the subroutine's BACK lands behind this command,
        // and the caller's earlier mark is not restored. A stream that uses GOSUB therefore cannot
        // rely on its old mark afterwards.
        FollowTarget(index, LongAt(o(1)), after, false);
        break;
    }
    if (fallThrough) Follow(index, next, timed);
  }

  // Held by reference, so the description must outlive the checker.
  const SeqImageDesc& image_;
  std::vector<Node> nodes_;
  std::unordered_map<StateKey, size_t, StateKeyHash> index_;
  std::vector<size_t> work_;
  std::vector<std::string> rootNames_;
  std::map<uint32_t, DecodedRecord> records_;
  std::map<uint32_t, uint32_t> sprites_;
  std::vector<std::string> errors_;
  std::set<std::string> seen_;
};

}  // namespace

SeqImageDesc BuiltInSeqImage() {
  SeqImageDesc d;
  d.words = std::span<const uint16_t>(SofSeq, static_cast<size_t>(EofSeq - SofSeq));
  d.actionAnim = ActionAnimTable;
  d.toolAnim = ToolAnimTable;
  d.spawnRecs = SpawnRecTable;
  // Entry streams get type -1, so a SETACTION in one is checked against the rows of every type.
  for (const SeqEntryRow& row : SeqEntries)
    d.roots.push_back(SeqRoot{SeqEntryRef(row.id), row.chan, row.local, false, -1, row.name});
  auto add = [&](const SeqRef* table, int count, const char* name, SeqChan chan) {
    for (int i = 0; i < count; ++i)
      if (table[i])
        d.roots.push_back(SeqRoot{table[i], chan, false, false, kDummyType,
                                  std::string(name) + "[" + std::to_string(i) + "]"});
  };
  add(HouseBlowEffects, kHouseBlowEffects, "HouseBlowEffects", SeqChan::Anim);
  add(HouseDestroyEffects, kHouseDestroyEffects, "HouseDestroyEffects", SeqChan::Anim);
  add(WhirlEffects, kWhirlEffects, "WhirlEffects", SeqChan::Anim);
  // Knock-back streams are added without a null test, unlike the effect and house tables, whose
  // empty entries are skipped.
  for (int tool = 0; tool < kToolRows; ++tool)
    d.roots.push_back(SeqRoot{KnockBackSeqOf(tool), SeqChan::Move, false, false, -1,
                              "knock-back of tool " + std::to_string(tool)});
  for (int type = 0; type < kHouseTypes; ++type)
    if (SeqRef s = HouseAnimSeqOf(type))
      d.roots.push_back(SeqRoot{s, SeqChan::Anim, false, false, kDummyType,
                                "animation of house type " + std::to_string(type)});
  return d;
}

std::vector<std::string> CheckSeqImage(const SeqImageDesc& image) {
  Checker checker(image);
  checker.Run();
  return std::move(checker.Errors());
}

std::vector<std::string> CheckSeqSprites(const SeqImageDesc& image,
                                         const SpriteResolver& resolves) {
  Checker checker(image);
  // The errors of the walk itself are not returned here. In a malformed image only the sprites
  // that were reached are looked up.
  checker.Run();
  std::vector<std::string> errors;
  for (const auto& [pos, sprite] : checker.Sprites()) {
    if (sprite == 0) continue;
    const char* missing = nullptr;
    if (!resolves(sprite))
      missing = "";
    else if ((sprite & kPrintNoBackView) == 0 && !resolves(sprite + 1))
      missing = " (its back view)";
    if (!missing) continue;
    char head[48];
    std::snprintf(head, sizeof head, "0x%04" PRIX32 " (from ", pos);
    char id[48];
    std::snprintf(id, sizeof id, "): sprite 0x%" PRIX32 "%s not found", sprite, missing);
    errors.push_back(head + checker.RootName(checker.SpriteRoot(pos)) + id);
  }
  return errors;
}
