#pragma once

// One promotion talent `UI_WJJingShengTianfuUI` (hero, node position, node state): its level, the bonus of
// the next (or, at the top, the current) level, the cost and the upgrade button. The button refuses touches
// from the request until the answer: the hero's new record, or a refusal or time-out, after which the
// waiting layer goes.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/wujiangchengzhang/WJJingShengDataPool.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>

class WJJingShengTinfuUI : public GameUI {
  public:
    static constexpr const char* kTitleLayout = "HeroJingSheng_tianfu.csb";
    static constexpr const char* kSkillLayout = "HeroJingSheng_skill.csb";
    static constexpr float kAllWidth = 340;
    static constexpr float kAllGap = 5;

    struct Args {
        std::string heroUuid{};
        std::int64_t position = 1;
        int state = WJJingShengDataPool::NOT_ACTIVATED;
    };

    void init(const UIArgs& args) override;

    bool upgradeTakesTouches() const;
    std::int64_t currentLevel() const;

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> caption;
        std::array<WidgetRef<engine::ui::Text>, 3> lines;
        std::array<WidgetRef<engine::Node>, 3> arrows;
        WidgetRef<engine::Node> allPanel;
        WidgetRef<engine::ui::Text> allCaption;
        WidgetRef<engine::ui::Text> allValue;
        WidgetRef<engine::Node> cost;
        WidgetRef<engine::ui::ImageView> costIcon;
        WidgetRef<engine::ui::Text> costText;
        WidgetRef<engine::ui::Text> tip;
        WidgetRef<engine::ui::Button> upgrade;
    };
    // Only the title layout has the title.
    struct TitleWidgets {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> name;
    };

    void build() override;
    void findTaken();
    void redraw();
    void onUpgrade();
    void release();
    std::int64_t treeId() const;

    Args args_;
    bag::HeroPtr hero_;
    std::optional<Widgets> widgets_;
    std::optional<TitleWidgets> title_;
    const WJJingShengDataPool::TalentNodeRow* node_ = nullptr;
    std::optional<std::int64_t> takenLevel_;
    std::size_t lineCount_ = 2;
};

HG_WINDOW_ARGS(UI_WJJingShengTianfuUI, WJJingShengTinfuUI::Args);
