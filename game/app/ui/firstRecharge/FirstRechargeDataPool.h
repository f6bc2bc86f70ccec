// stand-in: recharge promotions
#pragma once

// Stand-in for the first-recharge data pool (the recharge promotions feature will own it): the gear list that
// the pending-offer check of the helper library reads. Empty until that feature fills it.

#include <cstdint>
#include <vector>

struct FirstRechargeGear {
    std::int64_t money = 0;
    int state = 0;
};

namespace ShouChongState {
inline constexpr int SelNoBuy = 1;
}

class FirstRechargeDataPool {
  public:
    static FirstRechargeDataPool& get();

    const std::vector<FirstRechargeGear>& getInfoData() const { return gears; }

    std::vector<FirstRechargeGear> gears;

    void reset() { gears.clear(); }

  private:
    FirstRechargeDataPool() = default;
};
