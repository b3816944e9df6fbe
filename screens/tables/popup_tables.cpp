// The pop-up styles, the pop-up button lists and the clips of the clip pop-ups.
#include "screens/popups_internal.h"

namespace {

constexpr PopupStyle Style(void (*change)(PopupStyle&)) {
  PopupStyle s = kDefaultPopupStyle;
  change(s);
  return s;
}

// A look of its own: the bank's button face and the tile that fills the window.
constexpr void OwnBank(PopupStyle& s, const char* bank) {
  s.bank = bank;
  s.face = kPopupBankFace;
  s.boxSprite = kPopupBankTile;
}

// The paper look of styles 5 and 6.
constexpr void Paper(PopupStyle& s) {
  OwnBank(s, kPopupPaperBank);
  s.width = 280;
  s.y = 32;
  s.textColour = 0;
  s.shadow = 0;
  s.innerMargin = 0;
  s.dim = 0;
  s.font = 6;
}

// The clock look of styles 13 and 14.
constexpr void Clock(PopupStyle& s) {
  OwnBank(s, kPopupClockBank);
  s.transition = 'G';
  s.innerMargin = 0;
  s.width = s.height = 416;
  s.x = 192;
  s.y = kCentred;
  s.outerMargin = 44;
  s.textOffset = 24;
  s.bottomMargin = 44;
  s.rightClickCloses = 0;
  s.timeoutTicks = 0;
}

// The cream frame: the text in black, which reads on it without a shadow (the default yellow
// does not).
constexpr void Cream(PopupStyle& s) {
  s.frameColour = 3;
  s.textColour = 0;
}

constexpr Button Round(int32_t id, int32_t icon) {
  Button b;
  b.pointerSprite = -1;
  b.placeWidth = b.placeHeight = kRoundButtonSize;
  b.outlineX = b.outlineY = -2;
  b.outlineWidth = b.outlineHeight = 40;
  b.id = id;
  b.sprite = kRoundButtonFace;
  b.sprite2 = icon;
  b.flags = kButtonSticky;
  b.groupMask = 1;
  b.enabled = b.visible = 1;
  return b;
}

constexpr Button PanelArea() {
  Button b;
  b.pointerSprite = -1;
  b.placement = kPlacePanelSized;
  b.placeX = b.placeY = 1;
  b.placeWidth = -2;
  b.placeHeight = -1;
  b.id = kPopupPanelArea;
  b.enabled = 1;
  return b;
}

}  // namespace

const PopupStyle kPopupStyles[kPopupStyleCount] = {
    kDefaultPopupStyle,
    Style([](PopupStyle& s) {
      s.font = 0;
      s.timeoutTicks = 0;
    }),
    Style(Cream),
    // 3: the clip pop-up.
    Style([](PopupStyle& s) {
      OwnBank(s, kPopupKvBank);
      s.transition = 'G';
      s.innerMargin = 0;
      s.width = 564;
      s.height = 416;
      s.x = 118;
      s.y = kCentred;
      s.outerMargin = 96;
      s.textOffset = 246;
      s.textColour = 0;
      s.shadow = 0;
      s.font = 0;
      s.columnX = 514;
      s.rightClickCloses = 0;
      s.timeoutTicks = 0;
      s.clip = 1;
    }),
    Style([](PopupStyle& s) { s.minHeight = 160; }),
    Style(Paper),
    Style([](PopupStyle& s) {
      Paper(s);
      s.stamp = kUrgentStamp;
    }),
    Style([](PopupStyle& s) {
      Cream(s);
      s.buttonList = kPopupListCityHall;
    }),
    Style([](PopupStyle& s) { s.buttonList = kPopupListCityHall; }),
    // 9: the plans.
    Style([](PopupStyle& s) { OwnBank(s, kPopupPlansBank); }),
    Style([](PopupStyle& s) {
      Cream(s);
      s.y = kCentred;
    }),
    Style([](PopupStyle& s) {
      Cream(s);
      s.x = 228;
      s.y = kCentred;
      s.dim = 0;
    }),
    Style(Cream),
    Style(Clock),  // 13 and 14
    Style(Clock),
};

Button PopupLists[kPopupListCityHall + 1][kPopupListButtons] = {
    {},
    {Round(kPopupAccept, kIconAccept), Round(kPopupGoTo, kIconGoTo), PanelArea(), Button{}},
    {Round(kPopupAccept, kIconAccept), Round(kPopupCancel, kIconCancel), PanelArea(), Button{}},
    {Round(kPopupCancel, kIconAccept), Round(kPopupNext, kIconNext), PanelArea(), Button{}},
    {Round(kPopupAccept, kIconAccept), Round(kPopupCityHall, kIconGoTo), PanelArea(), Button{}},
};

// The clip every installation has.
const char* const kPopupClipNames[] = {nullptr, "DEFLT_KV."};
const int32_t kPopupClipCount = 2;
