#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GroupDup/GroupDupTables.h"
#include "app/ui/common/CheckPageUI.h"

#include "engine/ui/ListView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The team dungeon's ranking `GroupDupRankUI` (`UI_GROUPDUP_RANKUI`), opened by the ranking reply with the
// whole reply: three tabs with the rank tiers' rewards, the titles, and the list, each with the player's
// own standing. A snapshot: it registers no events and changes nothing on the server.
class GroupDupRankUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "GroupDupRankListLayer.csb";
    static constexpr const char* kNotRanked = "未上榜";
    using Args = pkt::SC_GetSortData;

    // The player's own entry, its `sort` its place counted from 1.
    struct OwnEntry {
        pkt::SortData entry;
        std::int64_t sort = 0;
    };

    // A title's attribute lines: the display name, "+", the fraction in per cent and "%"; pvpdamadd first.
    static std::vector<std::string> attrLines(const gamedata::GongzhantitleRow& title);
    // The fraction in per cent, without a fractional part when it is whole.
    static std::string percentText(double fraction);

    void init(const UIArgs& args) override;
    void onFuncEvent(int index) override;
    std::optional<std::vector<bool>> onStatusEvent() override;

    const std::optional<OwnEntry>& myRankInfo() const { return myRankInfo_; }
    int pageIndex() const { return pageIndex_; }

  private:
    struct Widgets {
        // The reward, title and ranking pages.
        std::array<WidgetRef<engine::Node>, 3> panels;
        WidgetRef<engine::ui::ListView> rewardList;
        WidgetRef<engine::ui::ListView> titleList;
        WidgetRef<engine::ui::ListView> rankListView;
        WidgetRef<engine::Node> rewardRow;
        WidgetRef<engine::Node> titleRow;
        WidgetRef<engine::Node> rankRow;
    };

    void build() override;
    void updateRewardPanel();
    void updateChengHaoPanel();
    void updateRankPanel();
    void fillRewardRow(engine::Node& row, const gamedata::GongzhanRankRewardRow& tier);
    void setRewardInfo(engine::Node* icon, const std::vector<gamedata::RewardEntry>& rewards,
                       std::size_t slot);
    void fillTitleBox(engine::Node& box, const gamedata::GongzhantitleRow& title, bool withAttributes);
    void fillRankRow(engine::Node& row, const pkt::SortData& entry, std::int64_t place);

    std::vector<pkt::SortData> rankList_;
    std::optional<OwnEntry> myRankInfo_;
    std::vector<gamedata::GongzhanRankRewardRow> rewardCfg_;
    std::vector<gamedata::GongzhantitleRow> titleCfg_;
    int pageIndex_ = 0;

    std::shared_ptr<CheckPageUI> tabs_;
    std::optional<Widgets> widgets_;
};
