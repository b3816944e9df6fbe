// The control panel's button lists. Positions of placement 1 are relative to the panel's origin;
// the order strip and the frame's buttons are screen positions.
#include "platform/frame_map.h"
#include "screens/panel_lists.h"

namespace {

// Lays out the clickable areas of the game screen and of each control panel page as arrays built
// at compile time. Make fills in a button, and thin makers over it fix the placement for one kind
// of place: panel column, order strip, screen edge, frame or hidden area. Every list closes with
// an empty button, and AllPanelLists gathers them all. The arrays are not const, so the visible
// and enabled values written here are only starting values.
constexpr int32_t kColumnX = 4;
constexpr int32_t kColumnY = 9;
// One more than the button size, which leaves a gap of one pixel between rows.
constexpr int32_t kColumnStep = 44;
constexpr int32_t kColumnSize = 43;
constexpr int32_t kScreenButtonW = 34, kScreenButtonH = 25;
constexpr int32_t kOutline = 2;  // the hover frame lies this far outside a pictured button

// The shared maker. An area that is not pictured keeps the default sprite and outline, and a
// hidden one is still enabled, so hiding alone does not stop it from taking clicks.
constexpr Button Make(int32_t id, int32_t placement, int32_t x, int32_t y, int32_t w, int32_t h,
                      bool pictured, bool hidden) {
  Button b;
  b.pointerSprite = -1;
  b.placement = placement;
  b.placeX = x;
  b.placeY = y;
  b.placeWidth = w;
  b.placeHeight = h;
  b.id = id;
  if (pictured) {
    b.sprite = ButtonPicture(id);
    // The outline is relative to the button: for a 43 by 43 button it starts at -2, -2 and
    // measures 47 by 47.
    b.outlineX = b.outlineY = -kOutline;
    b.outlineWidth = w + 2 * kOutline;
    b.outlineHeight = h + 2 * kOutline;
  }
  b.enabled = 1;
  b.visible = hidden ? 0 : 1;
  return b;
}

// A pictured button at a panel position.
constexpr Button At(int32_t id, int32_t x, int32_t y, int32_t w = kColumnSize, int32_t h = kColumnSize) {
  return Make(id, kPlacePanel, x, y, w, h, true, false);
}
// Pictured but not visible at first. The size has no default here, as these areas differ from page
// to page.
constexpr Button HiddenAt(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h) {
  return Make(id, kPlacePanel, x, y, w, h, true, true);
}
// Row r of the panel's button column.
constexpr Button Column(int32_t id, int32_t row) {
  // Row 0 lies at y 9 and row 8 at 9 + 44 * 8 = 361.
  return At(id, kColumnX, kColumnY + kColumnStep * row);
}
// Row 8 is kept for id 565 in the pages that use this maker; WorldRadar places the same id itself.
constexpr Button Close() { return Column(565, 8); }
// Place p of the order strip under the map view.
constexpr Button Strip(int32_t id, int32_t place) {
  // Strip positions are on the screen, so they do not move with the panel's origin, even in a list
  // that also holds panel buttons.
  return Make(id, kPlaceScreen, StripX(place), kStripY, kStripButtonSize, kStripButtonSize, true, false);
}
// Hidden areas that take clicks: the whole panel, the panel from x 64, the map view.
constexpr Button WholePanel(int32_t id) { return Make(id, kPlacePanelSized, 1, 1, -2, -1, false, true); }
// Left and width add up to -1, as they do in WholePanel (64 - 65 and 1 - 2), so a change to the
// left must be matched in the width.
constexpr Button PanelList(int32_t id) { return Make(id, kPlacePanelSized, 64, 1, -65, -1, false, true); }
constexpr Button MapView(int32_t id) { return Make(id, kPlaceViewSized, 0, 0, 0, 0, false, true); }
constexpr Button RadarWindow() { return Make(kRadarWindowButton, kPlaceScreen, 6, 454, 140, 140, false, true); }

// An edge of the screen: hidden, with its scroll pointer.
constexpr Button Edge(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h) {
  Button b = Make(id, kPlaceScreen, x, y, w, h, false, true);
  // The eight pointers must follow one another in id order: 513 takes the first and 520 the one
  // seven further on. An id outside 513 to 520 would pick a sprite that is not a scroll pointer.
  b.pointerSprite = kPointerScrollFirst + (id - 513);
  return b;
}
constexpr Button Area(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h) {
  return Make(id, kPlaceScreen, x, y, w, h, false, true);
}
// A button of the frame's top row of screen buttons.
constexpr Button ScreenButton(int32_t id, int32_t x, int32_t group = kScreenButtonGroup) {
  // These buttons share y 457 and one size, so only x tells them apart.
  Button b = Make(id, kPlaceScreen, x, 457, kScreenButtonW, kScreenButtonH, true, false);
  b.groupMask = group;
  b.flags = kButtonSticky;
  return b;
}
constexpr Button FrameButton(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t group) {
  Button b = Make(id, kPlaceScreen, x, y, w, h, true, false);
  b.groupMask = group;
  return b;
}
// A message switch: its icon shows its state, so it carries one picture.
constexpr Button Switch(int32_t id, int32_t row, int32_t icon) {
  Button b = Make(id, kPlacePanel, kColumnX, kColumnY + kColumnStep * row, kStatusIconSize, kStatusIconSize,
                  true, false);
  // Replaces the picture Make chose by id; the outline Make worked out from the icon size stays.
  b.sprite = icon;
  b.flags = kButtonSinglePicture | kButtonSticky;
  return b;
}
// Works on a copy and clears only visible, so the button keeps its picture, group and enabled
// state.
constexpr Button Hide(Button b) {
  b.visible = 0;
  return b;
}
constexpr Button End() { return Button{}; }

}  // namespace

// The edges fit a screen of 800 by 600. Each side strip is one pixel thick and stops one pixel
// short of the corners (1 to 798 across, 1 to 598 down), so the corner pixels belong to the
// diagonal ids alone.
Button EdgeList[] = {
    Edge(514, 1, 0, 798, 1),  Edge(518, 1, 599, 798, 1), Edge(520, 0, 1, 1, 598),
    Edge(516, 799, 1, 1, 598), Edge(513, 0, 0, 1, 1),     Edge(515, 799, 0, 1, 1),
    Edge(517, 799, 599, 1, 1), Edge(519, 0, 599, 1, 1),   RadarWindow(),
    Area(538, 490, 6, 57, 20), Area(539, 549, 6, 57, 20), Area(540, 608, 6, 57, 20),
    Area(546, 696, 5, 28, 20), Area(547, 728, 5, 28, 20), Area(548, 760, 5, 28, 20),
    Area(521, 27, 6, 108, 17), Area(522, 227, 6, 78, 17), MapView(528),
    End(),
};

// Button 533 is in the radar group while the other buttons of the top row are in the screen group,
// so the two selections are separate. Hidden 535 lies exactly over 533's place.
Button GamePanelList[] = {
    ScreenButton(533, 187, kRadarButtonGroup),
    ScreenButton(541, 233),
    ScreenButton(642, 268),
    ScreenButton(543, 303),
    ScreenButton(545, 347),
    ScreenButton(542, 382),
    ScreenButton(656, 417),
    ScreenButton(690, 462),
    ScreenButton(724, 497),
    ScreenButton(647, 532),
    Hide(ScreenButton(544, 578)),
    FrameButton(534, 187, 543, kScreenButtonW, kScreenButtonH, 0),
    FrameButton(527, 561, 543, kScreenButtonW, kScreenButtonH, kScreenButtonGroup),
    Hide(FrameButton(524, 346, 552, 26, 22, 0)),
    Hide(FrameButton(525, 426, 552, 26, 22, 0)),
    FrameButton(526, 596, 543, kScreenButtonW, kScreenButtonH, 0),
    [] {
      // Selecting it clears the selection of every screen button.
      Button b = Make(535, kPlaceScreen, 187, 457, kScreenButtonW, kScreenButtonH, false, true);
      b.groupMask = kScreenButtonGroup;
      // Make enables even hidden buttons, so this is what keeps 535 from taking clicks at 533's
      // place.
      b.enabled = 0;
      return b;
    }(),
    End(),
};

namespace panel_lists {

Button Nothing[] = {RadarWindow(), End()};

// Each kind of person has its own strip, filled from place 0 without gaps. Ids 531 and 556 close
// every person list, so their places shift with the number of orders before them: 0 and 1 here, 4
// and 5 for a fixer.
Button PersonOther[] = {Strip(531, 0), Strip(556, 1), End()};
Button PersonWorker[] = {Strip(551, 0), Strip(560, 1), Strip(559, 2), Strip(531, 3), Strip(556, 4), End()};
Button PersonFixer[] = {Strip(551, 0), Strip(555, 1), Strip(554, 2), Strip(559, 3),
                        Strip(531, 4), Strip(556, 5), End()};
Button PersonGangster[] = {Strip(551, 0), Strip(592, 1), Strip(560, 2), Strip(559, 3),
                           Strip(531, 4), Strip(556, 5), End()};
Button PersonTenant[] = {Strip(551, 0), Strip(559, 1), Strip(531, 2), Strip(556, 3), End()};
Button PersonUndesirable[] = {Strip(583, 0), Strip(531, 1), Strip(556, 2), End()};
// Like the worker's strip but without 531, so 556 moves up to place 3.
Button Several[] = {Strip(551, 0), Strip(560, 1), Strip(559, 2), Strip(556, 3), End()};

Button WorldRadar[] = {
    At(705, 12, 11), At(706, 12, 312), At(565, 12, 355),
    Make(704, kPlacePanelSized, 1, 1, -2, -1, false, true), End(),
};
Button CityHall[] = {Column(689, 0), Close(), WholePanel(536), End()};
Button Missions[] = {Column(532, 0), Close(), HiddenAt(708, 80, 63, 300, 40), WholePanel(704), End()};

Button HouseClosed[] = {Close(), WholePanel(536), End()};
// 574 and 575 share row 1 and both start visible; the list itself does not choose between them.
Button HouseOwn[] = {
    Column(566, 0), Column(574, 1), Column(575, 1), Column(604, 2), Column(590, 3), Column(580, 4),
    Column(631, 6), Column(557, 7), Close(),
    HiddenAt(576, 60, 225, 40, 40), HiddenAt(577, 101, 225, 40, 40), HiddenAt(578, 142, 225, 40, 40),
    HiddenAt(721, 62, 37, 116, 95),
    [] {
      Button b = At(591, 128, 320, 128, 14);
      // At has already set a picture by id; the track and knob replace it, while the outline
      // remains that of a 128 by 14 button.
      b.sprite = kSliderTrack;
      b.sprite2 = kSliderKnob;
      b.flags = kButtonSlider;
      b.sliderMax = 100;
      return b;
    }(),
    WholePanel(536), End(),
};
Button SiteOwn[] = {Column(566, 0), Close(), WholePanel(536), End()};
Button SiteOther[] = {Close(), WholePanel(536), End()};
Button Resource[] = {Column(567, 0), Column(580, 4), Column(631, 6), Column(557, 7), Close(),
                     WholePanel(536), End()};
Button FactoryShort[] = {Close(), WholePanel(536), End()};
// Each of the buttons 673 to 676 stands beside the join of two neighbouring slots: 673 has its
// middle at 92 + 30 = 122, between the end of slot 664 at 119 and the start of 665 at 123. The two
// strip buttons are placed on the screen, not in the panel.
Button FactoryFull[] = {
    MapView(663), Column(567, 0), Column(672, 1), Column(570, 2), Column(631, 6), Column(557, 7), Close(),
    At(673, 51, 92, 30, 60), At(674, 51, 163, 30, 60), At(675, 51, 234, 30, 60), At(676, 51, 305, 30, 60),
    HiddenAt(664, 87, 51, 82, 68), HiddenAt(665, 87, 123, 82, 68), HiddenAt(666, 87, 196, 82, 68),
    HiddenAt(667, 87, 268, 82, 68), HiddenAt(668, 87, 340, 82, 68),
    Strip(583, 3), Strip(571, 4), WholePanel(536), End(),
};
Button Utility[] = {Column(567, 0), Column(631, 6), Column(557, 7), Close(), WholePanel(536), End()};
Button Abodes[] = {
    Column(581, 3), Column(583, 4), Column(582, 5), Column(631, 6), Column(557, 7), Close(),
    HiddenAt(584, 66, 200, 100, 90), HiddenAt(585, 198, 200, 100, 90), WholePanel(536), End(),
};
// The four hidden areas form a grid of two by two, and the whole panel reports 602 here instead of
// 536.
Button ToolData[] = {
    Column(603, 4), Close(),
    HiddenAt(593, 108, 37, 77, 79), HiddenAt(594, 237, 37, 77, 79),
    HiddenAt(595, 108, 135, 77, 79), HiddenAt(596, 237, 135, 77, 79), WholePanel(602), End(),
};
// Ids rise from the bottom row to the top. Every second row is shifted right by 52, and rows are
// 76 apart but 90 high, so neighbouring rows overlap by 14 pixels where their columns cross.
Button AssignTenant[] = {
    Column(630, 4), Close(),
    HiddenAt(613, 72, 8, 100, 90),    HiddenAt(614, 176, 8, 100, 90),
    HiddenAt(611, 124, 84, 100, 90),  HiddenAt(612, 228, 84, 100, 90),
    HiddenAt(609, 72, 160, 100, 90),  HiddenAt(610, 176, 160, 100, 90),
    HiddenAt(607, 124, 236, 100, 90), HiddenAt(608, 228, 236, 100, 90),
    HiddenAt(605, 72, 312, 100, 90),  HiddenAt(606, 176, 312, 100, 90),
    WholePanel(629), End(),
};
// Six areas of height 60 at a step of 60, so they touch without overlapping.
Button EditGadgets[] = {
    Column(640, 4), Column(641, 5), Close(),
    HiddenAt(632, 70, 17, 70, 60),  HiddenAt(633, 70, 77, 70, 60),  HiddenAt(634, 70, 137, 70, 60),
    HiddenAt(635, 70, 197, 70, 60), HiddenAt(636, 70, 257, 70, 60), HiddenAt(637, 70, 317, 70, 60),
    WholePanel(639), End(),
};
Button Police[] = {Close(), WholePanel(536), End()};
Button Police2[] = {Close(), WholePanel(536), End()};
Button Prison[] = {Column(646, 1), Column(557, 7), Close(), PanelList(645), WholePanel(536), End()};
Button Messages[] = {Switch(649, 0, kIconHelpMessages), Switch(650, 1, kIconHints),
                     Switch(651, 2, kIconHelpBoxes), Column(652, 3), Close(),
                     WholePanel(648), End()};
// Buttons 657 to 661 keep the column step of 44 but start half a row down: 9 + 44 * 1.5 = 75.
Button EstateNarrow[] = {
    MapView(655), Column(654, 0), At(657, 4, 75), At(658, 4, 119), At(659, 4, 163), At(660, 4, 207),
    At(661, 4, 251), Column(653, 7), Close(), HiddenAt(662, 72, 14, 80, 388), WholePanel(536), End(),
};
// Differs from the narrow list only in the x of area 662, 200 instead of 72; a change to any other
// button belongs in both.
Button EstateWide[] = {
    MapView(655), Column(654, 0), At(657, 4, 75), At(658, 4, 119), At(659, 4, 163), At(660, 4, 207),
    At(661, 4, 251), Column(653, 7), Close(), HiddenAt(662, 200, 14, 80, 388), WholePanel(536), End(),
};
// 560 and 559 are ids of the order strip, placed in the panel's column here.
Button AllMen[] = {
    Column(695, 0), Column(692, 1), Column(694, 3), Column(560, 4), Column(559, 5), Column(696, 6),
    Column(693, 7), Close(), PanelList(691), WholePanel(536), End(),
};
// The headquarters' second page (679, 681 to 688) stays hidden: its places are those of the
// first page's strip and column.
Button Homebase[] = {
    Column(567, 0), Column(701, 1), Column(699, 2), Column(700, 3), Column(702, 4), Column(703, 5),
    Column(631, 6), Column(557, 7), Close(),
    Strip(677, 0), Strip(678, 1), Strip(574, 2), Strip(575, 2), Strip(679, 3), Strip(680, 3),
    Strip(681, 4), Strip(589, 5), Strip(687, 0), Strip(688, 1), Strip(682, 2), Strip(683, 3),
    Strip(684, 4), Strip(685, 5), At(686, 60, 361), WholePanel(536), End(),
};
Button Tenants[] = {Column(726, 3), Column(727, 4), Column(725, 5), Close(), PanelList(728),
                    WholePanel(536), End()};

}  // namespace panel_lists

// Ends with null. A new list has to be added by hand, since nothing here checks that the array is
// complete.
Button* const AllPanelLists[] = {
    EdgeList, GamePanelList,
    panel_lists::Nothing, panel_lists::PersonOther, panel_lists::PersonWorker, panel_lists::PersonFixer,
    panel_lists::PersonGangster, panel_lists::PersonTenant, panel_lists::PersonUndesirable,
    panel_lists::Several, panel_lists::WorldRadar, panel_lists::CityHall, panel_lists::Missions,
    panel_lists::HouseClosed, panel_lists::HouseOwn, panel_lists::SiteOwn, panel_lists::SiteOther,
    panel_lists::Resource, panel_lists::FactoryShort, panel_lists::FactoryFull, panel_lists::Utility,
    panel_lists::Abodes, panel_lists::ToolData, panel_lists::AssignTenant, panel_lists::EditGadgets,
    panel_lists::Police, panel_lists::Police2, panel_lists::Prison, panel_lists::Messages,
    panel_lists::EstateNarrow, panel_lists::EstateWide, panel_lists::AllMen, panel_lists::Homebase,
    panel_lists::Tenants, nullptr,
};
