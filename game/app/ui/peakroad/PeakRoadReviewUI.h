#pragma once

// The record window `PeakRoadReviewUI` (`UI_PeakRoadReview`, no arguments): every revenge record of the pool,
// avenged ones included, with the attacker's head, name, level, power, the time of the attack and a lineup
// button.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/peakroad/PeakRoadViews.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

class PeakRoadReviewUI : public GameUI {
  public:
    static constexpr const char* kLayout = "peakroad_review.csb";

    void onShow(const UIArgs& args) override;

    // Hour, minute and second of the time, joined by colons, without leading zeros ("9:5:3").
    static std::string timeOfDay(std::int64_t time);

  private:
    struct Row {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::Text> time;
        std::string targetId;
    };

    void build() override;
    void drawRow(Row& row, std::size_t index);

    struct Widgets {
        WidgetRef<engine::Node> wind;
    };
    std::optional<Widgets> widgets_;
    PeakRoadViews::ClonedTable<Row> table_;
};
