// The messages screen: the messages that have popped up, newest first, shown again on a click;
// the three help switches; and, with other players, the composer of a chat message.
#include <algorithm>
#include <cstring>

#include "city/figures.h"
#include "game/command_streams.h"
#include "game/command_table.h"
#include "platform/balance.h"
#include "platform/fonts.h"
#include "platform/game_globals.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/pixel_effects.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/text_print.h"
#include "platform/timer.h"
#include "screens/boxes.h"
#include "screens/buttons.h"
#include "screens/city_hall.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_events.h"
#include "screens/hotkeys.h"
#include "screens/mode_handlers.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/popups.h"
#include "world/messages.h"

// Shows the message ring as a list of equal rows and runs the chat composer on top of it. Messages
// draws the list once, then steps the game frame by frame until a key, an event or a new message
// calls for another drawing. DrawMessages returns how many rows it drew, and RecallMessage needs
// that count to turn a click into a ring entry. Composer holds the text, the recipients and the
// open flag; while it is open, keys go to it and not to the hotkeys.
MessageComposer Composer = {};

namespace {

constexpr int32_t kTextColour = 144, kHeadingColour = 176, kTypedColour = 64;
constexpr int32_t kScreenButton = 647, kListButton = 648;
constexpr int32_t kHelpMessagesSwitch = 649, kHintsSwitch = 650, kHelpBoxSwitch = 651, kSendButton = 652;
constexpr int32_t kKeyBackspace = 8, kKeyEnter = 13, kKeyEscape = 27, kKeyDelete = 0x153;
constexpr int32_t kKeyF1 = 0x13B, kKeyF4 = 0x13E;
constexpr int32_t kFirstTyped = 32, kLastTyped = 122;
constexpr int32_t kCursorBit = 0x10;
constexpr int32_t kRecipientFont = 6;
constexpr int32_t kListLines = 2;

void Status(int32_t id) { BuildStatusText(GetText(id), nullptr, nullptr); }

// A team the composer may write to: one that plays, played by a person, not this machine's.
bool Addressable(int32_t team) {
  const TeamInfo& row = TeamRow(team);
  return team >= 1 && team <= 4 && team != MyTeam && row.Active && !row.Computer;
}

// The row height of the list: two lines and a half.
int32_t RowHeight() { return 5 * FontHeight() / 2; }

// A status of 0 leaves the status line alone. Text and mask stay in Composer until OpenComposer
// clears them.
void CloseComposer(int32_t status) {
  if (status) Status(status);
  SelectButtonById(kSendButton, 0);
  Composer.open = 0;
}

void SendComposed() {
  // The count includes the closing zero, so the receiver gets a complete string.
  const int32_t bytes = Composer.length + 1;
  PutCommandWord(Cmd::SendMessage);
  PutCommandWord(static_cast<uint16_t>(MyTeam));
  PutCommandWord(static_cast<uint16_t>(Composer.mask));
  PutCommandWord(static_cast<uint16_t>(bytes));
  for (int32_t i = 0; i < bytes; i += 2) {
    const auto lo = static_cast<uint8_t>(Composer.text[i]);
    // Two characters go in each word, the first in the low byte. "Hi" has 3 bytes and makes two
    // words, 0x6948 and 0; an odd last byte is paired with zero.
    const auto hi = i + 1 < bytes ? static_cast<uint8_t>(Composer.text[i + 1]) : uint8_t{0};
    PutCommandWord(static_cast<uint16_t>(lo | hi << 8));
  }
  SendCommands();
}

// Starts with all possible recipients chosen, one bit for each team: teams 1 and 3 give 1 + 4 = 5.
// With a single node the composer stays closed.
void OpenComposer() {
  Composer = {};
  for (int32_t team = 1; team <= 4; ++team)
    if (Addressable(team)) Composer.mask |= 1 << (team - 1);
  Composer.open = NumNodes > 1 ? 1 : 0;
}

// A help switch: `on` and `off` are the status texts of its two states.
bool Switch(int32_t& setting, bool switchedOn, int32_t on, int32_t off) {
  setting = switchedOn ? 1 : 0;
  Status(switchedOn ? on : off);
  // True makes Messages draw the screen again.
  return true;
}

}  // namespace

int32_t DrawMessages() {
  CurrentFont = TextFont;
  TextColour = kTextColour;
  TextBackground = kTextNoBackground;
  SetTextPos(PanelTextLeft + 3, PanelTextTop);
  TextRight = PanelTextLeft + PanelTextWidth;
  ShowPanelBackground(kMessagesBackground);
  SetControlPanel(kPanelMessages, 0, 0);
  const int32_t f = FontHeight();
  const int32_t stripX = PanelTextLeft - 1, stripW = PanelTextWidth + 5;
  // Both indexes are checked before the ring is read. The 0 returned on failure also makes
  // RecallMessage ignore clicks.
  const bool inRing = MessageShow >= 0 && MessageShow < kMessageRingSize && MessageOldest >= 0 &&
                      MessageOldest < kMessageRingSize;
  if (!MessageRing || !inRing) return 0;
  // Equal indexes mean an empty ring.
  if (MessageShow == MessageOldest) {
    DarkenRect(stripX, TextY, stripW, 2 * f);
    PrintText(GetText(150));
    return 0;
  }
  int32_t listed = 0;
  for (int32_t e = MessageShow;;) {
    // MessageShow is one past the newest entry, so the step back comes before the read. From 0 it
    // goes to the last ring slot.
    e = e == 0 ? kMessageRingSize - 1 : e - 1;
    const int32_t y = TextY;
    DarkenRect(stripX, y, stripW, 2 * f);
    const MessageRecord& r = MessageRing[e];
    TextX = TextLeft;
    PrintText(ExpandText(GetText(r.textId), TextRight - TextLeft, r.placeholderValue, kListLines));
    TextX = TextLeft;
    // Counted from the top of the row, not from where the text ended, so a one-line message takes
    // as much room as a two-line one. RecallMessage relies on this even spacing.
    TextY = y + RowHeight();
    ++listed;
    // Stops after the oldest entry, or when two more lines would pass the bottom of the panel.
    if (e == MessageOldest || TextY + 2 * f > PanelRect.y + PanelRect.height) break;
  }
  return listed;
}

// Returns true when the composer has closed and the list must be drawn over it. No key, 0, matches
// no branch and changes nothing.
bool ComposerKey(int32_t key) {
  if (key >= kFirstTyped && key <= kLastTyped) {
    // Further characters are dropped at the limit. The closing zero can land at index
    // kComposerLength, so the buffer needs one character more than that.
    if (Composer.length < kComposerLength) {
      Composer.text[Composer.length++] = static_cast<char>(key);
      Composer.text[Composer.length] = 0;
    }
  } else if (key == kKeyBackspace || key == kKeyDelete) {
    if (Composer.length > 0) Composer.text[--Composer.length] = 0;
  } else if (key == kKeyEnter) {
    // Enter with no text or no recipient closes without sending and without a status text.
    const bool send = Composer.length > 0 && Composer.mask != 0;
    if (send) SendComposed();
    CloseComposer(send ? 151 : 0);
    return true;
  } else if (key == kKeyEscape) {
    CloseComposer(152);
    return true;
  } else if (key >= kKeyF1 && key <= kKeyF4) {
    // F3 is 0x13D, which gives team 3 and flips the bit of value 4. Keys of teams that cannot be
    // addressed do nothing.
    const int32_t team = key - kKeyF1 + 1;
    if (Addressable(team)) Composer.mask ^= 1 << (team - 1);
  }
  return false;
}

void DrawComposer() {
  SavedPrintState saved;
  const int32_t x0 = PanelTextLeft + 32, y0 = PanelRect.y + PanelRect.height / 2;
  const int32_t w0 = PanelTextWidth - 64, h0 = PanelRect.height / 2 - 32;
  FillPixelRegn(x0, y0, w0, h0, 0);
  DrawBoxOutline(x0, y0, w0, h0, 1);
  CurrentFont = TextFont;
  TextBackground = kTextNoBackground;
  SetTextPos(x0 + 16, y0 + 16);
  TextColour = kHeadingColour;
  PrintText(GetText(153));
  TextX = TextLeft;
  TextY += 2 * FontHeight();
  TextColour = kTypedColour;
  PrintText(ExpandText(Composer.text, w0 - 32, 0, 0));
  // The cursor shows for 16 ticks and is hidden for the next 16.
  if (InternalClock & kCursorBit) PrintText("_");
  if (Font* names = Fonts[kRecipientFont]) {
    CurrentFont = names;
    // Splits the width into eighths and centres the names at 1, 3, 5 and 7 of them, so each team
    // keeps its column whoever else is chosen.
    const int32_t q = (w0 - 32) / 8;
    for (int32_t team = 1; team <= 4; ++team) {
      if (!(Composer.mask & (1 << (team - 1)))) continue;
      TextColour = TeamRow(team).textColour;
      TextY = y0 + h0 - 20;
      // One byte longer than the field and zeroed, so a name that fills the whole field still
      // ends.
      char name[sizeof NetInfo[team].name + 1] = {};
      std::memcpy(name, NetInfo[team].name, sizeof NetInfo[team].name);
      PrintCentred(name, x0 + 16 + (2 * team - 1) * q);
    }
  }
  AddUpdateRegn(x0, y0, w0, h0);
}

void RecallMessage(int32_t overY, int32_t listed) {
  if (!MessageRing || !TextFont || MessageShow < 0 || MessageShow >= kMessageRingSize) return;
  Font* font = CurrentFont;
  // RowHeight measures the current font, so the list's font is set for the call to get the same
  // rows as DrawMessages.
  CurrentFont = TextFont;
  const int32_t row = RowHeight();
  CurrentFont = font;
  // The pointer position counts from the panel's top and the rows from the text's top. With rows
  // 25 high, a click 60 below the text's top is row 2; clicks above the text count as row 0.
  const int32_t i = std::max(0, (overY + PanelRect.y - PanelTextTop) / row);
  if (i >= listed) return;
  // Row 0 is the entry just before MessageShow. With MessageShow at 1, row 2 gives -2, which wraps
  // to the ring size less 2.
  int32_t e = MessageShow - 1 - i;
  if (e < 0) e += kMessageRingSize;
  // The copy is made before the sound is cleared, so this popup keeps the sound and later recalls
  // of the message have none.
  MessageRing[kSpareMessage] = MessageRing[e];
  MessageRing[e].sound = 0;
  DoPopups(1);
}

// True asks for a new drawing of the list. Opening the composer returns false because Messages
// draws it over the list in the next frame; closing it returns true to remove it.
bool MessagesEvent(int32_t event, int32_t listed) {
  const int32_t id = event & kEventIdMask;
  if (event & kEventRelease) {
    const bool on = event & kEventSwitchedOn;
    switch (id) {
      case kHelpMessagesSwitch: return Switch(fIgnoreHelpMess, on, 154, 155);
      case kHintsSwitch: return Switch(fIgnoreHints, on, 156, 157);
      case kHelpBoxSwitch: return Switch(fIgnoreHelpBox, on, 159, 158);
      case kSendButton:
        PlayClickSfx();
        if (on) {
          OpenComposer();
          return false;
        }
        CloseComposer(152);
        return true;
      case kScreenButton:
        // Only switching the screen button off leaves the screen.
        if (!on) {
          PlayClickSfx2();
          PopMode();
        }
        return false;
      default: return false;
    }
  }
  if (id == kListButton && (event & kEventRight)) {
    PopMode();
  } else if (id == kListButton && (event & kEventLeft) && Mouse) {
    RecallMessage(Mouse->overY, listed);
  }
  return false;
}

void Messages() {
  Composer = {};
  BackgroundPic = nullptr;
  while (!ModeChangeRequest) {
    const int32_t listed = DrawMessages();
    StartScreen();
    // A message that arrives moves MessageShow, and the comparison at the end of the frame then
    // ends this pass.
    const int32_t shownAt = MessageShow;
    bool over = false;
    while (!ModeChangeRequest && !over) {
      DoPopups(0);
      if (Composer.open) {
        over = ComposerKey(TakeKey());
        // Asked again because the key just taken may have closed the composer.
        if (Composer.open) DrawComposer();
      } else {
        KeyArrows(KeyHotkeys(0));
      }
      const int32_t event = HandleGameEvent(CheckMouse(0));
      // When the key has already ended the pass, the event of this frame is not acted on.
      if (!over) over = MessagesEvent(event, listed);
      // Checked before and after the game step, so no step runs and no frame is shown once a mode
      // change is asked for.
      if (ModeChangeRequest) break;
      GameTick(1);
      if (ModeChangeRequest) break;
      Display();
      if (CheckScreenExit(nullptr, 0) || MessageShow != shownAt) over = true;
    }
  }
  Composer = {};
  ClosePanel();
}
