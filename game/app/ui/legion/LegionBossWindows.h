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
    void build() override;
    void teardown() override;
    // Whether the held boss data came after this opening.
    bool heldDataIsFresh() const;

    engine::Node* bossPanel_ = nullptr;
    engine::Node* endMark_ = nullptr;
    engine::ui::Widget* fight_ = nullptr;
    engine::ui::Text* name_ = nullptr;
    engine::ui::Text* times_ = nullptr;
    engine::Node* animHolder_ = nullptr;
    engine::Node* topBarNode_ = nullptr;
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
    void build() override;
    engine::ui::ListView* ranks_ = nullptr;
    engine::ui::ListView* rewards_ = nullptr;
    std::array<engine::ui::CheckBox*, 2> tabs_{};
    engine::ui::Text* myRankText_ = nullptr;
    engine::ui::Text* myHurt_ = nullptr;
    std::size_t myRank_ = 0;
    double myDamage_ = 0;
    int tab_ = 1;
};
