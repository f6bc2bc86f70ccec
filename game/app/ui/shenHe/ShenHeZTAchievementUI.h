#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/shenHe/ShenHeEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

// The chart achievements `ShenHeZTAchievementUI` (`UI_SHENHE_ACHIEVEMENT_UI`): a strip of achievements, each
// reached at a chart value and claimed strictly in order. It starts empty; each record restyles it and
// selects the next achievement.
class ShenHeZTAchievementUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_AchievementLayer.csb";

    // The next achievement of N after the gapless claimed run from 1, never beyond N.
    static std::int64_t nextOf(const std::vector<std::int64_t>& claimed, std::int64_t total);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void setDataInfo(const std::vector<std::int64_t>& claimed);

    void select(std::int64_t id);
    void claim();
    void showAttributes();
    std::optional<std::int64_t> selected() const { return selected_; }
    bool claimEnabled() const;

  private:
    struct Node {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::Text> number;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::ui::ImageView> line;
    };
    struct Widgets {
        WidgetRef<engine::ui::Button> claim;
        WidgetRef<engine::Node> claimed;
        WidgetRef<engine::Node> strip;
        WidgetRef<engine::Node> pageTemplate;
        WidgetRef<engine::ui::Text> value;
        WidgetRef<engine::Node> select;
        WidgetRef<engine::ui::Text> need;
        WidgetRef<engine::ui::Text> attributes;
        // The achievements in order, made with the strip.
        std::vector<Node> nodes;
    };

    void build() override;
    void buildStrip();
    void restyle();
    bool claimed(std::int64_t id) const;

    std::optional<std::vector<std::int64_t>> record_;
    std::optional<std::int64_t> selected_;
    std::int64_t total_ = 0;
    std::optional<Widgets> widgets_;
};
