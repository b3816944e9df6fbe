// The people's, tools' and effects' banks: what the pictures must be for the game to show people
// legibly (team colours, feet on the anchor, heights that fit the carry heights, back views,
// shadows the printer can use unmirrored), the check that ties the banks to the script image,
// and the contact sheets.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/paths.h"
#include "platform/balance.h"
#include "platform/frame_map.h"
#include "tests/support/game_folder.h"
#include "tools/ffs_writer.h"
#include "tools/gen_palettes.h"
#include "tools/gen_sprites.h"
#include "tools/spr_writer.h"
#include "world/anim_frames.h"

namespace {

using tools::Bytes;
using tools::SpriteImage;

uint32_t U32(const Bytes& b, size_t at) {
  uint32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

// The frames of a bank file, decoded.
std::map<uint32_t, SpriteImage> Decode(const Bytes& bank, FrameCoding coding) {
  std::map<uint32_t, SpriteImage> frames;
  uint32_t count = U32(bank, 0);
  for (uint32_t n = 0; n < count; ++n) {
    uint32_t offset = U32(bank, 4 + 4 * n);
    if (offset == 0) continue;
    SpriteImage image;
    if (tools::DecodeFrame(bank.data() + offset, bank.size() - offset, coding, image)) frames[n] = image;
  }
  return frames;
}

bool Same(const SpriteImage& a, const SpriteImage& b) {
  return a.dx == b.dx && a.dy == b.dy && a.w == b.w && a.h == b.h && a.pixels == b.pixels;
}

bool IsTeamPixel(uint8_t p) {
  return p >= tools::RampIndex(tools::kTeamRamp, 0) && p <= tools::RampIndex(tools::kTeamRamp, 15);
}

bool IsHuman(int type) {
  return type != kCharCockroach && type != kCharDog && type != kCharBrazier && type != kCharBomb &&
         type != kCharBeacon && type != kCharBribe && type != kCharDummy;
}

// The banks as the builder wrote them into the default game folder, read once.
class PeopleBanks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    host::SetGameFolder(KV_GAME_DIR);
    std::vector<tools::Member> members;
    std::string why;
    ASSERT_TRUE(tools::ReadContainer("c:\\data\\DATA.FIL", members, why)) << why;
    std::map<std::string, Bytes> data;
    for (tools::Member& m : members) data[m.name] = std::move(m.data);
    people_ = Decode(data.at("MEN2.SPR"), FrameCoding::kRuns);
    shadows_ = Decode(data.at("MENSHAD.SHD"), FrameCoding::kShadowBits);
    effects_ = Decode(data.at("MISC.SPR"), FrameCoding::kRuns);
  }
  static const SpriteImage& Person(int type, anim::Pose pose, int back = 0) {
    return people_.at(anim::PersonFrame(type, pose) + static_cast<uint32_t>(back));
  }
  static std::map<uint32_t, SpriteImage> people_, shadows_, effects_;
};
std::map<uint32_t, SpriteImage> PeopleBanks::people_, PeopleBanks::shadows_, PeopleBanks::effects_;

TEST_F(PeopleBanks, TeamMembersWearTheTeamColourAndThePoliceTheirOwn) {
  const struct {
    int type;
    bool teamColoured;
  } cases[] = {
      {kCharWorker, true},   {kCharFixer, true},     {kCharGangster, true}, {kCharCousin, true},
      {kCharPolice, false},  {kCharTenantM, false},  {kCharTenantF, false}, {kCharChild1, false},
      {kCharChild3, false},  {kCharDelivery, false}, {kCharTenantF2, false},
  };
  for (const auto& c : cases)
    for (uint32_t pose = 0; pose < anim::kPoses; ++pose)
      for (int back = 0; back < 2; ++back) {
        const SpriteImage& f = Person(c.type, static_cast<anim::Pose>(pose), back);
        int team = 0;
        for (uint8_t p : f.pixels) team += IsTeamPixel(p);
        if (c.teamColoured)
          EXPECT_GE(team, 6) << "type " << c.type << " pose " << pose << " back " << back;
        else
          EXPECT_EQ(team, 0) << "type " << c.type << " pose " << pose << " back " << back;
      }
}

// Carried goods and the current-person marker are raised by the type's carry height: the head
// reaches it (a hat may rise a little above), and the feet stand on the anchor. The ghost floats.
TEST_F(PeopleBanks, PeopleStandOnTheAnchorAndReachTheirCarryHeight) {
  for (int type = 0; type < kCharTypeCount; ++type) {
    if (!IsHuman(type) || type == kCharGhost) continue;
    int32_t carry = CHARACTERS[static_cast<size_t>(type)].carryHeight;
    for (int back = 0; back < 2; ++back) {
      const SpriteImage& f = Person(type, anim::kStand, back);
      EXPECT_GE(f.dy + f.h, 0) << "type " << type;
      EXPECT_LE(f.dy + f.h, 2) << "type " << type;
      EXPECT_LE(f.dx, 0) << "type " << type;
      EXPECT_GT(f.dx + f.w, 0) << "type " << type;
      EXPECT_GE(-f.dy, carry - 1) << "type " << type;
      EXPECT_LE(-f.dy, carry + 6) << "type " << type;
      const SpriteImage& lying = Person(type, anim::kFallen, back);
      EXPECT_LT(lying.h, f.h * 3 / 4) << "type " << type;
      EXPECT_GT(lying.w, f.w) << "type " << type;
    }
  }
  auto height = [](int type) { return -Person(type, anim::kStand).dy; };
  EXPECT_LT(height(kCharChild1), height(kCharChild2));
  EXPECT_LT(height(kCharChild2), height(kCharChild3));
  EXPECT_LT(height(kCharChild3), height(kCharWorker));
  EXPECT_GT(Person(kCharBruto, anim::kStand).w, Person(kCharWorker, anim::kStand).w + 3);
}

// Records facing away show the next frame: it must be a picture of the back.
TEST_F(PeopleBanks, BackViewsAreTheirOwnPictures) {
  for (int type = 0; type < kCharTypeCount; ++type) {
    if (!IsHuman(type) && type != kCharDog) continue;
    for (uint32_t pose = 0; pose < anim::kPoses; ++pose)
      EXPECT_FALSE(Same(Person(type, static_cast<anim::Pose>(pose), 0), Person(type, static_cast<anim::Pose>(pose), 1)))
          << "type " << type << " pose " << pose;
  }
  for (anim::Effect fx : {anim::kFxHeli, anim::kFxBomber})
    for (uint32_t i = 0; i < anim::kEffectRuns[fx].frames; ++i) {
      uint32_t front = anim::EffectSprite(fx, i) & 0x1FFF;
      EXPECT_FALSE(Same(effects_.at(front), effects_.at(front + 1))) << "effect " << fx;
    }
}

// The printer never mirrors a shadow, so a shadow must serve a figure facing either way.
TEST_F(PeopleBanks, ShadowsLieUnderTheFigureTheSameBothWaysRound) {
  ASSERT_EQ(shadows_.size(), people_.size());
  for (const auto& [frame, s] : shadows_) {
    ASSERT_GT(s.w, 0) << frame;
    EXPECT_LE(s.dy + s.h, 8) << "frame " << frame;  // on the ground
    EXPECT_GE(s.dy + s.h, 0) << "frame " << frame;
    bool underFeet = false;
    for (int32_t y = 0; y < s.h; ++y)
      for (int32_t x = 0; x < s.w; ++x) {
        int32_t mirrored = -1 - (s.dx + x) - s.dx;
        bool set = s.At(x, y) != 0;
        ASSERT_TRUE(mirrored >= 0 && mirrored < s.w) << "frame " << frame;
        EXPECT_EQ(set, s.At(mirrored, y) != 0) << "frame " << frame << " at " << x << ", " << y;
        if (set && (s.dx + x == 0 || s.dx + x == -1)) underFeet = true;
      }
    EXPECT_TRUE(underFeet) << "frame " << frame;
  }
}

// The builder's check reads the banks as the game loads them and follows the script image.
class PeopleArtCheck : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    testsupport::GameFolderTest::SetUp();
    for (const char* folder : {"data", "gfx", "flics", "palettes"})
      testsupport::CopyFolder(std::string(KV_GAME_DIR) + "/" + folder, Native(folder));
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_ + "-pictures", ec);
    testsupport::GameFolderTest::TearDown();
  }
  // Rebuilds the data container with frame `frame` of bank `file` gone (its offset 0).
  void DropFrame(const std::string& file, uint32_t frame) {
    std::vector<tools::Member> members;
    std::string why;
    ASSERT_TRUE(tools::ReadContainer("c:\\data\\DATA.FIL", members, why)) << why;
    for (tools::Member& m : members)
      if (m.name == file) std::memset(m.data.data() + 4 + 4 * frame, 0, 4);
    ASSERT_TRUE(tools::WriteFileAtomically(Native("data/DATA.FIL"), tools::BuildContainer(members)));
  }
};

std::string Hex(uint32_t id) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", id);
  return text;
}

TEST_F(PeopleArtCheck, EverySpriteTheImageShowsMustBeInTheBanks) {
  std::string why;
  ASSERT_TRUE(tools::CheckPeopleArt(why)) << why;

  const uint32_t hoodRaise = anim::PersonFrame(kCharHoods, anim::kRaise);
  const uint32_t pistolBlow = anim::ToolFrame(kToolGPistol, anim::kToolBlow);
  const uint32_t explosion = anim::EffectSprite(anim::kFxExplosion, 3) & 0x1FFF;
  const uint32_t dummyRising = anim::PersonFrame(kCharDummy, anim::kRising);
  const struct {
    const char* file;
    uint32_t frame;
    std::string expected;
  } cases[] = {
      // A back view the kidnap stream shows when the hood faces away.
      {"MEN2.SPR", hoodRaise + 1, "sprite " + Hex(anim::PersonSprite(kCharHoods, anim::kRaise)) + " (its back view) not found"},
      {"MEN.SPR", pistolBlow, "sprite " + Hex(anim::ToolSprite(kToolGPistol, anim::kToolBlow)) + " not found"},
      {"MISC.SPR", explosion, "sprite " + Hex(anim::EffectSprite(anim::kFxExplosion, 3)) + " not found"},
      // No stream shows it, but every frame of the frame map must be there.
      {"MEN2.SPR", dummyRising, "no person frame " + Hex(anim::SpriteId(anim::kSlotPeople, dummyRising))},
      {"MENSHAD.SHD", 7, "no person frame " + Hex(anim::SpriteId(anim::kSlotShadows, 7))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    testsupport::CopyFolder(std::string(KV_GAME_DIR) + "/data", Native("data"));
    DropFrame(c.file, c.frame);
    EXPECT_FALSE(tools::CheckPeopleArt(why));
    EXPECT_NE(why.find(c.expected), std::string::npos) << why;
  }
}

TEST_F(PeopleArtCheck, TheContactSheetsAreScreenshotsBesideTheGameFolder) {
  std::string why;
  ASSERT_TRUE(tools::WriteContactSheets(why)) << why;
  EXPECT_EQ(tools::ContactSheetFolder(), std::filesystem::path(folder_ + "-pictures"));
  EXPECT_FALSE(Exists("PIC00000.BMP"));
  for (const char* name : {"PEOPLE.BMP", "EFFECTS.BMP"}) {
    std::ifstream in(tools::ContactSheetFolder() / name, std::ios::binary);
    ASSERT_TRUE(in) << name;
    Bytes bmp((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(U32(bmp, 18), 800u);
    EXPECT_EQ(U32(bmp, 22), 600u);
    EXPECT_EQ(bmp[28], 24);
    std::set<uint32_t> colours;
    for (size_t i = 54; i + 2 < bmp.size(); i += 3) colours.insert(bmp[i] | bmp[i + 1] << 8 | bmp[i + 2] << 16);
    EXPECT_GT(colours.size(), 50u) << name;  // pictures, not a blank sheet
  }
}

}  // namespace
