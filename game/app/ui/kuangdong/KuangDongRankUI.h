#pragma once

// The mine ranking `KuangDongRankUI` (`UI_KuangDongRankUI`, no arguments): three tabs over the pool's three
// lists (tab 1 the Droop list of `SMKD_1`, 2 Middle, 3 High), each row with its rank rewards of column
// `Reward<tab>` and a lineup button, and the player's own rank, current layer and rewards.

#include "app/public/CommonPacketCore.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KuangDongRankUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "kuangdong_RankingListLayer.csb";
    static constexpr std::int64_t kLevelText = 110211;
    static constexpr std::int64_t kNotRankedText = 110200;

    // The place, from 1, of the entry with the player's id; none when absent.
    static std::optional<std::int64_t> ownRank(const std::vector<pkt::SortData>& list, const std::string& id);

    void onFuncEvent(int tab) override;
    int pageIndex() const { return pageIndex_; }
    engine::ui::TableView* table() const { return rows_.view().get(); }
    // The rewards of a rank on the shown tab.
    std::vector<gamedata::RewardEntry> getRankingListReward(std::int64_t rank) const;

  private:
    static constexpr std::size_t kRewardSlots = 2;
    struct Rewards {
        std::array<WidgetRef<engine::ui::Text>, kRewardSlots> counts;
        std::array<WidgetRef<engine::ui::ImageView>, kRewardSlots> icons;
    };
    struct Row {
        WidgetRef<engine::ui::ImageView> knight;
        WidgetRef<engine::ui::ImageView> colour;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::Node> podium;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> layer;
        Rewards rewards;
        std::string playerId{};
    };

    void build() override;
    static Rewards bindRewards(WidgetBinder& binder, const std::string& iconPrefix);
    void drawRow(Row& row, const pkt::SortData& entry, std::int64_t rank);
    void setInfo();
    void fillRewards(const Rewards& rewards, std::int64_t rank);

    std::vector<pkt::SortData> rankList_;
    int pageIndex_ = 0;
    struct Widgets {
        WidgetRef<engine::ui::Widget> model;
        WidgetRef<engine::Node> award;
        WidgetRef<engine::ui::Text> myRank;
        WidgetRef<engine::ui::Text> myLayer;
    };
    std::optional<Widgets> widgets_;
    ClonedRows<Row> rows_;
    std::shared_ptr<CheckPageUI> tabs_;
};
