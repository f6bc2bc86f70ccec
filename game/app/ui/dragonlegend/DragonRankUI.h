#pragma once

#include "app/public/TeamBattlePacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/dragonlegend/DragonEvents.h"
#include "app/ui/dragonlegend/DragonTables.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The team battle's honour ranking `DragonRankUI` (`UI_DRAGON_RANKUI`): the rank rewards by band, the honour
// titles with their requirements and bonuses, and the ranking list, each tab with the player's own area.
class DragonRankUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dragon_RankList.csb";
    enum Tab { Rewards = 0, Titles = 1, Ranking = 2 };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onTouchTop(Tab tab);
    Tab tab() const { return tab_; }

    // Table readers.
    static std::vector<const gamedata::TeamPvpEncRow*> getPvpEnc();
    static std::size_t getTeamNum();
    static std::optional<std::vector<gamedata::TeamPvpEncEntry>> getItemBySort(std::int64_t rank);
    static std::int64_t getMuBiaoLevel(std::int64_t mysort);
    // The title a titles-tab cell k (from 0) shows: row 1001 + k, or the base row when that one is missing.
    static std::int64_t titleOfCell(std::size_t k);
    // The next title above a row: none (0) above 1001.
    static std::int64_t nextTitle(std::int64_t id);

  private:
    struct TabParts {
        WidgetRef<engine::ui::Widget> button;
        WidgetRef<engine::ui::Text> caption;
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::Node> item;
        WidgetRef<engine::Node> selfArea;
    };

    void build() override;
    void onUpdateInfo(const evt::DRAGON_TEAMSORT& reply);
    void makeTable(Tab tab, std::function<std::size_t()> count,
                   std::function<void(WidgetBinder&, std::size_t)> fill);
    void redraw();
    void updateJiangLi();
    void updateChengHao();
    void updatePaiHang();
    void setSelfJL();
    void setSelfCH();
    void setSelfPH();
    void fillJiangLiCell(WidgetBinder& cell, std::size_t index);
    void fillChengHaoCell(WidgetBinder& cell, std::size_t index);
    void fillPaiHangCell(WidgetBinder& cell, std::size_t index);

    struct Slot {
        WidgetRef<engine::Node> root;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::Text> count;
    };
    struct NamedReward {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> count;
    };
    struct SelfParts {
        WidgetRef<engine::ui::Text> jlRank;
        std::array<Slot, 2> jlSlots;
        WidgetRef<engine::Node> target;
        WidgetRef<engine::ui::Text> targetRank;
        std::array<Slot, 2> targetSlots;
        WidgetRef<engine::ui::Text> chName;
        WidgetRef<engine::Node> chAttr;
        WidgetRef<engine::Node> chNoBonus;
        WidgetRef<engine::ui::Text> nextName;
        WidgetRef<engine::Node> nextAttr;
        WidgetRef<engine::ui::Text> phRank;
        std::array<NamedReward, 2> phRewards;
    };

    static Slot bindSlot(WidgetBinder& binder, const std::string& path);
    static void fillSlot(const Slot& slot, const gamedata::TeamPvpEncEntry& reward, bool touchable);
    static void drawRankLabel(WidgetBinder& cell, std::int64_t rank, const std::string& text);
    static void drawBonuses(engine::Node* holder, const gamedata::TeamTitleRow* row);

    struct Widgets {
        std::array<TabParts, 3> tabs;
        SelfParts self;
    };
    std::optional<Widgets> w_;
    // A tab's cells are drawn by looking their nodes up afresh.
    std::array<ClonedRows<WidgetBinder>, 3> tables_;
    Tab tab_ = Rewards;
    pkt::SC_TeamSortSelect reply_{};
};
