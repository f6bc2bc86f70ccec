#pragma once

// The mine ranking `KuangDongRankUI` (`UI_KuangDongRankUI`, no arguments): three tabs over the pool's three
// lists (tab 1 the Droop list of `SMKD_1`, 2 Middle, 3 High), each row with its rank rewards of column
// `Reward<tab>` and a lineup button, and the player's own rank, current layer and rewards.

#include "app/public/CommonPacketCore.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CheckPageUI.h"

#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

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
    engine::ui::TableView* table() const { return table_.get(); }
    // The rewards of a rank on the shown tab.
    std::vector<gamedata::RewardEntry> getRankingListReward(std::int64_t rank) const;

  private:
    void build() override;
    engine::ui::TableViewCell::Ptr cellAt(engine::ui::TableView* table, std::size_t index);
    void setModelInfo(engine::Node& row, const pkt::SortData& entry, std::int64_t rank);
    void setInfo();
    void fillRewards(WidgetBinder& binder, const std::string& iconPrefix, std::int64_t rank);

    std::vector<pkt::SortData> rankList_;
    int pageIndex_ = 0;
    struct Widgets {
        WidgetRef<engine::ui::Widget> model;
        WidgetRef<engine::Node> award;
        WidgetRef<engine::ui::Text> myRank;
        WidgetRef<engine::ui::Text> myLayer;
    };
    std::optional<Widgets> widgets_;
    engine::ui::TableView::Ptr table_;
    std::shared_ptr<engine::ui::TableViewCallbacks> delegate_;
    std::shared_ptr<CheckPageUI> tabs_;
};
