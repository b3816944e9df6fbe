/*
 * Keeps the clickable buttons of the current screens and turns mouse activity into event words.
 * Button lists hang in a chain on the mouse object, and the searches, the group handling and the
 * panel redraw walk that chain. CheckMouse reads the mouse and returns at most one event per call;
 * a press marks the button under the pointer in LeftPressedButton, and letting go passes through
 * ReleaseButton, which updates the selection and builds the event. A list must be attached before
 * its buttons can be found by id, since attaching also works out their rectangles.
 */
#include "screens/buttons.h"

#include <cstring>

#include "game/control_commands.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/mouse.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/modes.h"

Button* LeftPressedButton = nullptr;
int32_t LeftDown = 0;
int32_t RightDown = 0;
int32_t DragDelay = 0;
int32_t LastActivityTime = 0;
int32_t QueuedEvent = 0;

namespace {

constexpr int32_t kDragDelay = 20;
constexpr int32_t kPausedRelease = kEventLeft | kEventRelease | kEventSwitchedOn | kPauseButtonId;
constexpr int32_t kPopupWindowMode = 2;
constexpr int32_t kClickSample = 88;   // "TONE3"
constexpr int32_t kClickSample2 = 87;  // "TONE0"
// The slider's track: the knob's range starts 4 pixels in and is 18 pixels shorter.
constexpr int32_t kSliderInset = 4;
constexpr int32_t kSliderSpare = 18;

// A pointerSprite of 0 marks the closing entry of a list, which is no button but holds the
// nextList link. A list without it would be read past its end.
bool IsEnd(const Button* b) { return b->pointerSprite == 0; }

Button* EndOf(Button* list) {
  while (!IsEnd(list)) ++list;
  return list;
}

// The place fields are kept as they are and the rectangle is derived from them, so this can be
// repeated after a panel or view moves. In the sized placements the size is an addition to the
// panel's or view's: width 200 with placeWidth -20 gives 180.
void Place(Button* b) {
  switch (b->placement) {
    case kPlacePanel:
      b->x = PanelRect.x + b->placeX;
      b->y = PanelRect.y + b->placeY;
      b->width = b->placeWidth;
      b->height = b->placeHeight;
      break;
    case kPlacePanelSized:
      b->x = PanelRect.x + b->placeX;
      b->y = PanelRect.y + b->placeY;
      b->width = PanelRect.width + b->placeWidth;
      b->height = PanelRect.height + b->placeHeight;
      break;
    case kPlaceView:
      b->x = ViewRect.x + b->placeX;
      b->y = ViewRect.y + b->placeY;
      b->width = b->placeWidth;
      b->height = b->placeHeight;
      break;
    case kPlaceViewSized:
      b->x = ViewRect.x + b->placeX;
      b->y = ViewRect.y + b->placeY;
      b->width = ViewRect.width + b->placeWidth;
      b->height = ViewRect.height + b->placeHeight;
      break;
    default:
      b->x = b->placeX;
      b->y = b->placeY;
      b->width = b->placeWidth;
      b->height = b->placeHeight;
      break;
  }
}

bool Attached(const Button* button) {
  if (!Mouse) return false;
  for (Button* b = FirstButton(Mouse); b; b = NextButton(b))
    if (b == button) return true;
  return false;
}

// Switches off every other selected button of the chain that shares a group bit with `button`.
void DeselectGroup(Button* button) {
  if (!Mouse || !button->groupMask) return;
  for (Button* b = FirstButton(Mouse); b; b = NextButton(b)) {
    if (b == button || !b->selected || !(b->groupMask & button->groupMask)) continue;
    b->selected = 0;
    DrawButton(b);
  }
}

int32_t Activity(int32_t event) {
  if (event) LastActivityTime = InternalClock;
  return event;
}

int32_t LeftRelease(Button* b) {
  int32_t event = ReleaseButton(b);
  return event ? event | kEventLeft : 0;
}

}  // namespace

void InitButtonList(Button* list) {
  if (!list) return;
  for (Button* b = list; !IsEnd(b); ++b) {
    if (b->pointerSprite > 0) b->pointerImage = PointerFrame(b->pointerSprite);
    b->selected = 0;
    // The held button keeps its pressed state, so setting up its list again in mid-press doesn't
    // make it look released.
    if (b != LeftPressedButton) b->pressed = 0;
  }
  AttachButtonList(Mouse, list);
}

void AttachButtonList(MouseObject* mouse, Button* list) {
  if (!mouse || !list) return;
  // A list attached twice would close the chain into a ring.
  DetachButtonList(mouse, list);
  // The closing entry takes over the old chain, so the newest list is searched first and wins when
  // two lists share an id.
  EndOf(list)->nextList = mouse->chain;
  mouse->chain = list;
  for (Button* b = FirstButton(mouse); b; b = NextButton(b)) Place(b);
}

void DetachButtonList(MouseObject* mouse, Button* list) {
  if (!mouse || !list) return;
  // `link` points at whatever leads to the current list, the chain's head or the previous list's
  // closing entry, so the first list needs no case of its own. A list that isn't in the chain
  // changes nothing.
  Button** link = &mouse->chain;
  while (*link) {
    if (*link == list) {
      *link = EndOf(list)->nextList;
      EndOf(list)->nextList = nullptr;
      return;
    }
    link = &EndOf(*link)->nextList;
  }
}

void DetachAllButtonLists(MouseObject* mouse) {
  while (mouse && mouse->chain) DetachButtonList(mouse, mouse->chain);
}

Button* FindButton(int32_t id) { return Mouse ? FindButtonIn(id, Mouse->chain) : nullptr; }

Button* FindButtonIn(int32_t id, Button* list) {
  for (Button* b = ButtonFrom(list); b; b = NextButton(b))
    if (b->id == id) return b;
  return nullptr;
}

int32_t CheckMouse(int32_t queuedEvent) {
  if (FileLoadDepth > 0) FatalError("Interrupts for Mouse during CheckMouse()", 0);
  MouseObject* m = Mouse;
  ReadMouse(m);
  if (queuedEvent) return Activity(queuedEvent);
  if (!m || !m->present) return 0;

  // With an overlay frame up, presses give no event except on the pause button of a paused game,
  // where either mouse button yields the word of a completed left release.
  if (m->overlayFrame) {
    int32_t presses = GetButtonPress(m, 0).count + GetButtonPress(m, 1).count;
    if (presses > 0 && GamePaused && m->overId == kPauseButtonId) return Activity(kPausedRelease);
    return 0;
  }

  // In the pop-up window mode the queued event stays where it is and is returned by a call after
  // that mode ends.
  if (QueuedEvent && GameWindowMode != kPopupWindowMode) {
    int32_t event = QueuedEvent;
    QueuedEvent = 0;
    return Activity(event);
  }

  if (LeftPressedButton && LeftPressedButton != m->overButton) {
    // The pointer slid off the button it holds: that is its release.
    Button* held = LeftPressedButton;
    LeftPressedButton = nullptr;
    DragDelay = kDragDelay;
    // A screen change may have taken the held button out of the chain; then it gives no event and
    // the checks below go on. LeftDown stays 1 until the real release, which finds
    // LeftPressedButton empty and returns nothing.
    if (Attached(held)) return Activity(LeftRelease(held));
  }

  if (GetButtonPress(m, 0).count > 0) {
    LeftDown = 1;
    if (LeftPressedButton) {
      LeftPressedButton->pressed = 0;
      DrawButton(LeftPressedButton);
    }
    DragDelay = kDragDelay;
    Button* b = m->overButton;
    LeftPressedButton = b;
    if (!b) return Activity(kEventLeft | kNoButtonId);
    b->pressed = 1;
    DrawButton(b);
    return Activity(kEventLeft | (b->id & kEventIdMask));
  }

  if (GetButtonPress(m, 1).count > 0) {
    RightDown = 1;
    Button* b = m->overButton;
    return Activity(kEventRight | (b ? b->id & kEventIdMask : kNoButtonId));
  }

  if (GetButtonRelease(m, 0).count > 0) {
    LeftDown = 0;
    if (LeftPressedButton) {
      LeftPressedButton = nullptr;
      DragDelay = kDragDelay;
      // The slide-off check above has already cleared a held button the pointer left, so
      // overButton is the held button here.
      return Activity(LeftRelease(m->overButton));
    }
  }

  if (GetButtonRelease(m, 1).count > 0) RightDown = 0;
  return 0;
}

// Selected buttons switch off and report a release without kEventSwitchedOn, or do nothing if they
// stay on. Unselected ones report kEventSwitchedOn whether sticky or not, so a plain button sends
// it at each release. A sticky button with id 0x10 gives 0xC000010, then 0x8000010.
int32_t ReleaseButton(Button* b) {
  if (!b) return 0;
  b->pressed = 0;
  int32_t id = b->id & kEventIdMask;
  if (b->selected) {
    if (b->flags & kButtonStaysOn) {
      DrawButton(b);
      return 0;
    }
    b->selected = 0;
    DrawButton(b);
    return id | kEventRelease;
  }
  DeselectGroup(b);
  if (b->flags & kButtonSticky) b->selected = 1;
  DrawButton(b);
  return id | kEventRelease | kEventSwitchedOn;
}

void DrawButton(Button* b) {
  if (!b || !b->visible) return;
  if (b == HoverButton) HoverButton = nullptr;
  int32_t picture = b->sprite;
  // Four pictures in a row: plain, pressed, selected, selected and pressed. Single-picture buttons
  // and sliders stay on the first.
  if (!(b->flags & (kButtonSinglePicture | kButtonSlider)))
    picture += (b->selected ? 2 : 0) + (b->pressed ? 1 : 0);
  REGN* covered = PrintSprite(picture, b->x, b->y);
  PrintedRect first{};
  if (covered) first = {covered->x, covered->y, covered->width, covered->height};

  if (b->sprite2) {
    if (b->flags & kButtonSlider) {
      int32_t knobX = b->x + kSliderInset;
      // Multiplying before dividing keeps the fraction: placeWidth 118, value 25 of 50 gives 100 *
      // 25 / 50 = 50, so the knob is 54 pixels from b->x. A maximum of 0 leaves it at the left
      // end.
      if (b->sliderMax != 0)
        knobX += (b->placeWidth - kSliderSpare) * b->sliderValue / b->sliderMax;
      PrintSprite(b->sprite2 + (b->pressed ? 1 : 0), knobX, b->y);
    } else if (b->pressed) {
      PrintSprite(b->sprite2, b->x - 2, b->y + 2);
    } else {
      PrintSprite(b->sprite2, b->x, b->y);
    }
  }
  if (covered) AddUpdateRegn(first.x, first.y, first.w, first.h);
}

void RedrawPanel() {
  if (MapRuns && IconSaveArea && WorkBuffer) {
    for (int32_t row = 0; row < kIconAreaHeight; ++row)
      std::memcpy(WorkBuffer + static_cast<ptrdiff_t>(kIconAreaY + row) * kScreenWidth + kIconAreaX,
                  IconSaveArea + static_cast<ptrdiff_t>(row) * kIconAreaWidth,
                  static_cast<size_t>(kIconAreaWidth) * 2);
    AddUpdateRegn(kIconAreaX, kIconAreaY, kIconAreaWidth, kIconAreaHeight);
  }
  for (Button* b = FirstButton(Mouse); b; b = NextButton(b))
    if (b->visible) DrawButton(b);
  HoverButton = nullptr;
}

void ResetPanel() {
  ResetPanelButtons();
  RedrawPanel();
}

void SelectButton(Button* b, int32_t on) {
  if (!b) return;
  b->selected = on ? 1 : 0;
  if (on) DeselectGroup(b);
  DrawButton(b);
}

void SelectButtonById(int32_t id, int32_t on) { SelectButton(FindButton(id & kEventIdMask), on); }

Button* ShowButton(int32_t id, int32_t on) {
  Button* b = FindButton(id & kEventIdMask);
  // Nothing is drawn here; the caller has to redraw for the change to show.
  if (b) b->visible = b->enabled = on ? 1 : 0;
  return b;
}

Button* EnableButton(int32_t id, int32_t on) {
  Button* b = FindButton(id & kEventIdMask);
  if (b) b->enabled = on ? 1 : 0;
  return b;
}

void SetSliderValue(Button* b, int32_t position) {
  if (!b) return;
  int32_t value = -position;
  if (position > 0) {
    // The reverse of the knob formula in DrawButton: placeWidth 118, maximum 50 and position 54
    // give 50 * 50 / 100 = 25. Offsets inside the inset come out negative or 0 and are clamped to
    // 0.
    int32_t span = b->placeWidth - kSliderSpare;
    // A track no longer than the knob has only its two ends.
    value = span > 0 ? b->sliderMax * (position - kSliderInset) / span
                     : (position > kSliderInset ? b->sliderMax : 0);
  }
  b->sliderValue = value < 0 ? 0 : value > b->sliderMax ? b->sliderMax : value;
  DrawButton(b);
}

void PlayClickSfx() { PlaySfx(kClickSample, 0); }
void PlayClickSfx2() { PlaySfx(kClickSample2, 0); }
