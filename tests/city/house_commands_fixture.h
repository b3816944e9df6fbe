// The house, money and goods commands under test: a MiniWorld of two estates side by side, the
// player's (Green, human) and a rival's (Red, computer-run), each with its headquarters, and a
// Diner of Green's. Commands go through the real executor; what the handlers ask of the screens
// and the status lines they set are recorded, and every text reads "text<id>".
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "city/figures.h"
#include "city/house_commands.h"
#include "platform/text.h"
#include "tests/city/accounts_fixture.h"
#include "world/houses.h"
#include "world/local_events.h"
#include "world/objects.h"
#include "world/oppn.h"

namespace citytest {

// What the handlers asked of this machine's screens.
struct ShownOnScreens {
  int32_t screenLeaves = 0;
  std::vector<const HOUSE*> changed;
  std::vector<int32_t> feedback;
  std::vector<const HOUSE*> upgraded;
  std::vector<OPPN*> woken;
};

class HouseCommandsTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    savedTexts_ = TextTable;
    texts_.clear();
    for (int32_t id = 0; id < kFirstBuiltinText; ++id) texts_.push_back(Text(id));
    textPointers_.clear();
    for (std::string& t : texts_) textPointers_.push_back(t.data());
    TextTable = textPointers_.data();
    savedHouses_ = HOUSES;
    savedProducts_ = PRODUCTS;
    savedTools_ = TOOLS;
    FencePanelRepairCost = 50;
    StrengthPerDollar = 10;
    UninfestCost = 300;
    BribeAmount = 5000;
    WorkerPurchaseCost = 1000;
    SellTimeToRemove = 30;
    statuses.clear();
    shown = {};
    BuildWorld();
  }
  void TearDown() override {
    TextTable = savedTexts_;
    HOUSES = savedHouses_;
    PRODUCTS = savedProducts_;
    TOOLS = savedTools_;
    AccountsTest::TearDown();
  }

  // The world again from nothing.
  void Rebuild() {
    ResetWorld();
    statuses.clear();
    shown = {};
    ClearLocalEvents();
    BuildWorld();
  }

  // A house as the commands name it: slot, id.
  static std::vector<uint16_t> Ref(const HOUSE* h) {
    HouseRef r;
    r.set(h);
    return {static_cast<uint16_t>(r.slot()), static_cast<uint16_t>(h->id)};
  }
  // `code`, then the house, then `rest`.
  static std::vector<uint16_t> OnHouse(uint16_t code, const HOUSE* h,
                                       std::vector<uint16_t> rest = {}) {
    std::vector<uint16_t> w{code};
    for (uint16_t v : Ref(h)) w.push_back(v);
    w.insert(w.end(), rest.begin(), rest.end());
    return w;
  }
  // PlaceHouse of a `type` plot of `w1` + 1 by `d1` + 1 tiles whose corner is (x, y), the
  // building flush with the corner, not sized on the map.
  static std::vector<uint16_t> Place(int32_t team, int32_t type, int32_t x, int32_t y,
                                     int32_t w1 = 2, int32_t d1 = 3, int32_t facing = 0) {
    auto u = [](int32_t v) { return static_cast<uint16_t>(v); };
    return {655, u(team), u(type), 0, 0, u(facing), 0, 0, 1, 1, u(x), u(y), 0, 0, u(w1), u(d1),
            0, 0};
  }

  // A Worker of the team inside its headquarters.
  OPPN* WorkerInHQ(int32_t team) {
    HOUSE* hq = TeamData[team].hq.get();
    OPPN* w = AddPerson(kCharWorker, team, hq->plotX - 1, hq->plotY - 1);
    w->currSite.set(hq);
    w->sqf_inhouse = 1;
    return w;
  }

  static std::vector<const HOUSE*> Houses() {
    std::vector<const HOUSE*> out;
    for (HOUSE* h = pHouseList->next.get(); h && h->next; h = h->next.get()) out.push_back(h);
    return out;
  }
  static int32_t HouseCount() { return static_cast<int32_t>(Houses().size()); }
  static std::string Text(int32_t id) { return "text" + std::to_string(id); }

  // The estates: Green's over tiles 0..11, Red's over 12..23, each 12 deep.
  int32_t greenBlock = 0, redBlock = 0;
  HOUSE* greenHQ = nullptr;
  HOUSE* redHQ = nullptr;
  HOUSE* diner = nullptr;

  // What the handlers' local events asked, taken from the queue as a test reads it.
  static ShownOnScreens& Shown() {
    LocalEvent e;
    while (TakeLocalEvent(&e)) {
      switch (e.kind) {
        case LocalEventKind::kScreenLeave: ++shown.screenLeaves; break;
        case LocalEventKind::kHouseChanged: shown.changed.push_back(HouseSlot(e.value1)); break;
        case LocalEventKind::kButtonFeedback: shown.feedback.push_back(e.value1); break;
        case LocalEventKind::kUpgradeStarted: shown.upgraded.push_back(HouseSlot(e.value1)); break;
        case LocalEventKind::kTenantWoken: shown.woken.push_back(OppnAtSlot(static_cast<uint32_t>(e.value1))); break;
        case LocalEventKind::kStatusLine: statuses.emplace_back(StatusLineText()); break;
        default: break;
      }
    }
    return shown;
  }
  static std::vector<std::string>& Statuses() {
    Shown();
    return statuses;
  }
  static inline ShownOnScreens shown;
  static inline std::vector<std::string> statuses;

 private:
  void BuildWorld() {
    Map(std::vector<std::string>(12, std::string(24, '.')));
    greenBlock = AddBlock(0, 0, 11, 11);
    redBlock = AddBlock(12, 0, 23, 11);
    HBlkList[greenBlock].owner = kTeamGreen;
    HBlkList[redBlock].owner = kTeamRed;
    Human(kTeamGreen);
    Computer(kTeamRed);
    greenHQ = AddHouse(kTeamGreen, kHouseHomebase1, 1, 1, 4, 4);
    redHQ = AddHouse(kTeamRed, kHouseHomebase1, 13, 1, 16, 4);
    diner = AddHouse(kTeamGreen, kHouseDiner1, 6, 1, 9, 4);
    TeamData[kTeamGreen].hq.set(greenHQ);
    TeamData[kTeamRed].hq.set(redHQ);
    for (int32_t t = 0; t < kTeamRecords; ++t) TeamData[t].cash = 100000;
  }

  std::vector<std::string> texts_;
  std::vector<char*> textPointers_;
  char** savedTexts_ = nullptr;
  decltype(HOUSES) savedHouses_;
  decltype(PRODUCTS) savedProducts_;
  decltype(TOOLS) savedTools_;
};

}  // namespace citytest
