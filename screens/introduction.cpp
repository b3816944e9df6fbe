// The introduction text: lines of letters that fly in and rise under the title clip.
#include "screens/introduction.h"

#include <cstdio>
#include <cstring>

#include "platform/clip_window.h"
#include "platform/clips.h"
#include "platform/directories.h"
#include "platform/fonts.h"
#include "platform/mode_trace.h"
#include "platform/printers.h"
#include "platform/random.h"
#include "platform/screen_buffers.h"
#include "platform/text.h"
#include "platform/text_print.h"
#include "platform/timer.h"
#include "platform/transitions.h"
#include "game/step_clock.h"
#include "screens/frame_display.h"
#include "screens/front_end_pictures.h"
#include "screens/menus.h"
#include "screens/mode_handlers.h"
#include "screens/modes.h"
#include "world/drawing.h"
#include "world/map_view.h"
#include "world/objects.h"
#include "world/programs.h"

namespace {

// Text bytes are cast to uint8_t before they are compared with this, since 0xC0 in a signed char
// would be negative and never match.
constexpr uint8_t kLineBreak = 0xC0;
constexpr int32_t kTextIntroduction = 1024;
constexpr int32_t kIntroFont = 5;
constexpr int32_t kWipeCentre = 373;
constexpr int32_t kTextTop = 405, kTextHeight = 187;
constexpr int32_t kMarginWidth = 32, kMarginHeight = 227;
constexpr int32_t kViewTopInGame = 32;

// The letters' command strings, by the row kept in infostr's upper bits; the lower byte is the
// position of the next command.
constexpr const char* kLetterCommands[] = {"AU"};
// infostr 0x0001 means row 0, position 1, so the next command is "U".
constexpr int32_t kCommandRowShift = 8, kCommandPositionMask = 0xFF;

// "A": the letter flies in from a random side over 20 frames and rests until frame 26.
constexpr int32_t kFlyFrames = 20, kFlyEnd = 26;
constexpr int32_t kFlyRight = 584, kFlyLeft = 216, kFlySpread = 368;
// "U": the letter rises 2 pixels a frame.
constexpr int32_t kRisePerFrame = 2;

// IntroText walks through this copy with a pointer for as long as the screen runs.
char introText[kMessageBufferSize];

// Makes one object per character of the line and returns how many it got. Without the font it
// makes none.
int32_t StartLine(const char* line, int32_t length, int32_t colour) {
  char text[kMessageBufferSize];
  std::snprintf(text, sizeof text, "%.*s", static_cast<int>(length), line);
  CurrentFont = Fonts[kIntroFont];
  if (!CurrentFont) return 0;
  // Centres the line in the band: a text 136 wide starts at 32 + (736 - 136) / 2 = 332.
  int32_t x = kIntroBandLeft + (kIntroBandWidth - TextWidth(text, 1)) / 2;
  const int32_t lineHeight = FontHeight();
  int32_t made = 0;
  for (const char* c = text; *c; ++c) {
    const uint8_t ch = static_cast<uint8_t>(*c);
    const int32_t advance = CharWidth(ch);
    // With no spare record the letter is left out, but x still advances below, so the other
    // letters keep their places.
    if (OPPN* rec = AllocOppnIfSpare()) {
      AddOppn(&ProtoOppn, rec, 0, 0);
      rec->scrnx = x;
      rec->scrny = kIntroLineY;
      rec->main_prg.set(PRG_Text_prg);
      // The general fields carry the letter here: id the character, tool the font, teamno the
      // colour, blkxpos and blkypos its advance and line height. Text_prg needs the height to tell
      // when the letter has left the band.
      rec->id = ch;
      rec->tool = kIntroFont;
      rec->teamno = colour;
      rec->blkxpos = advance;
      rec->blkypos = lineHeight;
      rec->specialaction = SA_LETTER;
      rec->infostr = 0;
      // -1 makes Text_prg fetch the first command on its first call.
      rec->task = -1;
      ++made;
    }
    x += advance;
  }
  return made;
}

// Starts the next line of the text at `at`; returns the position after it.
const char* NextLine(const char* at) {
  // An empty line makes no letters but still takes its turn, which leaves a gap in the rising
  // text.
  if (static_cast<uint8_t>(*at) == kLineBreak) return at + 1;
  const char* end = at;
  while (*end && static_cast<uint8_t>(*end) != kLineBreak) ++end;
  // The leading dot only chooses the colour and is not shown.
  const bool highlighted = *at == '.';
  const char* line = highlighted ? at + 1 : at;
  StartLine(line, static_cast<int32_t>(end - line), highlighted ? kIntroHighlight : kIntroColour);
  return SkipTextLine(at);
}

}  // namespace

const char* SkipTextLine(const char* text) {
  while (*text && static_cast<uint8_t>(*text) != kLineBreak) ++text;
  return *text ? text + 1 : text;
}

// Runs a letter's command string one frame per call: task holds the running command, or -1 when
// the next one is to be fetched, and taskcount counts its frames.
int32_t Text_prg(OPPN* rec) {
  const int32_t row = rec->infostr >> kCommandRowShift;
  const char* commands = row >= 0 && row < static_cast<int32_t>(std::size(kLetterCommands))
                             ? kLetterCommands[row]
                             : "";
  if (rec->task == -1) {
    const int32_t position = rec->infostr & kCommandPositionMask;
    if (position >= static_cast<int32_t>(std::strlen(commands))) return 0;  // rests where it is
    rec->task = static_cast<uint8_t>(commands[position]);
    rec->infostr = (row << kCommandRowShift) | (position + 1);
    rec->taskcount = 0;
    if (rec->task == 'A') {
      const int32_t startX = SyncRandom(2) ? kFlyRight + static_cast<int32_t>(SyncRandom(kFlySpread))
                                           : kFlyLeft - static_cast<int32_t>(SyncRandom(kFlySpread));
      // activity keeps the full starting offset from the resting place, so each frame can be
      // worked out from it without rounding errors adding up.
      rec->activity = startX - rec->scrnx;
      rec->xadjust = rec->activity;
      rec->yadjust = 0;
    }
  }
  const int32_t t = ++rec->taskcount;
  if (rec->task == 'A') {
    // With an offset of 200, xadjust is 190 at frame 1, 100 at frame 10 and 0 at frame 20.
    if (t <= kFlyFrames) rec->xadjust = rec->activity * (kFlyFrames - t) / kFlyFrames;
    if (t > kFlyEnd) rec->task = -1;
  } else if (rec->task == 'U') {
    rec->yadjust -= kRisePerFrame;
    // The letter goes once its lower edge is above the clip window, so IntroText must set that
    // window before the objects run. With a height of 20 and zadjust 0 this happens on the 91st
    // rise: 565 - 182 + 20 = 403, below 405.
    if (rec->scrny + rec->yadjust + rec->zadjust + rec->blkypos < ClipWindow.top) KillOppn(rec);
  } else {
    rec->task = -1;
  }
  return 0;
}

void IntroText() {
  std::snprintf(introText, sizeof introText, "%s", GetText(kTextIntroduction));
  InitSpoolFlic(FlicsDir, kTitleClip, 0, 0, 0);
  ResetOppnList();
  ScreenOriginX = ScreenOriginY = 0;
  ViewRect.y = 0;

  PlaySpoolFrame(1);
  // The first clip frame is kept in the map buffer; the loop copies strips of it back over the
  // work buffer.
  CopyWorkToMap(0, 0, kScreenWidth, kScreenHeight);
  if (WorkBuffer) WipeFromCentre(0, 0, kScreenWidth - 1, kScreenHeight - 1, 0, WorkBuffer, 1);

  ModeChangeRequest = 0;
  InputNotBefore = InternalClock;
  const char* at = introText;
  // Starting at 0 gives the first line at once; the count then restarts at 26, so a line comes
  // every 27 frames.
  int32_t framesToLine = 0;
  for (;;) {
    if (framesToLine-- == 0) {
      framesToLine = kIntroFramesPerLine - 1;
      // The end of the text only raises the request; this frame is still drawn and shown before
      // the loop leaves.
      if (!*at)
        ModeChangeRequest = 1;
      else
        at = NextLine(at);
    }
    if (AnyInputOrTimeout()) break;
    RefreshScreen();
    PlaySpoolFrame(1);
    SetClipWindow(kIntroBandLeft, kTextTop, kIntroBandWidth, kTextHeight, 0);
    ProcessNME();
    PrintNME();
    // Restores 32-pixel strips at the left, the right and above the text; the upper one runs from
    // 373 to 405, where the text area begins.
    CopyMapToWork(0, kWipeCentre, kMarginWidth, kMarginHeight);
    CopyMapToWork(kScreenWidth - kMarginWidth, kWipeCentre, kMarginWidth, kMarginHeight);
    CopyMapToWork(kIntroBandLeft, kWipeCentre, kIntroBandWidth, kMarginWidth);
    TraceModeWaiting();
    Display();
    if (ModeChangeRequest) break;
  }
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
  // Undoes the zero set for this screen, whichever way the loop ended.
  ViewRect.y = kViewTopInGame;
  PopMode();
}
