#pragma once

// The one-key snatch's target (`TreasureYJDBData`): the fragments of one treasure in compose order with the
// counts the player holds, refreshed from the client inventory as the run's replies arrive.

#include <cstdint>
#include <vector>

class TreasureYJDBData {
  public:
    struct Fragment {
        std::int64_t defineid = 0;
        std::int64_t count = 0;
    };

    static TreasureYJDBData& get();

    // The target's `sp_compose` row and the held counts; a treasure without a row has no fragments (logged).
    void initData(std::int64_t treasureId);
    // Every fragment held (also for no fragments).
    bool isHadAllSp() const;
    // For one of the target's fragments: takes the inventory's count and answers true.
    bool updateSpData(std::int64_t fragmentId);
    // The first fragment in compose order not held; 0 when none.
    std::int64_t getNoHadOneSpid() const;

    std::int64_t target() const { return target_; }
    const std::vector<std::int64_t>& composeData() const { return composeData_; }
    const std::vector<Fragment>& data() const { return data_; }

    void reset() { *this = TreasureYJDBData(); }

  private:
    TreasureYJDBData() = default;

    std::int64_t target_ = 0;
    std::vector<std::int64_t> composeData_;
    std::vector<Fragment> data_;
};
