// The frame callback of the front end's scenes and the scene modes: the level introduction, the
// briefings, the level's end and the end of the game.
#include "screens/scenes.h"
#include "screens/screen_state.h"

#include <cstdio>
#include <cstring>

#include "city/game_state.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "game/missions.h"
#include "game/screen_requests.h"
#include "platform/clips.h"
#include "platform/directories.h"
#include "platform/fonts.h"
#include "platform/game_globals.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/text_print.h"
#include "platform/timer.h"
#include "screens/boxes.h"
#include "screens/buttons.h"
#include "screens/front_end_pictures.h"
#include "screens/hotkeys.h"
#include "screens/menus.h"
#include "screens/mode_handlers.h"
#include "screens/modes.h"
#include "world/team_data.h"

// Plays a clip with speech, text and a continue button over it, and moves the game on between
// levels. The mode functions hand MenuFrameCallback to RunMenuScreen: its start phase picks the
// row for CurrentMode, the frame phase draws from that row, and the end phase stops clip and
// track. The row, the end text and the saved box area are shared between these calls, so
// TextReveal and endText must be set before the menu screen runs.
int32_t TextReveal = 1;
const char* EndSpeech = "?";
char SceneTextShown[kMessageBufferSize] = "";

namespace {

constexpr int32_t kSceneFont = 4;
constexpr int32_t kBoxMargin = 16;
constexpr int32_t kContinueHover = 144, kContinueColour = 48;
constexpr int32_t kTextContinue = 623;
constexpr int32_t kLevelNameColour = 112, kLevelNameX = 80, kLevelNameY = 510;
constexpr int32_t kMenuTweakEntry = 112;
constexpr int32_t kLevelCompleteSound = 27;
constexpr int32_t kLastLevel = 5;
constexpr int32_t kCdFlicsOffFrom = 10;
constexpr int32_t kWonReason = 10;
constexpr int32_t kFinalClipFlags = 0x640;

const SceneRow* scene = nullptr;
char endText[kMessageBufferSize] = "";
struct Area {
  int32_t x, y, w, h;
};
Area savedBox{};  // the box area kept in the map buffer, 0 wide when none

// The last row stands in for a mode without its own, so the table may not be empty and the
// catch-all row must stay last.
const SceneRow& SceneOf(int32_t mode) {
  for (int32_t i = 0; i < SceneRowCount; ++i)
    if (SceneRows[i].mode == mode) return SceneRows[i];
  return SceneRows[SceneRowCount - 1];
}

const char* ClipOf(const SceneRow& s) {
  if (s.clip) return s.clip;
  if (!CurrentMap) return kDefaultClipStem;
  return s.text == SceneText::kMapEnd ? CurrentMap->endClip : CurrentMap->introClip;
}

const char* SpeechOf(const SceneRow& s) {
  switch (s.text) {
    case SceneText::kEndOfGame: return EndSpeech;
    case SceneText::kBriefing: return CurrentLevel ? CurrentLevel->voiceStem : nullptr;
    case SceneText::kMapIntro: return CurrentMap ? CurrentMap->voiceStems[0] : nullptr;
    case SceneText::kMapEnd: return CurrentMap ? CurrentMap->voiceStems[1] : nullptr;
    case SceneText::kNone: break;
  }
  return nullptr;
}

int32_t TextIdOf(const SceneRow& s) {
  switch (s.text) {
    case SceneText::kBriefing: return CurrentLevel ? CurrentLevel->briefingText : 0;
    case SceneText::kMapIntro: return CurrentMap ? CurrentMap->introTexts[0] : 0;
    case SceneText::kMapEnd: return CurrentMap ? CurrentMap->introTexts[1] : 0;
    default: return 0;
  }
}

// The scene's text, expanded and wrapped in its area; empty for none.
const char* PrepareText(const SceneRow& s) {
  if (s.text == SceneText::kNone) return "";
  if (s.text == SceneText::kEndOfGame) return endText;
  const int32_t id = TextIdOf(s);
  CurrentFont = Fonts[kSceneFont];
  return id ? ExpandText(GetText(id), s.width, 0, 0) : "";
}

void DrawContinue(Button* b) {
  // The picture under the button is kept in the map buffer before drawing, so SceneFrame can put
  // it back before the next clip frame.
  CopyWorkToMap(b->x, b->y, b->width, b->height);
  DrawShadedBevelBox(b->x, b->y, b->width, b->height);
  CurrentFont = TextFont;
  TextBackground = kTextNoBackground;
  TextShadow = 0;
  TextColour = Mouse && Mouse->overButton == b ? kContinueHover : kContinueColour;
  SetTextPos(b->x, b->y + (b->height - FontHeight()) / 2);
  PrintCentred(GetText(kTextContinue), b->x + b->width / 2);
  AddUpdateRegn(b->x, b->y, b->width, b->height);
}

void DrawText(const SceneRow& s, const char* full) {
  CurrentFont = Fonts[kSceneFont];
  std::snprintf(SceneTextShown, sizeof SceneTextShown, "%s", full);
  const int32_t length = static_cast<int32_t>(std::strlen(SceneTextShown));
  if (length && TextReveal >= 0) {
    // Letters due since the screen opened: at 4 ticks a letter, 40 ticks give 10, and the
    // terminator at index 10 leaves letters 0 to 9. The row's ticksPerLetter must not be 0 when
    // the reveal is on.
    const int32_t n = (InternalClock - MenuScreenStart) / s.ticksPerLetter;
    // The last two letters appear together: a text of 10 shows 8 at n = 8 and all 10 at n = 9. A
    // negative n counts as 0, which shows nothing.
    if (n < length - 1) SceneTextShown[n > 0 ? n : 0] = '\0';
  }
  TextBackground = kTextNoBackground;
  TextShadow = 0;
  TextColour = s.colour;
  SetTextPos(s.x, s.y);
  TextRight = s.x + s.width;
  // Measured on the full text, so the box has its final size while the letters are still
  // appearing.
  const int32_t height = TextHeight(full);
  if (s.boxWidth) {
    savedBox = {s.boxX, s.boxY, s.boxWidth, height + kBoxMargin};
    // A box reaching below the screen is cut at the bottom edge: 80 rows starting 50 above it
    // become 50.
    if (savedBox.y + savedBox.h > kScreenHeight) savedBox.h = kScreenHeight - savedBox.y;
    CopyWorkToMap(savedBox.x, savedBox.y, savedBox.w, savedBox.h);
    DrawShadedBevelBox(savedBox.x, savedBox.y, savedBox.w, savedBox.h);
    AddUpdateRegn(savedBox.x, savedBox.y, savedBox.w, savedBox.h);
  } else {
    AddUpdateRegn(s.x, s.y, s.width, height);
  }
  PrintText(SceneTextShown);
}

void DrawLevelName() {
  if (!CurrentLevel) return;
  CurrentFont = TextFont;
  TextColour = kLevelNameColour;
  TextShadow = 1;
  SetTextPos(0, kLevelNameY);
  PrintCentred(GetText(CurrentLevel->levelNameText), kLevelNameX);
  TextShadow = 0;
  AddUpdateRegn(0, kLevelNameY, kScreenWidth, FontHeight());
}

void StartScene() {
  scene = &SceneOf(CurrentMode);
  // A box area left from the previous scene would make the first frame copy an old picture over
  // the new clip.
  savedBox = {};
  SceneTextShown[0] = '\0';
  if (scene->text == SceneText::kBriefing) CheckMissionGoal(MyTeam, 0);
  InitSpoolFlic(FlicsDir, ClipOf(*scene), 0, 0, 0);
  const char* speech = SpeechOf(*scene);
  // A null stem, an empty one or one starting with a question mark plays no speech.
  if (speech && speech[0] && speech[0] != '?') {
    char name[32];
    std::snprintf(name, sizeof name, "%s.WAV", speech);
    PlayTrack(LangSfxDir, name, 1, 0);
  }
  MusicLevel = 1;
  PaletteTweakIndex = kMenuTweakEntry;
}

void SceneFrame() {
  if (!bSpoolReady) {
    if (Mouse) ReadMouse(Mouse);
    return;
  }
  SavedPrintState kept;
  Button* cont = FindButton(kContinueButton);
  if (cont) CopyMapToWork(cont->x, cont->y, cont->width, cont->height);
  const char* text = PrepareText(*scene);
  // The box goes back to the kept picture, as the button did above, before the clip moves on;
  // otherwise the next clip frame would be laid over old text.
  if (savedBox.w) CopyMapToWork(savedBox.x, savedBox.y, savedBox.w, savedBox.h);
  PlaySpoolFrame(1);
  if (ClipStarting) return;
  if (cont) DrawContinue(cont);
  if (text[0]) DrawText(*scene, text);
  if (scene->levelName) DrawLevelName();
}

void RunScene(int32_t reveal) {
  // Clicks made before the scene are dropped, so they cannot press its continue button.
  ClearMouseClicks();
  MenuPause.store(1);
  TextReveal = reveal;
  RunMenuScreen(menu_lists::Continue, GfxDir, nullptr, nullptr, MenuFrameCallback);
}

const EndGameRow* EndRowOf(int32_t reason) {
  for (int32_t i = 0; i < EndGameRowCount; ++i)
    if (EndGameRows[i].reason == reason) return &EndGameRows[i];
  return nullptr;
}

void PlayFinalClip(int32_t flags) {
  PlayTrack(LangSfxDir, "V_END.WAV", 1, 0);
  PlaySpoolModal(FlicsDir, kFinalClip, flags);
  StopTrack();
}

}  // namespace

void MenuFrameCallback(int32_t phase) {
  if (phase == 0) {
    StartScene();
  } else if (phase > 0) {
    if (scene) SceneFrame();
  } else {
    StopSpool();
    StopTrack();
    scene = nullptr;
  }
}

void MapIntro() { RunScene(1); }

void Briefing() {
  RunScene(1);
  SetMode(kModeFromInGameOpts);
}

// Works as Briefing does but with the reveal at -1, so the text is whole from the first frame that
// draws it.
void Briefing2() {
  RunScene(-1);
  SetMode(kModeFromInGameOpts);
}

void LevelComplete() {
  ClearMouseClicks();
  MenuPause.store(1);
  PlaySfx(kLevelCompleteSound, 0);
  TextReveal = 1;
  // The last level ends here: LevelNo goes back to 0 and the function returns before a row for a
  // next level is looked up.
  if (LevelNo == kLastLevel) {
    PlayFinalClip(kFinalClipFlags);
    LevelNo = 0;
    PopMode();
    return;
  }
  // Worked out before LevelNo moves: finishing level 2 compares the map of row 3 with that of row
  // 2. The ending scene and the reload below are for a change of map only.
  const bool sameMap = LevelRow(LevelNo + 1).mapIndex == LevelRow(LevelNo).mapIndex;
  if (!sameMap) RunMenuScreen(menu_lists::Continue, GfxDir, nullptr, nullptr, MenuFrameCallback);
  ++LevelNo;
  SelectLevelTables();
  if (sameMap) {
    PopMode();
  } else {
    if (LevelNo == kCdFlicsOffFrom) fCDFlics = 0;
    FreeMap();
    LoadLevelMap(LevelNo, 0);
  }
  SetMode(kModeScrollMap);
  SetMode(kModeBriefing);
  if (!sameMap) SetMode(kModeMapIntro);
  SetMode(kModeReStartMission);
  SetMode(kModeSaveStart);
  SetMode(kModeStartMission);
}

void ShowEndGame() {
  FlushInput();
  // The game's clock stands behind the end of the game, as behind every scene.
  MenuPause.store(1);
  // Kept in a local because EndReason is zeroed after the clip, while the test that pops the mode
  // comes later still.
  const int32_t reason = EndReason;
  const EndGameRow* row = EndRowOf(reason);
  // Defaults for a reason without a row: no text is drawn, and the question mark keeps StartScene
  // from playing speech.
  endText[0] = '\0';
  EndSpeech = "?";
  if (row && row->textId) {
    SavedPrintState kept;
    CurrentFont = Fonts[kSceneFont];
    std::snprintf(endText, sizeof endText, "%s", ExpandText(GetText(row->textId), SceneOf(kModeShowEndGame).width, 0, 0));
  }
  if (row) EndSpeech = row->speech;
  // Reason 10 skips the text screen and goes straight to the final clip, which then also carries
  // the unskippable flag.
  if (reason != kWonReason) {
    TextReveal = -1;
    RunMenuScreen(menu_lists::ContinueEndGame, GfxDir, nullptr, nullptr, MenuFrameCallback);
  }
  if (Mouse) HideMouse(Mouse);
  PlayFinalClip(reason == kWonReason ? kFinalClipFlags | kClipUnskippable : kFinalClipFlags);
  EndReason = 0;
  if (Mouse) ShowMouse(Mouse);
  // A won game has no screen whose continue button would leave the mode.
  if (reason == kWonReason) PopMode();
}
