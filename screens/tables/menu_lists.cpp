// The button lists of the full-screen menus, at screen positions; every button shows the menu
// pointer.
#include "platform/frame_map.h"
#include "screens/menu_buttons.h"
#include "screens/menus.h"

namespace {

// Builds the menus' button arrays at compile time from a few small makers, each starting from the
// plain screen button made here. Every list closes with an empty button, and a null-ended array
// gathers the lists.
constexpr Button Menu(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t flags = 0) {
  Button b;
  b.pointerSprite = kPointerMenu;
  b.placement = kPlaceScreen;
  b.placeX = x;
  b.placeY = y;
  b.placeWidth = w;
  b.placeHeight = h;
  b.id = id;
  b.flags = flags;
  b.enabled = b.visible = 1;
  return b;
}

// A frame drawn round other buttons that takes no clicks.
constexpr Button Frame(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h) {
  // The button stays visible, as Menu made it; only clicks are taken away.
  Button b = Menu(id, x, y, w, h);
  b.enabled = 0;
  return b;
}

constexpr Button MusicSlider(int32_t x, int32_t y) {
  Button b = Menu(kMusicSliderButton, x, y, kSliderWidth, kSliderHeight, kButtonSlider);
  b.sprite = kSliderTrack;
  b.sprite2 = kSliderKnob;
  b.sliderMax = kMusicVolumeMax;
  return b;
}

constexpr Button End() { return Button{}; }

}  // namespace

namespace menu_lists {

// Two columns with rows 48 apart: 433, 481, 529. The last two entries have width 0.
Button MainMenu[] = {
    Menu(745, 34, 433, 336, 36),  Menu(729, 34, 481, 336, 36),  Menu(746, 34, 529, 336, 36),
    Menu(743, 418, 433, 336, 36), Menu(747, 418, 481, 336, 36), Menu(748, 418, 529, 336, 36),
    Menu(751, 418, 370, 0, 36),   Menu(kIdleTimerButton, 0, 0, 0, 36), End(),
};
// Seven buttons need a closer step of 42. The odd one, 748, is centred under both columns: 226 +
// 336 / 2 = 394, midway between 34 and 754.
Button MainMenuTutorial[] = {
    Menu(745, 34, 422, 336, 36),  Menu(744, 34, 464, 336, 36),  Menu(729, 34, 506, 336, 36),
    Menu(746, 418, 422, 336, 36), Menu(743, 418, 464, 336, 36), Menu(747, 418, 506, 336, 36),
    Menu(748, 226, 548, 336, 36), Menu(751, 226, 370, 0, 36),   Menu(kIdleTimerButton, 0, 0, 0, 36),
    End(),
};
Button Options[] = {
    Menu(758, 220, 140, 360, 23), Menu(756, 220, 176, 360, 23), Menu(755, 220, 212, 360, 23),
    Menu(757, 220, 248, 360, 23), Menu(759, 220, 284, 360, 23), Frame(762, 220, 320, 360, 46),
    MusicSlider(336, 312),        Menu(753, 325, 428, 150, 23), End(),
};
Button InGameOptions[] = {
    Frame(762, 220, 212, 360, 46), MusicSlider(336, 204), Menu(750, 220, 320, 360, 23),
    Menu(749, 220, 356, 360, 23),  Menu(753, 220, 428, 360, 23), End(),
};
// Centred on a screen 800 wide, as 325 + 150 / 2 = 400.
Button Continue[] = {Menu(kContinueButton, 325, 552, 150, 23, kMenuNotDrawn), End()};
Button ContinueEndGame[] = {Menu(kContinueButton, 325, 512, 150, 23, kMenuNotDrawn), End()};

}  // namespace menu_lists

// The null pointer marks the end, so a walk needs no count.
Button* const AllMenuLists[] = {
    menu_lists::MainMenu, menu_lists::MainMenuTutorial, menu_lists::Options,
    menu_lists::InGameOptions, menu_lists::Continue, menu_lists::ContinueEndGame, nullptr,
};
