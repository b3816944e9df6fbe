// The control panel's button lists: the edge list, the in-game panel list and the lists of every
// panel id, as static data. SetControlPanel (screens/control_panel.h) chooses and installs them.
#pragma once

#include <cstdint>

#include "screens/buttons.h"

// Panel ids: one number space with the button ids.
enum PanelId : int32_t {
  kPanelNone = 0,
  kPanelOnePerson = 0x210,
  kPanelSeveral = 0x211,
  kPanelWorldRadar = 0x21E,
  kPanelCityHall = 0x21F,
  kPanelMissions = 0x220,
  kPanelPersonDied = 0x22C,
  kPanelHouseData = 0x233,
  kPanelSiteData = 0x234,
  kPanelResource = 0x238,
  kPanelFactory = 0x239,
  kPanelUtility = 0x23C,
  kPanelAbodes = 0x23D,
  kPanelToolData = 0x250,
  kPanelAssignTenant = 0x25C,
  kPanelEditGadgets = 0x277,
  kPanelPolice = 0x282,
  kPanelPrison = 0x284,
  kPanelMessages = 0x287,
  kPanelEstateAgent = 0x290,
  kPanelAllMen = 0x2B2,
  kPanelHomebase = 0x2BA,
  kPanelTenants = 0x2D4,
};

// Button flags of the screens.
constexpr int32_t kButtonNoHelp = 0x10;
constexpr int32_t kButtonBlink = 0x80;

// Radio groups of the in-game panel.
constexpr int32_t kScreenButtonGroup = 0x4000;
constexpr int32_t kRadarButtonGroup = 0x8000;

// The lists chained behind the panel list while a game runs.
extern Button EdgeList[];
extern Button GamePanelList[];

// The lists a panel id installs; each ends with its end record.
namespace panel_lists {
extern Button Nothing[];  // 0 and 0x22C: the hidden radar-window button
// One person, by what the person is.
extern Button PersonOther[];
extern Button PersonWorker[];
extern Button PersonFixer[];
extern Button PersonGangster[];
extern Button PersonTenant[];
extern Button PersonUndesirable[];
extern Button Several[];
extern Button WorldRadar[];
extern Button CityHall[];
extern Button Missions[];
extern Button HouseClosed[];  // a cordoned house or another team's
extern Button HouseOwn[];
extern Button SiteOwn[];
extern Button SiteOther[];
extern Button Resource[];
extern Button FactoryShort[];
extern Button FactoryFull[];
extern Button Utility[];
extern Button Abodes[];
extern Button ToolData[];
extern Button AssignTenant[];
extern Button EditGadgets[];
extern Button Police[];
extern Button Police2[];
extern Button Prison[];
extern Button Messages[];
extern Button EstateNarrow[];
extern Button EstateWide[];
extern Button AllMen[];
extern Button Homebase[];
extern Button Tenants[];
}  // namespace panel_lists

// Every list above, the two in-game lists included, ended by nullptr: for the data-set builder's
// pictures and checks.
extern Button* const AllPanelLists[];

// The radar window's button.
constexpr int32_t kRadarWindowButton = 530;
// The status line under the map view.
constexpr int32_t kStatusLineX = 178, kStatusLineY = 580, kStatusLineW = 445, kStatusLineH = 14;

// The order strip: six places of 43 x 43 at y 491.
constexpr int32_t kStripY = 491;
constexpr int32_t kStripButtonSize = 43;
constexpr int32_t kStripPlaces = 6;
constexpr int32_t StripX(int32_t place) { return 247 + 53 * place; }
