#pragma once

// The daily benefits window `GenericArenaDailyBenefits` (`UI_GenericArenaDailyBenefitsUI`): the benefit of
// every grade, and today's benefit with its claim button. While a benefit is claimable the own panel shows
// the grade it was earned in (rewardgradid), else the grade held. It follows the main info while open.

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>

class GenericArenaDailyBenefits : public GameUI {
  public:
    static constexpr const char* kLayout = "genericArena_DailyBenefits.csb";
    static constexpr const char* kNothingToClaim = "Vashtor，不能领取奖励";
    static constexpr const char* kClaimedToday = "Vashtor，今日已领取奖励，明日在来";
    static constexpr const char* kPointsPrefix = "竞技点:";

    // The grade the own panel shows.
    static std::int64_t shownGrade();
    void claim();

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> grade;
        WidgetRef<engine::ui::Text> points;
        WidgetRef<engine::Node> ownItems;
        WidgetRef<engine::ui::Button> claim;
    };
    struct RowParts {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> tip;
        WidgetRef<engine::ui::ScrollView> items;
    };

    void build() override;
    void onShow(const UIArgs& args) override;
    void setOwerInfoPanel();

    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowTemplate_;
    engine::Node::Ptr itemTemplate_;
    engine::Node::Ptr awardTemplate_;
    engine::ui::TableView::Ptr table_;
    std::shared_ptr<CellTable<RowParts>> cells_;
};
