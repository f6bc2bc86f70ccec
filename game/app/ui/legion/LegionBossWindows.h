#pragma once

// The guild boss window and its damage ranking with the rank rewards.

#include "app/public/legionBossPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/base/Node.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// `UI_LegionBoss_MainUI`.
class LegionBossMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_BossMainui.csb";
    static constexpr std::int64_t kPricePerAttempt = 50;
    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onClickFight();
    void tryBuyFightTimes();
    // The `gonghuiboss` row of a formation id, by `MonsterFormation`.
    static std::optional<std::int64_t> getMonsterData(std::int64_t monsterid);
    void updateBossUI();
    void legionBossStateChange();

  private:
    struct Widgets {
        WidgetRef<engine::Node> bossPanel;
        WidgetRef<engine::Node> endMark;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> times;
        WidgetRef<engine::Node> animHolder;
        WidgetRef<engine::Node> topBarNode;
        WidgetRef<engine::ui::Widget> fight;
    };

    void build() override;
    void teardown() override;
    // Whether the held boss data came after this opening.
    bool heldDataIsFresh() const;

    std::optional<Widgets> widgets_;
    bool replied_ = false;
};

// `UI_LegionBoss_RankUI`.
class LegionBossRankUI : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_BossRank.csb";
    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void changePage(int tab);
    int tab() const { return tab_; }
    std::size_t myRank() const { return myRank_; }
    static std::string rankRangeText(std::int64_t min, std::int64_t max);
    // One ranking row: crown for places 1 to 3, else the outlined number; head in its frame; level, name
    // in its colour, power and damage.
    static engine::Node::Ptr rankRow(const pkt::LegionBossRankData& record, std::uint32_t place);

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> ranks;
        WidgetRef<engine::ui::ListView> rewards;
        WidgetRef<engine::ui::Text> myRankText;
        WidgetRef<engine::ui::Text> myHurt;
        std::array<WidgetRef<engine::ui::CheckBox>, 2> tabs;
    };

    void build() override;
    std::optional<Widgets> widgets_;
    std::size_t myRank_ = 0;
    double myDamage_ = 0;
    int tab_ = 1;
};
