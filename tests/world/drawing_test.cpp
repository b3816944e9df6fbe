// The world drawing: a small scene of objects printed from test banks, read back from the work
// buffer as text, with the update rectangles of each frame; the overlays in a test font.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "world/houses.h"
#include "game/control_commands.h"
#include "game/step_clock.h"
#include "host/exit.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/memory.h"
#include "platform/palettes.h"
#include "world/map_view.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/sprites_internal.h"
#include "platform/text_print.h"
#include "platform/window.h"
#include "platform/clip_window.h"
#include "screens/menus.h"
#include "world/selection.h"
#include "tests/support/game_folder.h"
#include "tools/spr_writer.h"
#include "tools/loaded_block.h"
#include "world/drawing.h"
#include "world/objects.h"

namespace {

constexpr uint16_t kBackground = 0xF7DE;
constexpr int32_t kSlot = 20, kTeamSlot = 21;
constexpr int32_t kTable = 100;      // the plain bank's lookup table
constexpr int32_t kTeamTable = 70;   // team-coloured: drawn through 70 + 2 x teamremap
constexpr int32_t kFontTable = 90;
constexpr int32_t kLetterColour = 7;
constexpr int32_t kOriginX = 100, kOriginY = 50;

// Frames of the plain bank.
enum : int32_t { kMark, kPerson, kOther, kBlock, kTall, kAlternative };

tools::SpriteImage Art(int32_t dx, int32_t dy, const std::vector<std::string>& rows) {
  tools::SpriteImage image{dx, dy, static_cast<int32_t>(rows[0].size()),
                           static_cast<int32_t>(rows.size()), {}};
  for (const std::string& row : rows)
    for (char c : row) image.pixels.push_back(c == '.' ? 0 : static_cast<uint8_t>(c - '0'));
  return image;
}

// Pictures read back: '.' the background, '1' to '9' index n of the plain bank's table, 'a' to
// 'i' index 1 to 9 of team 2's table, 'n' the figures' colour, 'L' the letters' colour, 'k'
// colour 0 of table 0 (the attackers' figure background), '?' anything else.
char Describe(uint16_t v) {
  if (v == kBackground) return '.';
  if (v == 0) return 'k';
  int32_t t = v >> 8, i = v & 0xFF;
  if (t == kTable && i >= 1 && i <= 9) return static_cast<char>('0' + i);
  if (t == kTeamTable + 4 && i >= 1 && i <= 9) return static_cast<char>('a' + i - 1);
  if (t == kFontTable && i == kOverlayColour) return 'n';
  if (t == kFontTable && i == kLetterColour) return 'L';
  return '?';
}

std::string Rows(const std::vector<std::string>& rows) {
  std::string out;
  for (const std::string& row : rows) out += row + "\n";
  return out;
}

// Glyphs of the test font: 3 x 5 digits and an 'A'; every other character is invisible.
const std::map<char, std::vector<std::string>> kGlyphs = {
    {'0', {"111", "1.1", "1.1", "1.1", "111"}}, {'1', {".1.", "11.", ".1.", ".1.", "111"}},
    {'2', {"11.", "..1", ".1.", "1..", "111"}}, {'3', {"11.", "..1", ".1.", "..1", "11."}},
    {'5', {"111", "1..", "11.", "..1", "11."}}, {'7', {"111", "..1", ".1.", ".1.", ".1."}},
    {'A', {".1.", "1.1", "111", "1.1", "1.1"}},
};

class DrawingTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    testsupport::CopyFolder(std::string(KV_GAME_DIR) + "/palettes", Native("palettes"));
    std::snprintf(PaletteDir, sizeof PaletteDir, "c:\\palettes\\");
    gcDetectPixelFormat(0xF800, 0x07E0);
    AllocScreenBuffers();
    // Every table entry names itself: table t, index i holds t x 256 + i.
    for (int32_t i = 0; i < kPaletteTableCount * kPaletteEntries; ++i)
      PaletteTables[i] = static_cast<uint16_t>(i);
    for (size_t i = 0; i < kWorkBufferSize / 2; ++i) WorkBuffer[i] = kBackground;
    for (size_t i = 0; i < kMapBufferSize / 2; ++i) MapBuffer[i] = kBackground;
    ResetOppnList();
    EmptySpriteSlots();
    tools::SpriteBankWriter plain(kSlot, false);
    plain.Set(kMark, Art(-4, -1, {"11111111", "11111111", "11111111"}));
    plain.Set(kPerson, Art(-2, -5, {"2222", "2..2", "2222", "2222", "2222", "2222"}));
    plain.Set(kOther, Art(-2, -5, {"3333", "3333", "3.33", "3333", "3333", "3333"}));
    plain.Set(kBlock, Art(0, 0, {"4"}));
    plain.Set(kAlternative, Art(0, 0, {"6"}));
    std::vector<std::string> box(16, "5..........5");
    box.front() = box.back() = "555555555555";
    plain.Set(kTall, Art(-6, -15, box));
    RegisterSpriteBank(tools::LoadedBlock(plain.Build()), SpriteId(kSlot, 0), 0, kTable, -1, -1);
    tools::SpriteBankWriter team(kTeamSlot, false);
    team.Set(0, Art(-2, -5, {"1221", "1221", "1221", "1221", "1221", "1221"}));
    RegisterSpriteBank(tools::LoadedBlock(team.Build()), SpriteId(kTeamSlot, 0), 0, kTeamTable, -1, -1);
    BuildFont();
    ScreenOriginX = kOriginX;
    ScreenOriginY = kOriginY;
    AltBuildingView = 0;
    GamePaused = 0;
    MenuPause = 0;
    CtrlHeld = 0;
  }
  void TearDown() override {
    for (Font*& f : Fonts) f = nullptr;
    CurrentFont = nullptr;
    TextShadow = 1;
    ResetCompositeBoxes();
    FreeSpriteSlots();
    OppnList = nullptr;
    FreeScreenBuffers();
    FreePalettes();
    DrawDepth = WritePriority = NoDepthTest = SpriteIdOffset = 0;
    SpriteRemap = 1;
    ScreenOriginX = ScreenOriginY = 0;
    AltBuildingView = 0;
    GamePaused = 0;
    MenuPause = 0;
    CtrlHeld = 0;
    GameFolderTest::TearDown();
  }

  void BuildFont() {
    for (const auto& [c, rows] : kGlyphs)
      glyphFrames_[c] = tools::EncodeFrame(Art(0, 0, rows), FrameCoding::kGlyphBits);
    font_.glyphs = glyphTable_;
    for (int32_t g = 0; g < kFontGlyphSlots; ++g) {
      auto it = glyphFrames_.find(static_cast<char>(g + 0x1F));
      glyphTable_[g] = it != glyphFrames_.end() ? it->second.data() : font_.invisibleGlyph;
    }
    font_.palette = PaletteTable(kFontTable);
    font_.spacingAfter = 1;
    font_.lineHeight = 6;
    font_.glyphKind = 0;
    font_.initialised = 1;
    Fonts[kOverlayFont] = &font_;
    Fonts[5] = &font_;
    TextShadow = 0;  // the pictures show the glyphs without their drop shadow
  }

  // A record at drawing point (x, y) of the view, linked after `after` (the head by default).
  OPPN* At(int32_t x, int32_t y, uint32_t gfx, OPPN* after = nullptr) {
    OPPN* rec = AllocOppn();
    AddOppn(after ? after : &ProtoOppn, rec, 0, 0);
    rec->main_prg.set(PRG_Dummy_prg);
    Place(rec, x, y);
    rec->gfx = gfx;
    rec->teamremap = 1;
    return rec;
  }
  static void Place(OPPN* rec, int32_t x, int32_t y) {
    rec->scrnx = x + kOriginX - ViewRect.x;
    rec->scrny = y + kOriginY - ViewRect.y;
  }
  // One frame as the game tick draws it: the background of the last one put back, the print
  // clipped to the view.
  static void Frame() {
    RestoreRegns();
    SetClipWindow(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height, 0);
    PrintNME();
  }
  // The update list as text ("x,y wxh" a line), emptied as the present would.
  static std::string Updates() {
    std::string out;
    for (int32_t i = 0; i < UpdateList.count; ++i) {
      const REGN& r = UpdateList.start[i];
      out += std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
             std::to_string(r.height) + "\n";
    }
    EmptyRegnList(UpdateList);
    return out;
  }
  static std::string Picture(int32_t x, int32_t y, int32_t w, int32_t h) {
    std::string out;
    for (int32_t row = y; row < y + h; ++row) {
      for (int32_t col = x; col < x + w; ++col)
        out += Describe(WorkBuffer[row * kScreenWidth + col]);
      out += '\n';
    }
    return out;
  }
  static void SetPriority(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t value) {
    for (int32_t row = y; row < y + h; ++row)
      for (int32_t col = x; col < x + w; ++col)
        PriorityMap[(row - ViewRect.y + 8) * kMapBufferWidth + col - ViewRect.x + 16] = value;
  }

  Font font_{};
  const uint8_t* glyphTable_[kFontGlyphSlots] = {};
  std::map<char, tools::Bytes> glyphFrames_;
};

int32_t Sprite(int32_t frame) { return SpriteId(kSlot, frame); }

// The scene: a person over a ground mark that comes later in the list, a hidden object, two
// overlapping objects of equal depth (the second team-coloured), and a raised object behind a
// building whose front half is lower than the object's ground point.
TEST_F(DrawingTest, GoldenSceneAndItsUpdateRectangles) {
  OPPN* person = At(30, 50, Sprite(kPerson));
  OPPN* mark = At(31, 50, Sprite(kMark), person);
  mark->flags |= OF_GROUNDLAYER;
  OPPN* hidden = At(38, 50, Sprite(kOther), mark);
  hidden->flags |= OF_NOTDRAWN;
  OPPN* first = At(42, 54, Sprite(kOther), hidden);
  OPPN* second = At(44, 54, SpriteId(kTeamSlot, 0), first);
  second->teamremap = 2;
  // On the ground at (54, 56), raised 6: depth 24 + 8 = 32, priority 20; with the height in
  // the depth it would be 16.
  OPPN* raised = At(54, 56, Sprite(kPerson), second);
  raised->zadjust = -6;
  SetPriority(52, 45, 2, 6, 24);
  SetPriority(54, 45, 2, 6, 18);

  Frame();
  EXPECT_EQ(Picture(24, 43, 36, 14), Rows({"....................................",
                                           "....................................",
                                           "....2222......................22....",
                                           "....2..2.......................2....",
                                           "....2222......................22....",
                                           "....2222......................22....",
                                           "...12222111.....33abba........22....",
                                           "...12222111.....33abba........22....",
                                           "...11111111.....3.abba..............",
                                           "................33abba..............",
                                           "................33abba..............",
                                           "................33abba..............",
                                           "....................................",
                                           "...................................."}));
  // Ground layer first, then the normal layer in list order; the hidden object adds nothing.
  EXPECT_EQ(Updates(), Rows({"26,49 10x3", "28,45 4x6", "40,49 4x6", "42,49 4x6", "52,45 4x6"}));
  EXPECT_EQ(hidden->pRegion, 0u);

  // A small step merges old and new, a jump adds both, an object no longer drawn refreshes its
  // old place once, and one that stayed refreshes its place.
  Place(person, 31, 50);
  Place(first, 80, 54);
  second->gfx = 0;
  Frame();
  EXPECT_EQ(Updates(), Rows({"26,49 10x3", "28,45 6x6", "40,49 4x6", "78,49 4x6", "42,49 4x6",
                             "52,45 4x6"}));
  EXPECT_EQ(second->pRegion, 0u);
  EXPECT_EQ(Picture(24, 43, 36, 14), Rows({"....................................",
                                           "....................................",
                                           ".....2222.....................22....",
                                           ".....2..2......................2....",
                                           ".....2222.....................22....",
                                           ".....2222.....................22....",
                                           "...11222211...................22....",
                                           "...11222211...................22....",
                                           "...11111111.........................",
                                           "....................................",
                                           "....................................",
                                           "....................................",
                                           "....................................",
                                           "...................................."}));
  Frame();
  EXPECT_EQ(Updates(), Rows({"26,49 10x3", "28,45 6x6", "78,49 4x6", "52,45 4x6"}));
}

// The rectangle an object covered stays its own after the restore list was emptied and refilled
// by other objects, and a killed object's program refreshes it.
TEST_F(DrawingTest, LastDrawnRectanglesOutliveTheRestoreList) {
  OPPN* walker = At(100, 100, Sprite(kPerson));
  Frame();
  EXPECT_EQ(Updates(), Rows({"98,95 4x6"}));
  // A newcomer drawn before it takes its restore entry; the walker's old place is still known.
  At(300, 80, Sprite(kPerson));
  Place(walker, 200, 100);
  Frame();
  EXPECT_EQ(Updates(), Rows({"298,75 4x6", "98,95 4x6", "198,95 4x6"}));

  RestoreRegns();
  KillOppn(walker);
  ProcessNME();
  EXPECT_EQ(Updates(), Rows({"198,95 4x6"}));
  EXPECT_EQ(Picture(198, 95, 4, 6), Rows({"....", "....", "....", "....", "....", "...."}));
}

// The world is drawn with the depth test and with restore rectangles whatever the state before;
// afterwards both are off and the clip window is the whole screen again.
TEST_F(DrawingTest, WorldModeHoldsOnlyWhileDrawing) {
  At(100, 100, Sprite(kPerson));
  SetPriority(98, 95, 2, 6, 254);
  NoDepthTest = 1;
  RestoreRecording = 0;
  Frame();
  EXPECT_EQ(Picture(98, 95, 4, 2), Rows({"..22", "...2"}));
  EXPECT_EQ(RestoreList.count, 1);
  EXPECT_EQ(NoDepthTest, 1);
  EXPECT_EQ(RestoreRecording, 0);
  EXPECT_EQ((std::vector<int32_t>{ClipWindow.left, ClipWindow.top, ClipWindow.right,
                                  ClipWindow.bottom}),
            (std::vector<int32_t>{0, 0, kScreenWidth, kScreenHeight}));
  EXPECT_EQ(CurrentActivity, nullptr);
}

TEST_F(DrawingTest, TheAlternativeBuildingViewDrawsTheAlternativeParts) {
  const CompositePart parts[] = {
      {static_cast<int32_t>(static_cast<uint32_t>(Sprite(kBlock)) | kPrintFrameOffset), 0, 0, 0},
      {-1, 0, 0, 0}};
  CompositeBox box{-1, -1, -1, -1};
  CompositeSprites[1] = {parts, &box};
  ComputeCompositeBounds();
  At(100, 100, CompositeId(1));
  for (auto [view, shown] : {std::pair{0, "4"}, std::pair{1, "6"}}) {
    AltBuildingView = view;
    Frame();
    EXPECT_EQ(Picture(100, 100, 1, 1), Rows({shown})) << view;
  }
}

TEST_F(DrawingTest, PrinterErrorsAndPendingErrorsAreFatal) {
  OPPN* rec = At(100, 100, CompositeId(5));  // no composite is known yet
  EXPECT_EQ(testsupport::ExpectFatal([] { Frame(); }),
            "Error = Attempt to print illegal frame no. (0x5)\n");
  host::ResetExitState();
  ClearError();
  rec->gfx = Sprite(kPerson);
  SetErrorDetail("Called FillPixelRegn with invalid pars.", 3);
  EXPECT_EQ(testsupport::ExpectFatal([] { PrintNME(); }),
            "Error = Called FillPixelRegn with invalid pars. (0x3)\n");
}

// Overlays are read around a tall frame whose box holds them: anchor (100, 100), box 94 to 105
// by 85 to 100.
class OverlayTest : public DrawingTest {
 protected:
  OPPN* Tall(int32_t kind) {
    OPPN* rec = At(100, 100, Sprite(kTall));
    rec->specialaction = kind;
    return rec;
  }
  static std::string Box() { return Picture(94, 85, 12, 16); }
  static bool Shows(int32_t x, int32_t y) {
    return Describe(WorkBuffer[y * kScreenWidth + x]) == 'n';
  }
};

TEST_F(OverlayTest, TheCountShowsTheTypeInsideItsHouse) {
  OPPN* rec = Tall(SA_COUNT);
  rec->oppntype = 2;
  rec->htk = 4;
  HOUSE* house = HouseSlot(3);
  house->insideByType[2] = 3;
  rec->currSite.set(house);
  Frame();
  EXPECT_EQ(Box(), Rows({"555555555555",
                         "5..........5",
                         "5..........5",
                         "5..........5",
                         "5..........5",
                         "5.......nn.5",
                         "5.........n5",
                         "5........n.5",
                         "5.........n5",
                         "5.......nn.5",
                         "5..........5",
                         "5..........5",
                         "5..........5",
                         "5..........5",
                         "5..........5",
                         "555555555555"}));
  // Above 9 it moves 2 further right.
  house->insideByType[2] = 12;
  rec->specialaction = SA_COUNT;
  Frame();
  EXPECT_EQ(Picture(104, 90, 8, 1), Rows({".n..nn.."}));

  // No count for fewer than 2, for a dead person, for types above 3 or without a site.
  struct Case {
    int32_t inside, htk, type;
    bool site;
  };
  for (const Case& c : {Case{1, 4, 2, true}, Case{3, 0, 2, true}, Case{3, 4, 4, true},
                        Case{3, 4, 2, false}}) {
    house->insideByType[c.type] = c.inside;
    rec->oppntype = c.type;
    rec->htk = c.htk;
    rec->currSite.set(c.site ? house : nullptr);
    rec->specialaction = SA_COUNT;
    Frame();
    EXPECT_FALSE(Shows(102, 90) || Shows(103, 90) || Shows(104, 90) || Shows(106, 90))
        << c.inside << " " << c.htk << " " << c.type << " " << c.site;
  }
}

// Set while the game runs the count shows for two frames; set while it is paused it stays until
// the game runs again.
TEST_F(OverlayTest, TheCountLastsTwoFramesOrThePause) {
  struct Case {
    const char* pause;
    std::atomic<int32_t>* flag;
  };
  for (const Case& c : {Case{"running", nullptr}, Case{"paused", &GamePaused},
                        Case{"menu", &MenuPause}}) {
    OPPN* rec = Tall(SA_COUNT);
    rec->oppntype = 0;
    rec->htk = 1;
    HouseSlot(0)->insideByType[0] = 2;
    rec->currSite.set(HouseSlot(0));
    if (c.flag) *c.flag = 1;
    std::vector<int32_t> kinds;
    for (int frame = 0; frame < 4; ++frame) {
      Frame();
      kinds.push_back(rec->specialaction);
      EXPECT_TRUE(Shows(102, 90)) << c.pause << " frame " << frame;
      if (!c.flag && frame == 1) break;
    }
    if (c.flag) {
      EXPECT_EQ(kinds, (std::vector<int32_t>{2, 2, 2, 2})) << c.pause;
      *c.flag = 0;
      Frame();
      EXPECT_TRUE(Shows(102, 90)) << c.pause;
    } else {
      EXPECT_EQ(kinds, (std::vector<int32_t>{2, 0}));
    }
    EXPECT_EQ(rec->specialaction, SA_NONE) << c.pause;
    Frame();
    EXPECT_FALSE(Shows(102, 90)) << c.pause;
    KillOppn(rec);
    ProcessNME();
  }
}

TEST_F(OverlayTest, TaskCountsAreCentredAndAttackersHaveABackground) {
  OPPN* money = Tall(SA_TASKCOUNT);
  money->taskcount = 12;
  Frame();
  // Width 8 centred on 99: from 95, rows 97 to 101, over the frame's bottom edge.
  EXPECT_EQ(Picture(94, 97, 10, 5), Rows({"5.n..nn...", "5nn....n..", "5.n...n...", "55n55n5555",
                                          ".nnn.nnn.."}));
  EXPECT_EQ(money->specialaction, SA_TASKCOUNT);

  money->specialaction = SA_AGGRESSORS;
  money->numaggressors = 7;
  Frame();
  // From 101, 89: a cell of colour 0 one glyph wide and a line high.
  EXPECT_EQ(Picture(100, 89, 6, 6),
            Rows({".nnnk5", ".kknk5", ".knkk5", ".knkk5", ".knkk5", ".kkkk5"}));
  EXPECT_EQ(money->specialaction, SA_AGGRESSORS);
  CtrlHeld = 1;
  Frame();
  EXPECT_EQ(Picture(100, 89, 6, 1), Rows({".nnnk5"})) << "drawn once more";
  EXPECT_EQ(money->specialaction, SA_NONE);
}

// Figures are drawn only over a drawn sprite and only wholly inside the clip window, kept 6
// pixels from its sides except for the centred task count.
TEST_F(OverlayTest, FiguresStayInsideTheClipWindow) {
  struct Case {
    int32_t kind, x, y;
    bool shown;
  };
  const Case cases[] = {
      {SA_AGGRESSORS, 5, 100, true},    {SA_AGGRESSORS, 4, 100, false},
      {SA_AGGRESSORS, 789, 100, true},  {SA_AGGRESSORS, 790, 100, false},
      {SA_AGGRESSORS, 100, 43, true},   {SA_AGGRESSORS, 100, 42, false},
      {SA_TASKCOUNT, 3, 100, true},     {SA_TASKCOUNT, 2, 100, false},
      {SA_TASKCOUNT, 799, 100, true},   {SA_TASKCOUNT, 800, 100, false},
      {SA_TASKCOUNT, 100, 445, true},   {SA_TASKCOUNT, 100, 446, false},
  };
  for (const Case& c : cases) {
    OPPN* rec = Tall(c.kind);
    Place(rec, c.x, c.y);
    rec->numaggressors = 7;
    rec->taskcount = 7;
    Frame();
    int32_t left = c.kind == SA_AGGRESSORS ? c.x + 1 : c.x - 1 - 2;
    int32_t top = c.kind == SA_AGGRESSORS ? c.y - 11 : c.y - 3;
    EXPECT_EQ(Shows(left, top), c.shown) << c.kind << " at " << c.x << ", " << c.y;
    KillOppn(rec);
    ProcessNME();
    RestoreRegns();
    for (size_t i = 0; i < kWorkBufferSize / 2; ++i) WorkBuffer[i] = kBackground;
  }
  // Nothing without a sprite.
  OPPN* rec = Tall(SA_AGGRESSORS);
  rec->gfx = 0;
  rec->numaggressors = 7;
  Frame();
  EXPECT_FALSE(Shows(101, 89));
  EXPECT_EQ(rec->pRegion, 0u);
}

// A letter of the introduction's text: character, font and colour from the record; without a
// sprite its box, clipped to the clip window, is what it restores and refreshes.
TEST_F(OverlayTest, LettersKeepTheirBoxAsTheirRegion) {
  OPPN* letter = At(200, 100, 0);
  letter->specialaction = SA_LETTER;
  letter->id = 0x1200 + 'A';
  letter->tool = 5;
  letter->teamno = kLetterColour;
  letter->blkxpos = 4;
  letter->blkypos = 6;
  Frame();
  EXPECT_EQ(Picture(200, 100, 4, 5), Rows({".L..", "L.L.", "LLL.", "L.L.", "L.L."}));
  EXPECT_NE(letter->pRegion, 0u);
  EXPECT_EQ(Updates(), Rows({"200,100 4x6"}));

  // Half outside the clip window: the box is cut, the letter still printed.
  Place(letter, 798, 100);
  Frame();
  EXPECT_EQ(Updates(), Rows({"200,100 4x6", "798,100 2x6"}));
  EXPECT_EQ(Picture(798, 100, 2, 1), Rows({".L"}));
  // Wholly outside it: no box, and the old one is refreshed once.
  Place(letter, 300, 100);
  RestoreRegns();
  SetClipWindow(0, 0, 100, 100, 0);
  PrintNME();
  EXPECT_EQ(letter->pRegion, 0u);
  EXPECT_EQ(Updates(), Rows({"798,100 2x6"}));
  EXPECT_EQ(Picture(300, 100, 4, 1), Rows({".L.."}));
  // A font that does not exist prints nothing.
  letter->tool = 9;
  Place(letter, 400, 100);
  Frame();
  EXPECT_EQ(Picture(400, 100, 4, 5), Rows({"....", "....", "....", "....", "...."}));
}

}  // namespace
