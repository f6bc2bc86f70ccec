#pragma once

// The gold touch's state (`MidasDataPool`): the server's record of uses (replaced whole, patched by the use
// and box replies), the `MidasTouch` table, the pending-press flag and the rules built on them: allowed uses
// by VIP level, price and base amount of the next use, the press checks, the milestone boxes and the red
// point. Other features open its shortcut window when soul coins are short.

#include "app/public/MidasPacket.h"
#include "app/ui/midas/MidasTables.h"

#include <cstdint>
#include <optional>
#include <vector>

class MidasDataPool {
  public:
    static constexpr std::int64_t kFunction = 69;
    static constexpr std::uint32_t kOk = 0;
    static constexpr std::int64_t kAllUsedText = 110906;
    static constexpr std::int64_t kRechargeText = 110905;
    static constexpr std::uint32_t kMilestones[] = {10, 20, 30};

    static MidasDataPool& get();

    // Opens `UI_MidasShortcutUI` and answers true while function 69 is open; false otherwise, with the
    // function's lock tip when asked.
    static bool openMidasShortcut(bool showLockTip = false);

    void setInfoData(const pkt::S2C_MidasTouchData& record) { info_ = record; }
    const std::optional<pkt::S2C_MidasTouchData>& getInfoData() const { return info_; }
    void initConfigData();
    // The table's rows in order; empty before `initConfigData`.
    const std::vector<MidasTouchRow>& getConfigData() const { return rows_; }
    // The row of a use number (1 for the first); null outside the table.
    const MidasTouchRow* row(std::int64_t use) const;

    std::int64_t getMaxNum() const;
    std::int64_t getMaxVip() const;
    std::int64_t getCfgMax() const { return static_cast<std::int64_t>(rows_.size()); }
    std::int64_t getBaseBind() const;
    std::int64_t getCost() const;
    bool getBoxState(std::uint32_t milestone) const;
    bool getPlayState() const { return pending_; }
    void setPlayState(bool pending) { pending_ = pending; }
    void touchBox(int index);
    const std::vector<pkt::MidasTouchRecord>& getRecord() const;
    void touchPlay();
    void receivePlay(const pkt::S2C_MidasTouchPray& reply);
    void receiveGetBoxReward(const pkt::S2C_MidasTouchGetBoxReward& reply);
    bool checkRedPoint() const;

    void reset() { *this = MidasDataPool(); }

  private:
    MidasDataPool() = default;
    std::uint32_t count() const { return info_ ? info_->Count : 0; }

    std::optional<pkt::S2C_MidasTouchData> info_;
    std::vector<MidasTouchRow> rows_;
    bool pending_ = false;
};

// The red-point relay to the activity centre: the first call of the run queues the page's tip when the rule
// holds, every later call sets or clears it.
void MidasMain_checkShowRedPoint();
