#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The battle charts `ShenHeBattleChartUI` (`UI_SHENHE_BATTLECHARTUI`): the chapters with their progress and
// locks, the summed chart attributes and the ways to the bag, ranking, achievements and bases. It asks for
// the chart state on every show and draws when it arrives.
class ShenHeBattleChartUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_BattleChartUI.csb";

    // "等级达到90级\n激活第1章50张斗图" for a closed chapter.
    static std::string lockText(std::int64_t chapter, std::int64_t locklv, std::int64_t locknum);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // The chapters whose open panel is shown, as last drawn.
    const std::vector<std::int64_t>& openChapters() const { return open_; }
    void enterChapter(std::int64_t chapter);

  private:
    void build() override;
    void draw();
    void drawAchievementPoint();

    std::vector<std::int64_t> open_;
    struct Widgets {
        WidgetRef<engine::Node> top;
        WidgetRef<engine::ui::Text> hunjing;
        WidgetRef<engine::ui::Text> value;
        WidgetRef<engine::ui::Text> activated;
        WidgetRef<engine::Node> chapters;
        WidgetRef<engine::Node> attrs;
        WidgetRef<engine::Node> chapterTemplate;
        WidgetRef<engine::Node> attrTemplate;
        WidgetRef<engine::Node> achievementPoint;
    };
    std::optional<Widgets> w_;
};
