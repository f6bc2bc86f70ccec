#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

// The world boss's reward window `WorldBossRwdRank` (`UI_WorldBossRwdRank`): the honour milestones, the kill
// milestones and the guild ranking with its chests; one-key claim of the milestones shown.
class WorldBossRwdRank : public GameUI {
  public:
    static constexpr const char* kLayout = "worldBossRewardRankList";
    static constexpr int kHonourTab = 1;
    static constexpr int kKillTab = 2;
    static constexpr int kGuildTab = 3;

    // The ids of the visible milestone list that can be claimed, in list order.
    static std::vector<std::uint32_t> claimableIds(int kind);

    void selectTab(int tab);
    void oneKeyClaim();
    void refresh();
    int tab() const { return tab_; }
    std::size_t rowCount() const { return rows_; }

  private:
    struct Cell {
        WidgetRef<engine::Node> common;
        WidgetRef<engine::Node> guild;
        WidgetRef<engine::ui::Widget> get;
        WidgetRef<engine::Node> claimed;
        WidgetRef<engine::Node> issued;
        WidgetRef<engine::ui::Text> need;
        WidgetRef<engine::ui::Text> progress;
        WidgetRef<engine::ui::Text> rewardName;
        WidgetRef<engine::ui::ImageView> rewardBg;
        WidgetRef<engine::ui::ImageView> rewardIcon;
        WidgetRef<engine::ui::ImageView> rewardBorder;
        WidgetRef<engine::ui::Text> rewardNum;
        WidgetRef<engine::ui::Text> guildName;
        WidgetRef<engine::ui::Text> guildHonour;
        WidgetRef<engine::ui::Text> tips;
    };
    struct Tab {
        WidgetRef<engine::ui::Widget> box;
        WidgetRef<engine::Node> checked;
        WidgetRef<engine::Node> unchecked;
    };

    void build() override;
    void teardown() override;
    void onShowAnim();
    static std::shared_ptr<Cell> bindCell(WidgetBinder& part);
    void drawCell(Cell& cell, std::size_t index);
    void drawMilestone(Cell& cell, std::size_t i);
    void drawGuild(Cell& cell, std::size_t i);
    void drawGuildHeader();
    void drawRedPoints();

    // Filled in tab order when the window is built.
    std::vector<Tab> tabs_;
    struct Widgets {
        WidgetRef<engine::Node> bg;
        WidgetRef<engine::Node> commonList;
        WidgetRef<engine::Node> guildLayer;
        WidgetRef<engine::Node> redHonour;
        WidgetRef<engine::Node> redKill;
        WidgetRef<engine::ui::Text> guildName;
        WidgetRef<engine::ui::Text> guildPlace;
        WidgetRef<engine::ui::Text> guildHonour;
    };
    std::optional<Widgets> widgets_;
    ClonedRows<Cell> commonTable_;
    ClonedRows<Cell> guildTable_;
    int tab_ = kHonourTab;
    int kind_ = 1;
    std::size_t rows_ = 0;
};

// The guild chest of a place `WorldBossRewardPreview` (`UI_WorldBossRewardPreview`): the three items of its
// `commoditysuse` row.
class WorldBossRewardPreview : public GameUI {
  public:
    static constexpr const char* kLayout = "worldBoss_rewardPreview";
    struct Args {
        int place = 1;
    };
    void init(const UIArgs& args) override;

  private:
    void build() override;

    Args args_;
};

HG_WINDOW_ARGS(UI_WorldBossRewardPreview, WorldBossRewardPreview::Args);
