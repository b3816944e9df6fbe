/*
 * Draws 16-frame clips of walking figures into the graphics container, and checks them by loading
 * them as the game does. BuildViewClips makes one clip for each distinct stem in CHARACTERS, then
 * the group's and the default one. Every frame starts as a fresh canvas that Backdrop and then
 * Figure paint, and BuildFlc packs the finished frames. The check goes through a GameDataSession,
 * as it uses the game's own file loader and sprite slots.
 */
#include "tools/gen_view_clips.h"

#include <set>
#include <vector>

#include "platform/balance.h"
#include "platform/directories.h"
#include "platform/files.h"
#include "platform/flc.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "tools/art_canvas.h"
#include "tools/art_inks.h"
#include "tools/flc_writer.h"
#include "tools/gen_palettes.h"
#include "tools/gen_people_internal.h"
#include "tools/gen_sprites_internal.h"

namespace tools {

namespace {

constexpr int32_t kClipSize = kAnimWindowSize;
// A multiple of the four steps in kWalk, so the walk joins up when the clip repeats: for the first
// figure frame 15 shows step 3 and frame 0 shows step 0.
constexpr int32_t kClipFrames = 16;
constexpr int32_t kScale = 2;
constexpr anim::Pose kWalk[] = {anim::kWalkA, anim::kWalkB, anim::kWalkC, anim::kWalkB};
constexpr const char* kGroupStem = "CTMULTI.";
constexpr const char* kDefaultStem = "DEFLT_KV.";
constexpr int kGroupTypes[] = {kCharWorker, kCharFixer, kCharGangster};

// A stem already ends in its dot, as "CTMULTI." does, so only the letters of the extension are
// added.
std::string FileOf(const std::string& stem) { return stem + "FLC"; }

// Sky over a pavement, lines moving by `frame` so that the walk goes somewhere.
void Backdrop(Canvas& c, const Inks& inks, int32_t frame) {
  const int32_t ground = kClipSize * 2 / 3;
  // In a 140 pixel clip the ground starts at row 93, so the shade goes from 4 at the top to 9 in
  // row 92 (92 * 6 / 93 is 5).
  for (int32_t y = 0; y < ground; ++y) c.Fill(0, y, kClipSize, 1, inks.Ramp(kHueSky, 4 + y * 6 / ground));
  c.Fill(0, ground, kClipSize, kClipSize - ground, inks.Grey(6));
  // The marks move left three pixels a frame and wrap at their spacing of 28: frame 10 shifts them
  // by 30 % 28 = 2. The loop starts and ends 40 pixels outside the clip so that no gap shows at
  // the edges.
  for (int32_t x = -40; x < kClipSize + 40; x += 28) c.Fill(x - 3 * frame % 28 + 14, ground + 20, 14, 2, inks.Grey(10));
}

// A figure of `type` in `pose`, twice its size, its feet on (ax, ay).
void Figure(Canvas& c, const Inks& inks, int type, anim::Pose pose, int32_t ax, int32_t ay) {
  const SpriteImage f = DrawCharacter(type, pose, false, inks);
  for (int32_t y = 0; y < f.h; ++y)
    for (int32_t x = 0; x < f.w; ++x)
      if (uint8_t p = f.At(x, y)) c.Fill(ax + kScale * (f.dx + x), ay + kScale * (f.dy + y), kScale, kScale, p);
}

Bytes Clip(const std::vector<int>& types) {
  const Inks inks(InkFamily::kOwn);
  std::vector<FlcFrame> frames;
  for (int32_t i = 0; i < kClipFrames; ++i) {
    Canvas c(kClipSize, kClipSize);
    Backdrop(c, inks, i);
    const int32_t n = static_cast<int32_t>(types.size());
    // Each figure stands in the middle of an equal share of the width: three figures get x = 23,
    // 70 and 116, a single one 70. Adding k to the frame number puts neighbours out of step.
    for (int32_t k = 0; k < n; ++k)
      Figure(c, inks, types[static_cast<size_t>(k)], kWalk[(i + k) % 4], kClipSize * (2 * k + 1) / (2 * n),
             kClipSize * 5 / 6);
    c.Frame(0, 0, kClipSize, kClipSize, inks.Grey(2));
    FlcFrame frame{FlcPicture{c.w(), c.h(), c.Pixels()}, std::nullopt};
    // Only the first frame carries a palette; it stays in force for the frames after it.
    if (i == 0) frame.palette = BasePalette();
    frames.push_back(std::move(frame));
  }
  return BuildFlc(frames);
}

// Types may share a stem or have none; the set keeps one entry for each, so no member is added
// twice.
std::set<std::string> CharacterStems() {
  std::set<std::string> stems;
  for (const CharType& t : CHARACTERS)
    if (t.stem) stems.insert(t.stem);
  return stems;
}

bool CheckLoadedClips(std::string& why) {
  std::set<std::string> stems = CharacterStems();
  stems.insert(kGroupStem);
  stems.insert(kDefaultStem);
  for (const std::string& stem : stems) {
    if (stem.size() > 15) return Fail(why, stem + " is longer than the view window keeps");
    auto* data = static_cast<uint8_t*>(LoadFile(GfxDir, stem.c_str(), nullptr, 0));
    const bool sized = FlcHalf(data, kFlcWidthAt) == kClipSize && FlcHalf(data, kFlcHeightAt) == kClipSize;
    const bool moving = FlcHalf(data, kFlcFramesAt) > 1;
    // The header fields are read into the two flags first, because the data is gone after this
    // call.
    FreeFile(data);
    if (!sized || !moving) return Fail(why, FileOf(stem) + " is not a " + std::to_string(kClipSize) + " x " +
                                                std::to_string(kClipSize) + " clip of several frames");
  }
  EmptySpriteSlots();
  LoadSprites();
  // An icon id of 0 means that the type has none, and is passed over here and for the cadets.
  for (const HouseType& h : HOUSES)
    if (h.radarIcon && !OwnFrame(h.radarIcon)) return Fail(why, std::string(h.name) + ": no radar icon " + HexId(h.radarIcon));
  for (const CadetType& k : CADETS)
    if (k.icon && !OwnFrame(k.icon)) return Fail(why, std::string(k.name) + ": no icon " + HexId(k.icon));
  return true;
}

}  // namespace

void BuildViewClips(DataSet& set) {
  for (const std::string& stem : CharacterStems()) {
    int type = 0;
    // When several types share the stem, the lowest-numbered one is drawn.
    for (int t = 0; t < kCharTypeCount; ++t)
      if (CHARACTERS[static_cast<size_t>(t)].stem && stem == CHARACTERS[static_cast<size_t>(t)].stem) {
        type = t;
        break;
      }
    set.AddMember(kGfxFolder, FileOf(stem), Clip({type}));
  }
  set.AddMember(kGfxFolder, FileOf(kGroupStem), Clip({std::begin(kGroupTypes), std::end(kGroupTypes)}));
  set.AddMember(kGfxFolder, FileOf(kDefaultStem), Clip({kCharWorker}));
}

bool CheckViewClips(std::string& why) {
  GameDataSession session;
  return session.Run(CheckLoadedClips, why);
}

}  // namespace tools
