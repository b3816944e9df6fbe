/*
 * Runs pop-up messages as windows that hold the screen until answered. DoPopups and
 * ShowWaitingPopups take messages from the ring, ShowPopupNow fills the spare record, and each
 * path ends in Show. Show puts the screen's mouse chain, window mode, pointer and mode request
 * aside, has DrawPopupWindow measure and draw the window, loops until AnswerOf, a mode change, a
 * time-out or the end of a clip gives an answer, then puts things back. MessageShow moves on
 * before Show is called, because game steps run under a pop-up and may queue more messages.
 */
#include "screens/popups.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "game/command_streams.h"
#include "game/control_commands.h"
#include "game/step_clock.h"
#include "platform/balance.h"
#include "screens/boxes.h"
#include "screens/buttons.h"
#include "platform/clips.h"
#include "platform/directories.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/pixel_effects.h"
#include "platform/text_print.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "world/map_view.h"
#include "screens/popups_internal.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "platform/transitions.h"
#include "platform/clip_window.h"
#include "screens/control_panel.h"
#include "platform/display.h"
#include "screens/frame_display.h"
#include "screens/game_events.h"
#include "screens/game_flow.h"
#include "screens/hotkeys.h"
#include "platform/mode_trace.h"
#include "screens/menus.h"
#include "screens/modes.h"
#include "screens/scrolling.h"
#include "screens/world_radar.h"
#include "world/objects.h"
#include "world/script_image.h"

namespace {

// The list ShowPopupNow was given, for the spare record.
Button* givenList = nullptr;

constexpr int32_t kViewTop = 32;
constexpr int32_t kViewHeight = 416;
constexpr int32_t kBoxGrowX = 12, kBoxGrowY = 10;
// The bottom of the view: kViewTop 32 + kViewHeight 416.
constexpr int32_t kBoxLowest = 448;
constexpr int32_t kBoxStep = 16;
constexpr int32_t kButtonsHeight = 44;
constexpr int32_t kPictureBorder = 8;
constexpr int32_t kCompositeWidth = 32;
constexpr int32_t kStampOffset = 18;
constexpr int32_t kPopupDepth = 1000;
constexpr int32_t kNoFrameColour = 0x17;
constexpr int32_t kPopupClipFlags = 0x2A0;
constexpr int32_t kKeyEnter = 13, kKeyEscape = 27;

enum class Action { kNone, kGoTo, kCityHall };

// After a queued message was taken: nothing more waiting stops the count, else the next one
// follows in the next frame.
void FollowWithNext() {
  // A delay of 1 is used up by the decrement in the next DoPopups call; a longer one already set
  // is kept.
  if (MessageShow == MessageWrite) PopupDelay = -1;
  else PopupDelay = std::max(PopupDelay, 1);
}

struct Picture {
  int32_t width = 0, height = 0;  // with its border
  int32_t offsetX = 0, offsetY = 0;  // from its anchor to its top-left corner
};

// Sprite 0 or one without a frame measures nothing, so the text gets the whole width. A composite
// number without a box counts as 32 + 8 = 40 wide and 0 high, which leaves the window's height to
// the text.
Picture Measure(int32_t sprite) {
  Picture p;
  if (!sprite) return p;
  auto number = static_cast<int32_t>(static_cast<uint32_t>(sprite) & kSpriteNumberMask);
  if (number >= kCompositeBase) {
    int32_t n = number - kCompositeBase;
    const CompositeBox* box = n < CompositeCount ? CompositeSprites[n].box : nullptr;
    if (!box) {
      p.width = kCompositeWidth + kPictureBorder;
      return p;
    }
    p = {box->w + kPictureBorder, box->h + kPictureBorder, box->x, box->y};
    return p;
  }
  const uint8_t* frame = GetSpriteFrame(sprite);
  if (!frame) return p;
  FrameHeader f = ReadFrameHeader(frame);
  return {f.w + kPictureBorder, f.h + kPictureBorder, f.dx, f.dy};
}

int32_t FrameColour(const PopupStyle& s, int32_t team) {
  if (s.frameColour != kTeamFrameColour) return s.frameColour;
  return team > 0 && team < kTeamCount ? TEAMS[static_cast<size_t>(team)].colour : kNoFrameColour;
}

// What the screen had that a pop-up takes away while it is up.
struct Kept {
  int32_t menuPause;
  int32_t windowMode;
  int32_t pointerSprite;
  Button* chain;
  const char* clipDir;
  // Stays empty unless a clip was still running; Show restarts a clip only when this holds a name.
  char clipName[sizeof SpoolName];
  int32_t clipX, clipY, clipFlags;
};

// The answer of an event word or key: -1 none yet.
int32_t AnswerOf(int32_t event, const PopupStyle& s, Action& action) {
  if (!event) return -1;
  // A right click counts only on the panel area and needs no release; a left click counts on
  // release, so a press alone answers nothing. View and Next answer with their own ids, while Go
  // To and City Hall answer 0 and leave the jump to Show through action.
  if (event & (kEventLeft | kEventRight)) {
    int32_t id = event & kEventIdMask;
    if (event & kEventRight) return id == kPopupPanelArea && s.rightClickCloses ? 0 : -1;
    if (!(event & kEventRelease)) return -1;
    switch (id) {
      case kPopupAccept: return 1;
      case kPopupCancel: return 0;
      case kPopupView: return kPopupView;
      case kPopupNext: return kPopupNext;
      case kPopupGoTo: action = Action::kGoTo; return 0;
      case kPopupCityHall: action = Action::kCityHall; return 0;
      default: return -1;
    }
  }
  switch (event) {
    case kKeyEnter: case 'Y': case 'y': return 1;
    case kKeyEscape: case ' ': case 'N': case 'n': return 0;
    default: return -1;
  }
}

void PlaceButtons(Button* list, const PopupStyle& s, int32_t wx, int32_t wy, int32_t width,
                  int32_t height, int32_t boxBottom) {
  int32_t n = 0;
  for (Button* b = list; b->pointerSprite != 0; ++b)
    if (b->visible) ++n;
  int32_t i = 0;
  for (Button* b = list; b->pointerSprite != 0; ++b) {
    if (!b->visible) continue;
    ++i;
    int32_t x, y;
    if (s.columnX) {
      x = wx + s.columnX;
      // Divides before multiplying, with the space cut into n + 3 parts: two buttons in 300 free
      // pixels stand at 120 and 180.
      y = wy + (height - b->outlineY - b->outlineHeight) / (n + 3) * (i + 1);
    } else {
      // Two buttons in 300 free pixels stand at 100 and 200; a single one is centred at 150.
      x = wx + (width - b->outlineX - b->outlineWidth) / (n + 1) * i;
      y = boxBottom - (s.bottomMargin + s.innerMargin) - b->outlineY - b->outlineHeight;
    }
    b->placement = kPlaceScreen;
    b->x = b->placeX = x;
    b->y = b->placeY = y;
    b->width = b->placeWidth = b->outlineWidth;
    b->height = b->placeHeight = b->outlineHeight;
    b->sprite = s.face;
    DrawButton(b);
  }
}

void GoTo(const MessageRecord& r) {
  // The sign of value1 only asks for the marker; its size is the tile. With -20 and 30 the view
  // goes to 20, 30 and the marker to 368, 528, three tiles further on each axis.
  SetViewOrigin(std::abs(r.value1), r.value2, kModeScrollMap);
  if (r.value1 < 0) {
    OPPN* marker = NewLocalAnimOppnAt(16 * -r.value1 + 48, 16 * r.value2 + 48,
                                      SeqEntryRef(SE_seqGotoMarker));
    if (marker) marker->zadjust = -32;
  }
  ClosePanel();
  ReturnToMode(kModeScrollMap);
}

}  // namespace

PopupWindow DrawPopupWindow(MessageRecord& r, const PopupStyle& s) {
  PopupWindow w;
  // 3 and 4. The picture and the text.
  Picture pic = s.clip ? Picture{} : Measure(r.picture);
  Font* font = s.font >= 0 && s.font < kFontCount ? Fonts[s.font] : nullptr;
  if (font) CurrentFont = font;
  const int32_t margins = s.outerMargin + s.innerMargin;
  // For a negative textId the text of MessageBuffer is copied here and ended with a zero; being
  // static, the copy lasts until the next such call.
  static char source[kMessageBufferSize];
  const char* text = GetText(r.textId);
  if (r.textId < 0 && MessageBuffer) {
    std::memcpy(source, MessageBuffer, sizeof source - 1);
    source[sizeof source - 1] = '\0';
    text = source;
  }
  // The text wraps in what the picture and margins leave: in the default style 344 - 2 * 19 = 306
  // pixels without a picture. It comes before the height sum because ExpandedHeight is read there.
  const char* expanded = ExpandText(text, s.width - pic.width - 2 * margins, r.placeholderValue, 0);

  // 5. The window.
  int32_t textOffset = s.textOffset;
  int32_t needed = 2 * margins + textOffset + ExpandedHeight + kButtonsHeight;
  // A fixed height replaces both sums; otherwise the taller of text and picture counts. Margins
  // 38, text 60 and buttons 44 need 142; a picture 150 high needs 194, and the 52 spare pixels
  // later lower the text by 26.
  int32_t height = s.height ? s.height : std::max(needed, pic.height + kButtonsHeight);
  height = std::max(height, s.minHeight);
  int32_t width = s.width;
  int32_t wx = s.x == kCentred ? (kScreenWidth - width) / 2 : s.x;
  int32_t& wy = w.wy;
  wy = (s.y == kCentred ? (kViewHeight - height) / 2 : s.y) + kViewTop;
  w.wx = wx;
  w.width = width;
  w.height = height;
  if (height > needed) textOffset += (height - needed) / 2;

  // 6. The box, moved up while it reaches below the view and can.
  int32_t& bx = w.bx;
  int32_t& by = w.by;
  int32_t& bw = w.bw;
  int32_t& bh = w.bh;
  bx = wx, by = wy, bw = width, bh = height;
  if (!s.boxSprite) {
    bx -= kBoxGrowX;
    bw += 2 * kBoxGrowX;
    by -= kBoxGrowY;
    bh += 2 * kBoxGrowY;
  }
  // Box and window move together in steps of 16, stopping before the box would pass the view's
  // top. A box at 230 and 280 high ends at 510, so four steps bring it to 166 and its end to 446.
  while (by + bh > kBoxLowest && by - kBoxStep >= kViewTop) {
    by -= kBoxStep;
    wy -= kBoxStep;
  }

  // 7. Where the text goes.
  const int32_t textX = wx + margins + pic.width;
  const int32_t textY = wy + textOffset + margins;
  TextRight = wx + width - margins;

  // 8. A style with its own bank lends it to the pop-up slot from the map buffer's memory.
  if (s.bank && MapBuffer) {
    w.bank = LoadFile(DataDir, s.bank, MapBuffer, static_cast<uint32_t>(kMapBufferSize - 4));
    MapDirty = 1;
    RegisterSpriteBank(w.bank, -SpriteId(kSlotPopup, 0), 0, kPopupPaletteTable, -1, -1, s.bank);
  }

  // 9. The game view dimmed behind it.
  if (s.dim) {
    // Shown before the box is drawn, so the dimmed view is already on screen when the transition
    // reveals the box.
    DarkenRect(0, kViewTop, kScreenWidth, kViewHeight);
    AddUpdateRegn(0, kViewTop, kScreenWidth, kViewHeight);
    Display();
  }

  // 10. The box, the picture and the text, over everything.
  w.depth = DrawDepth, w.noDepthTest = NoDepthTest, w.writePriority = WritePriority;
  DrawDepth = kPopupDepth;
  NoDepthTest = 1;
  WritePriority = 0;
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
  DrawPanelBox(bx, by, bw, bh, s.innerMargin, FrameColour(s, r.subjectTeam), s.boxSprite);
  if (!s.clip && r.picture) {
    // Taking the offsets off puts the picture's top-left corner, not its anchor, at the margin.
    int32_t px = wx + margins - pic.offsetX, py = wy + margins - pic.offsetY;
    PrintSprite(r.picture, px, py);
    if (s.stamp) PrintSprite(s.stamp, px - kStampOffset, py - kStampOffset);
  }
  SetTextPos(textX, textY);
  TextColour = s.textColour;
  TextBackground = -1;
  TextShadow = s.textColour != 0 && s.shadow;
  PrintText(expanded);

  // 11. The buttons.
  Button* list = r.buttonList == kPopupListGiven && &r == &MessageRing[kSpareMessage] ? givenList
                                                                                      : nullptr;
  // Number 0 yields no list, so a message and style that both name none fall through to the
  // default.
  if (!list) list = PopupButtonList(r.buttonList ? r.buttonList : s.buttonList);
  if (!list) list = PopupButtonList(kPopupListDefault);
  InitButtonList(list);
  // Set before PlaceButtons, which counts visible buttons only. A message with value1 0 has no
  // place to go to.
  ShowButton(kPopupGoTo, r.value1 != 0);
  PlaceButtons(list, s, wx, wy, width, height, by + bh);

  return w;
}

namespace {

int32_t Show(MessageRecord& r, bool now) {
  const PopupStyle& s = PopupStyleOf(r.kind);
  Kept kept{};

  // 1. The screen gives up its state for the pop-up.
  kept.menuPause = MenuPause;
  if (NumNodes <= 1 && fPauseWait) MenuPause = 1;
  if (LeftPressedButton) {
    LeftPressedButton->pressed = 0;
    LeftPressedButton = nullptr;
  }
  FreeMouse();
  if (HoverButton) RedrawPanel();
  EmptyRestoreList();
  kept.chain = Mouse ? Mouse->chain : nullptr;
  // The pop-up's buttons start on an empty chain, so those of the screen below don't answer the
  // mouse.
  if (Mouse) Mouse->chain = nullptr;
  kept.windowMode = GameWindowMode;
  GameWindowMode = 2;
  kept.pointerSprite = PointerSprite;
  PointerSprite = 0;
  SavedModeChangeRequest = ModeChangeRequest;
  // Cleared so that the loop below ends only for a request made while the pop-up is up.
  ModeChangeRequest = 0;

  // 2. Its sound.
  if (r.sound > 0) PlaySfx(r.sound, 0);
  r.sound = 0;

  PopupWindow w = DrawPopupWindow(r, s);
  const int32_t wx = w.wx, wy = w.wy, bx = w.bx, by = w.by, bw = w.bw, bh = w.bh;
  void* bank = w.bank;

  // 12. Revealed.
  ScreenTransition(s.transition, bx, by, bw, bh, now ? 2 : 0);
  Display();

  // 13. The clip of a clip pop-up.
  const char* clip = s.clip ? PopupClipName(r.picture) : nullptr;
  if (clip) {
    kept.clipDir = SpoolDir;
    // Only a clip still running comes back after the pop-up.
    if (bSpoolReady && !SpoolEnded) std::memcpy(kept.clipName, SpoolName, sizeof kept.clipName);
    kept.clipX = SpoolX;
    kept.clipY = SpoolY;
    kept.clipFlags = SpoolFlags;
    InitSpoolFlic(FlicsDir, clip, kPopupClipFlags, (wx + 86) / 2, (wy + 18) / 2);
  }

  // 14. Until an answer.
  Action action = Action::kNone;
  int32_t answer = -1;
  const int32_t opened = InternalClock;
  TracePopupWaiting();
  while (answer < 0) {
    // In a running game, events pass through the hotkeys and HandleGameEvent first; elsewhere the
    // plain key goes to CheckMouse.
    int32_t event = fGameActive ? HandleGameEvent(CheckMouse(KeyHotkeys(1))) : CheckMouse(TakeKey());
    answer = AnswerOf(event, s, action);
    if (answer < 0 && ModeChangeRequest) answer = 0;
    if (answer >= 0) break;
    // A clip pop-up runs no SyncStep and no time-out: it ends with its clip, answer 0, if nothing
    // answered before.
    if (clip) {
      if (bSpoolReady) {
        PlaySpoolFrame(1);
        UpdatePointerHover();
        PresentFrame();
      }
      if (SpoolEnded) answer = 0;
      WaitForClockTick();
    } else {
      if (fGameActive && Mouse) {
        // The step runs with the screen's own chain in place, and the pop-up's goes back before
        // the next CheckMouse.
        Button* popupChain = Mouse->chain;
        Mouse->chain = kept.chain;
        SyncStep(0);
        Mouse->chain = popupChain;
      }
      Display();
      if (s.timeoutTicks && InternalClock - opened >= s.timeoutTicks) answer = 0;
    }
  }

  // 15. Closing: everything the screen gave up comes back.
  PlayClickSfx();
  if (!now) FollowWithNext();
  if (bank) FreeSpriteBank(bank);
  ScreenLeave = 1;
  MapDirty = 1;
  WorldRadarRedraw = 1;
  DrawDepth = w.depth;
  NoDepthTest = w.noDepthTest;
  WritePriority = w.writePriority;
  // A request from before the pop-up and one made during it both survive.
  ModeChangeRequest = SavedModeChangeRequest || ModeChangeRequest ? 1 : 0;
  GameWindowMode = kept.windowMode;
  if (Mouse) Mouse->chain = kept.chain;
  PointerSprite = kept.pointerSprite;
  MenuPause = kept.menuPause;
  // It may point to one of the pop-up's buttons, which UpdatePointerHover would otherwise redraw
  // on the restored screen.
  HoverButton = nullptr;
  if (clip && kept.clipName[0]) {
    kept.clipName[sizeof kept.clipName - 1] = '\0';
    InitSpoolFlic(kept.clipDir, kept.clipName, kept.clipFlags, kept.clipX, kept.clipY);
  }
  // The jumps come after the restore, which would otherwise overwrite any window mode or mode
  // request they set.
  if (action == Action::kGoTo) {
    GoTo(r);
  } else if (action == Action::kCityHall) {
    ReturnToMode(kModeScrollMap);
    SetMode(kModeCityHall);
  }
  return answer;
}

}  // namespace

int32_t SavedModeChangeRequest = 0;

const PopupStyle& PopupStyleOf(int32_t kind) {
  int32_t style = kind & kPopupStyleMask;
  return style < kPopupStyleCount ? kPopupStyles[style] : kDefaultPopupStyle;
}

Button* PopupButtonList(int32_t number) {
  if (number == kPopupListGiven) return givenList;
  return number >= kPopupListDefault && number <= kPopupListCityHall ? PopupLists[number] : nullptr;
}

const char* PopupClipName(int32_t number) {
  return number > 0 && number < kPopupClipCount ? kPopupClipNames[number] : nullptr;
}

int32_t ShowPopupNow(int32_t kind, int32_t subjectTeam, int32_t team, int32_t value1,
                     int32_t value2, int32_t textId, int32_t sound, int32_t picture,
                     Button* buttons, int32_t placeholder) {
  MessageRecord& r = MessageRing[kSpareMessage];
  r = MakeMessage(kind, subjectTeam, team, value1, value2, textId, sound, picture);
  r.placeholderValue = placeholder;
  givenList = buttons;
  r.buttonList = buttons ? kPopupListGiven : kPopupListStyle;
  AddUpdateRegn(PanelRect.x, PanelRect.y, PanelRect.width, PanelRect.height);
  Display();
  return DoPopups(1);
}

bool ConfirmPopup(int32_t kind, int32_t team, int32_t value, int32_t textId, int32_t sound) {
  // Time-out, right click and mode change answer 0 and so count as a refusal.
  return ShowPopupNow(kind, team, team, value, 0, textId, sound, 0, PopupButtonList(kPopupListAcceptCancel)) == 1;
}

int32_t DoPopups(int32_t mode) {
  if (mode == 1) return Show(MessageRing[kSpareMessage], true);
  if (PopupDelay == -1 || GamePaused || MenuPause) return 0;
  // Counts calls, not ticks: a delay of 3 shows the message on the third call.
  if (--PopupDelay > 0) return 0;
  if (MessageShow == MessageWrite) {
    PopupDelay = -1;
    return 0;
  }
  MessageRecord& r = MessageRing[MessageShow];
  MessageShow = (MessageShow + 1) % kMessageRingSize;
  if ((r.kind & kHelpMessageKind) && fIgnoreHelpMess) {
    FollowWithNext();
    return 0;
  }
  return Show(r, false);
}

void ShowWaitingPopups() {
  if (!gcInitialised()) return;  // no screen to show them on: the headless runner
  // Only those waiting now: steps run under a pop-up and may queue more.
  int32_t waiting = (MessageWrite - MessageShow + kMessageRingSize) % kMessageRingSize;
  // The count above holds when the write index has wrapped: in a ring of 16, show 14 and write 2
  // give 4.
  for (; waiting > 0 && MessageShow != MessageWrite; --waiting) {
    MessageRecord& r = MessageRing[MessageShow];
    MessageShow = (MessageShow + 1) % kMessageRingSize;
    if ((r.kind & kHelpMessageKind) && fIgnoreHelpMess) continue;
    Show(r, false);
  }
  FollowWithNext();
}
