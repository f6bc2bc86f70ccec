#pragma once

#include "app/global/HookBag.h"
#include "app/public/CopperBirdPavilionPacket.h"

#include <cstdint>
#include <vector>

// The meal records of the stamina meal page: which of the day's three meals were taken. Kept for the whole
// run; another account starts without records.
class ActivityWineData {
  public:
    static ActivityWineData& get();

    void setRecords(const pkt::S2C_GetCBPData& msg);
    bool hasRecords() const { return received_; }
    // A meal without a record counts as taken.
    bool isTaken(std::uint32_t mealId) const;
    std::uint32_t getState(std::uint32_t mealId) const;
    void setTaken(std::uint32_t mealId);
    const std::vector<pkt::CBPRecordItem>& records() const { return records_; }

    void reset() { *this = ActivityWineData(); }

  private:
    ActivityWineData() = default;

    std::vector<pkt::CBPRecordItem> records_;
    bool received_ = false;
};

// The meal page's requests; both wait for their reply.
namespace ActivityWineMsg {

void getWineInfo();
// Takes meal 1, 2 or 3 (free in its hours, at the make-up price after them).
void sendWineReward(std::uint32_t mealId);

void onModuleLoad();

// What the page adds to the two replies: the tip timer after the records, the tip and the redraw after a
// take. Filled by the page module.
struct Ports : hookbag::PortSet {
    HG_PORT(recordsArrived, void());
    HG_PORT(mealTaken, void(std::uint32_t mealId));
};
Ports& ports();

}  // namespace ActivityWineMsg
