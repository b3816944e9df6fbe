#include "world/house_blocks.h"

HBlk* HBlkList = nullptr;
int32_t NumHBlks = 0;
PoliceRecord* PoliceList = nullptr;

int32_t HBlkNameText(int32_t block) {
  return HBlkList && block >= 0 && block < NumHBlks ? HBlkList[block].nameText : 0;
}

int32_t FindHBlk(int32_t x, int32_t y) {
  for (int32_t i = 0; i < NumHBlks; ++i) {
    const HBlkRect& r = HBlkList[i].rect;
    if (x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1) return i;
  }
  return -1;
}
