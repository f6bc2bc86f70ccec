#pragma once

#include "app/public/WorldBossPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The day's merit rewards `MoShenGongXunAward` (`UI_MOSHENGONGXUN`): the `MonsterReward` rows with a reward
// in the player's band, unclaimed first, claimed one at a time or all at once.
class MoShenGongXunAward : public GameUI {
  public:
    static constexpr const char* kLayout = "moshen_MoShenGongXunAward";

    // The listed row ids: unclaimed, then claimed, each in table order.
    static std::vector<std::int64_t> rowList();
    // The listed ids that can be claimed now.
    static std::vector<std::uint32_t> canGetAwardDeineid();  // (sic)

    void onShow(const UIArgs& args) override;
    void updateData();
    void claimAll();
    void claimOne(std::int64_t id);
    const std::vector<std::int64_t>& rows() const { return rows_; }

  private:
    void build() override;
    struct Row {
        WidgetRef<engine::ui::Widget> touch;
        WidgetRef<engine::ui::Text> condition;
        WidgetRef<engine::ui::Text> progress;
        WidgetRef<engine::ui::ImageView> itemBg;
        WidgetRef<engine::ui::ImageView> item;
        WidgetRef<engine::ui::ImageView> itemFrame;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> claimable;
        WidgetRef<engine::Node> claimed;
        std::int64_t id = 0;
    };
    std::shared_ptr<Row> bindRow(WidgetBinder& part);
    void drawRow(Row& row, std::size_t index);
    void closeAndRefresh();

    std::vector<std::int64_t> rows_;
    struct Widgets {
        WidgetRef<engine::Node> panel;
    };
    std::optional<Widgets> widgets_;
    ClonedRows<Row> table_;
};

// The demon rankings `MoShenRankingList` (`UI_MOSHENTOP`, opened with the last ranking reply): the merit and
// the damage ranking and the rank rewards.
class MoShenRankingList : public GameUI {
  public:
    static constexpr const char* kLayout = "moshen_MoShenRankingList";
    static constexpr int kMeritTab = 1;
    static constexpr int kDamageTab = 2;
    static constexpr int kRewardTab = 3;
    static constexpr std::size_t kFilledBands = 8;
    using Args = pkt::SC_MonsterUpGetSortListRet;

    // Text 110341 with the one rank, or 110342 with the first and the last.
    static std::string bandText(std::int64_t first, std::int64_t last);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void selectTab(int tab);
    int tab() const { return tab_; }

  private:
    void build() override;
    void fillRanking(engine::ui::ListView* list, const std::vector<pkt::MonsterUpOneSort>& entries,
                     bool merit);
    void fillRewards();

    Args args_{};
    int tab_ = kMeritTab;
    struct Widgets {
        WidgetRef<engine::Node> panel;
        std::array<WidgetRef<engine::ui::Widget>, 3> tabs;
        WidgetRef<engine::Node> allList;
        WidgetRef<engine::Node> myRankPanel;
        WidgetRef<engine::ui::Text> myRank;
        WidgetRef<engine::Node> rewardPanel;
        WidgetRef<engine::Node> bottom;
        WidgetRef<engine::ui::ListView> meritList;
        WidgetRef<engine::ui::ListView> damageList;
        WidgetRef<engine::ui::ListView> rewardList;
    };
    std::optional<Widgets> widgets_;
};
