#pragma once

// The VIP gift page (`VipGift`, "Vip礼包"): a free daily gift per VIP level from yesterday's level to
// today's, the next level's gift behind the recharge window, and the weekly gifts bought with coupons from
// last week's level to today's, with the countdown to the weekly reset. Contents and prices come from the
// table `activityvipenc`; what is claimed comes from `SC_ActivityVipEnc`, the state and the reply to every
// claim.

#include "app/public/ActivityPagePacket.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

#include "engine/base/Scheduler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The `enctype` of a claim.
enum class ActivityVipEncType : std::uint32_t { Day = 1, Week = 2 };

struct VipGiftRow {
    std::int64_t defineid = 0;
    std::int64_t viplevel = 0;
    std::int64_t discoubt = 0;
    std::string gift;
    std::int64_t weekcost = 0;
    std::vector<RewardEntry> dayenclist;
    std::vector<RewardEntry> weekenclist;
};

namespace VipGiftRules {

// The rows of `activityvipenc` in `defineid` order; bad rows are logged and left out.
std::vector<VipGiftRow> loadRows();
const VipGiftRow* dailyRow(const std::vector<VipGiftRow>& rows, std::int64_t level);
// The unclaimed levels from `yesterdayvip` to `vip`, ascending; the current level alone when none is left.
std::vector<std::int64_t> levelsToClaim(const pkt::SC_ActivityVipEnc& state, std::int64_t vip);
bool dailyDone(const pkt::SC_ActivityVipEnc& state, std::int64_t vip);
// The levels to claim, then the next level as a preview (unless at the top or all daily rows are listed).
std::vector<std::int64_t> dailyList(const pkt::SC_ActivityVipEnc& state, std::int64_t vip,
                                    const std::vector<VipGiftRow>& rows, std::int64_t maxVip);
// The rows from `lastweekvip` to `vip` (none at level 0), not bought first, then by `defineid`.
std::vector<VipGiftRow> weeklyList(const pkt::SC_ActivityVipEnc& state, std::int64_t vip,
                                   const std::vector<VipGiftRow>& rows);
bool weeklyDone(const pkt::SC_ActivityVipEnc& state, std::int64_t vip, const std::vector<VipGiftRow>& rows);
bool bought(const pkt::SC_ActivityVipEnc& state, std::int64_t defineid);
bool claimed(const pkt::SC_ActivityVipEnc& state, std::int64_t level);
// "1天1小时1分1秒", "1小时0分0秒", "59秒".
std::string getTimeStr(std::int64_t seconds);
// "vip4专属每日福利", or "GM2专属每日福利" above `VIPGMFIRST`.
std::string dailyTitle(std::int64_t level);

}  // namespace VipGiftRules

// The state for the whole run (it survives a reconnect).
struct VipGiftData {
    static VipGiftData& get();

    std::optional<pkt::SC_ActivityVipEnc> state;
    // The weekly reset countdown, counted down while the page is on screen.
    double resetLeft = 0;
    bool registered = false;
    bool firstTip = false;
    // The claim under way: kind 1 daily (level), 2 weekly (defineid); 0 for none.
    int claimKind = 0;
    std::int64_t claimLevel = 0;
    std::int64_t claimDefine = 0;

    void reset() { *this = VipGiftData{}; }
};

// Sent by the activity's message module (ActivityMsg.cpp).
void collectReward(ActivityVipEncType enctype, std::int64_t level);
void RecvS2C_getVipGiftInfo(const pkt::SC_ActivityVipEnc& msg);
// Works without a page; reports the tip once the state has arrived.
bool checkVipGiftShowRedPoint();

class VipGift : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "vip_giftLayer";
    static constexpr const char* kItemLayout = "activity_ActivityDailyCellItem";

    void build();
    void updateUI();
    void initMrLayer();
    void initMzLayer();
    void selectTab(int tab);
    // A daily claim of the level; a press while one is under way does nothing.
    void claimDay(std::int64_t level);
    void buyWeek(std::int64_t defineid);
    void showCollectRewardLayer();
    void startUpdate();
    void stopUpdate();
    void update(double seconds);

    const std::vector<std::int64_t>& dailyLevels() const { return daily_; }
    const std::vector<VipGiftRow>& weeklyRows() const { return weekly_; }
    engine::ui::ListView* dailyView() const { return widgets_ ? widgets_->mrList.get() : nullptr; }
    engine::ui::ListView* weeklyView() const { return widgets_ ? widgets_->mzList.get() : nullptr; }
    int tab() const { return tab_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> mrPanel;
        WidgetRef<engine::Node> mzPanel;
        WidgetRef<engine::ui::ListView> mrList;
        WidgetRef<engine::ui::ListView> mzList;
        WidgetRef<engine::ui::Text> time;
    };
    struct Tab {
        WidgetRef<engine::ui::CheckBox> box;
        WidgetRef<engine::ui::Text> checkText;
        WidgetRef<engine::ui::Text> uncheckText;
        WidgetRef<engine::ui::ImageView> mark;
    };

    void updateMrItem(engine::Node& cell, std::int64_t level);
    void setModelInfo(engine::Node& cell, const VipGiftRow& row);

    std::vector<VipGiftRow> rows_;
    std::vector<std::int64_t> daily_;
    std::vector<VipGiftRow> weekly_;
    // The daily tab, then the weekly one; bound in build.
    std::vector<Tab> tabs_;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr mrCell_;
    engine::Node::Ptr mzCell_;
    engine::Node::Ptr item_;
    engine::Node::Ptr dailyItem_;
    engine::Scheduler::Handle updating_ = 0;
    int tab_ = 0;
};

namespace VipGiftPage {
VipGift* instance();
}  // namespace VipGiftPage
