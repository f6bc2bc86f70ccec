#pragma once

// The opening fund page (`KaiFuJJ`, "开服基金"): a one-time purchase that pays coupons back at player levels
// 10 to 70 (the fund tab), and welfare rewards for every player as the server's buyer count passes its
// thresholds (the welfare tab). The server owns the fund; the module keeps its copy for the whole run.

#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/activity/Activity.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct FundBackRow {
    std::int64_t defineid = 0;
    std::int64_t needlevel = 0;
    std::int64_t backunbind = 0;
};

struct FundRewardRow {
    std::int64_t defineid = 0;
    std::int64_t neednum = 0;
    RewardEntry rewarditem;
};

// The fund state, kept for the whole run (a reconnect keeps it; another account starts afresh).
struct KaiFuJJData {
    static KaiFuJJData& get();

    std::int64_t bought = 0;
    std::vector<std::uint32_t> fundbackIds;
    std::vector<std::uint32_t> fundRewardIds;
    std::uint32_t buycount = 0;
    // 0 until the first `SC_FundInfo`, so top button 5 hides until the server says the fund is on sale.
    std::uint8_t canbuy = 0;
    bool firstPassDone = false;

    void reset() { *this = KaiFuJJData{}; }
};

enum class FundRowState { Claimable, Locked, Claimed };

namespace KaiFuJJRules {

inline constexpr std::int64_t FundMinVip = 2;
inline constexpr std::int64_t FundUseUnBind = 1500;
inline constexpr int JIJIN = 1;
inline constexpr int FULI = 2;

std::vector<FundBackRow> fundBackRows();
std::vector<FundRewardRow> fundRewardRows();
// Thousands (not limited to one digit), hundreds, tens, units.
std::array<std::uint32_t, 4> buyerDigits(std::uint32_t count);
FundRowState stateOf(const KaiFuJJData& data, const FundBackRow& row, std::int64_t level);
FundRowState stateOf(const KaiFuJJData& data, const FundRewardRow& row);
// Claimable rows, then locked ones, then claimed ones, each in table order.
std::vector<FundBackRow> sortJJCfgTable(std::vector<FundBackRow> rows, const KaiFuJJData& data,
                                        std::int64_t level);
std::vector<FundRewardRow> sortRwdCfg(std::vector<FundRewardRow> rows, const KaiFuJJData& data);
std::int64_t calcCollectUnbind(const KaiFuJJData& data, const std::vector<FundBackRow>& rows);
std::int64_t calcCanCollectAll(const KaiFuJJData& data, const std::vector<FundBackRow>& rows);

}  // namespace KaiFuJJRules

void g_setIsBuyKaiFuJJ(std::int64_t value);
// The red-point pass: the tabs' marks, the fund button's red point and the activity tip.
void KaiFuJJ_checkShowRedPoint();

namespace KaiFuJJMsg {
void sendBuyMsg();
void getFundBack(std::uint32_t defineid);
void getReward(std::uint32_t defineid);
}  // namespace KaiFuJJMsg

class KaiFuJJ : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "fund_MainLayer";

    void build();
    void updateUI();
    void selectedEvent(int kind);
    void showRewPoint(int kind, bool visible);
    void showRewardLayer(std::uint32_t defineid, int kind);
    // The buy button's steps: the VIP and coupon checks, then the confirmation.
    void buyKaiFuJJ();

    int kind() const { return kind_; }
    const std::vector<FundBackRow>& fundRows() const { return fundRows_; }
    const std::vector<FundRewardRow>& welfareRows() const { return welfareRows_; }
    engine::ui::ListView* fundList() const { return widgets_ ? widgets_->fundList.get() : nullptr; }
    engine::ui::ListView* welfareList() const { return widgets_ ? widgets_->welfareList.get() : nullptr; }
    std::array<engine::ui::Text*, 4> digitLabels() const;
    engine::ui::Text* collectedLabel() const { return widgets_ ? widgets_->collected.get() : nullptr; }
    engine::ui::Text* leftLabel() const { return widgets_ ? widgets_->left.get() : nullptr; }
    engine::ui::Text* buyersLabel() const { return widgets_ ? widgets_->buyers.get() : nullptr; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> fundPanel;
        WidgetRef<engine::Node> welfarePanel;
        WidgetRef<engine::ui::ListView> fundList;
        WidgetRef<engine::ui::ListView> welfareList;
        WidgetRef<engine::ui::Text> vip;
        WidgetRef<engine::Node> vipHint;
        WidgetRef<engine::Node> boughtPanel;
        WidgetRef<engine::ui::Text> collected;
        WidgetRef<engine::ui::Text> left;
        WidgetRef<engine::ui::Text> buyers;
        WidgetRef<engine::ui::Widget> buy;
        // The buyers' count, thousands first.
        std::array<WidgetRef<engine::ui::Text>, 4> digits;
    };
    std::optional<Widgets> widgets_;
    struct Tab {
        WidgetRef<engine::ui::CheckBox> box;
        WidgetRef<engine::ui::Text> checkText;
        WidgetRef<engine::ui::Text> uncheckText;
        WidgetRef<engine::ui::ImageView> mark;
    };

    const Tab& tabOf(int kind) const { return tabs_.at(kind == KaiFuJJRules::JIJIN ? 0 : 1); }
    void updateJiJinLayer();
    void updateFuLiLayer();
    void fillButton(engine::Node& cell, FundRowState state, std::function<void()> claim);

    std::vector<FundBackRow> fundRows_;
    std::vector<FundRewardRow> welfareRows_;
    int kind_ = KaiFuJJRules::JIJIN;
    // The fund tab, then the welfare one; bound in build.
    std::vector<Tab> tabs_;
    engine::Node::Ptr cell_;
};

namespace KaiFuJJPage {
KaiFuJJ* instance();
}  // namespace KaiFuJJPage
