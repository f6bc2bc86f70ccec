#pragma once

#include "app/public/CopperBirdPavilionPacket.h"

#include <cstdint>
#include <functional>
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
// take. Set by the page module.
struct Hooks {
    std::function<void()> recordsArrived;
    std::function<void(std::uint32_t mealId)> mealTaken;
};
Hooks& hooks();

}  // namespace ActivityWineMsg
