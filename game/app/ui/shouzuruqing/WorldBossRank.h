#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

// The world boss's rankings `WorldBossRank` (`UI_WorldBossRank`): the honour (type 1) or damage (type 2)
// ranking of one camp per tab, a fifth tab with the rewards by place, and the own row.
class WorldBossRank : public GameUI {
  public:
    static constexpr const char* kLayout = "worldBossRankList";
    static constexpr int kRewardTab = 5;
    using Args = int;

    // The note of a tab: texts 251, 254, 253 and 252 for camps 1 to 4, nothing for the reward tab.
    static std::string tabNote(int tab);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void openTab(int tab);
    int tab() const { return tab_; }
    int type() const { return type_; }
    std::size_t rowCount() const { return rows_; }

  private:
    struct RankCell {
        WidgetRef<engine::ui::ImageView> crown;
        WidgetRef<engine::ui::Text> number;
        WidgetRef<engine::ui::ImageView> head;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> guild;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::Text> value;
        WidgetRef<engine::ui::Text> valueTag;
    };
    struct RewardSlot {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::ImageView> border;
        WidgetRef<engine::ui::Text> count;
    };
    struct RewardCell {
        WidgetRef<engine::ui::Text> place;
        std::array<RewardSlot, 2> slots;
    };

    void build() override;
    void drawOwnRow();
    void onRankReply();
    static std::shared_ptr<RankCell> bindRankCell(WidgetBinder& part);
    void drawRankCell(RankCell& parts, std::size_t index);
    static std::shared_ptr<RewardCell> bindRewardCell(WidgetBinder& part);
    void drawRewardCell(RewardCell& parts, std::size_t index);

    int type_ = 1;
    int tab_ = 1;
    std::size_t rows_ = 0;
    struct Widgets {
        WidgetRef<engine::Node> bg;
        WidgetRef<engine::Node> focus;
        std::array<WidgetRef<engine::Node>, 4> campTabs;
        WidgetRef<engine::ui::Text> tip;
        WidgetRef<engine::Node> rankList;
        WidgetRef<engine::Node> rewardList;
        WidgetRef<engine::ui::Text> ownRank;
        WidgetRef<engine::ui::Text> ownLabel;
        WidgetRef<engine::ui::Text> ownValue;
    };
    std::optional<Widgets> widgets_;
    ClonedRows<RankCell> rankTable_;
    ClonedRows<RewardCell> rewardTable_;
};

// The world boss's battle report `WorldBossReport` (`UI_WorldBossReport`): per boss life who struck first
// and who dealt the last blow, with the time and the reward, and the time left until the boss closes.
class WorldBossReport : public GameUI {
  public:
    static constexpr const char* kLayout = "worldBoss_zhanbao";
    static constexpr float kRichWidth = 420;
    static constexpr float kRichLeft = 80;

    // "[%02d:%02d]": hour and minute of the attack time.
    static std::string timeLabel(std::int64_t atktime);
    // The deed of an attack type: 1 the first strike, 2 the last blow.
    static std::string deedText(int atktype);

    void onShow(const UIArgs& args) override;
    std::size_t rowCount() const { return rows_; }

  private:
    struct Half {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> time;
        // The report line made here, replaced on each draw.
        engine::Node::Ptr report;
    };
    struct Cell {
        WidgetRef<engine::ui::Text> bossName;
        WidgetRef<engine::ui::Text> bossLevel;
        std::array<Half, 2> halves;
    };

    void build() override;
    static std::shared_ptr<Cell> bindCell(WidgetBinder& part);
    void drawCell(Cell& parts, std::size_t index);

    std::size_t rows_ = 0;
    ClonedRows<Cell> table_;
};
