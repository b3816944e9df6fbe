// The buttons the house screens share (repair, upgrade, describe, sell, call a worker), the
// complaints browser and the two marker buttons, for HandleGameEvent. Main thread only.
#pragma once

#include <cstdint>

struct HOUSE;

void RepairButton();
void UpgradeButton();
void DescribeButton();
void SellButton();
// 566 sends the worker into the house, 567 to its door tile.
void CallWorkerButton(int32_t id);
// 546 on the panel, 721 on a house screen's complaint area.
void ComplaintsButton(int32_t id);
// 547: the view goes to the map marker; 548: to the house markers in turn.
void MapMarkerButton();
void HouseMarkersButton();

// The house the complaints browser shows next (set by its "next" answer), for one frame.
extern HOUSE* NextComplaintHouse;
