#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/AttrTipsUI_new.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/shenjiang_shop/ShenYouMainUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The god-blessing level window `UI_ShenYouUpgradeUI`: one blessing's level against the next, the next
// level's condition and costs, and a level-up button that sends one request at a time. When the lineup no
// longer holds a level already reached, the broken condition shows instead, with a way to the feature that
// mends it.
class ShenYouUpgradeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Shen_youUpgrade";
    static constexpr const char* kNoUpgrade = "Vashtor，不满足升级条件";
    static constexpr const char* kNoActivate = "Vashtor，不满足激活条件";

    struct Args {
        GodBlessing blessing{};
    };
    // One row of the attribute list: key, left and right values as drawn, whether it rises.
    struct AttrRow {
        std::string key;
        std::string left;
        std::string right;
        bool rises = false;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    const GodBlessing& blessing() const { return args_.blessing; }
    const std::vector<AttrRow>& attrRows() const { return rows_; }
    const std::string& levelLine() const { return widgets_->level->getString(); }
    bool brokenShown() const { return widgets_->broken->isVisible(); }
    bool costShown() const { return widgets_->cost->isVisible(); }
    bool maxShown() const { return widgets_->max->isVisible(); }
    std::size_t itemSlotsShown() const;
    const std::string& moneyText() const { return widgets_->money->getString(); }
    std::optional<std::int64_t> goKind() const { return goKind_; }
    bool upgradeTouchable() const { return widgets_->upgrade->isTouchEnabled(); }
    // The success tips of the last level-up, the first being "升级成功！".
    const std::vector<AttrTipsUI_new::TextData>& lastTips() const { return lastTips_; }
    // The controls.
    void upgrade();
    void go();

    // The feature jump that mends a condition kind.
    static std::optional<int> goWay(std::int64_t kind);

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> broken;
        WidgetRef<engine::Node> cost;
        WidgetRef<engine::Node> max;
        WidgetRef<engine::Node> effect;
        WidgetRef<engine::Node> success;
        WidgetRef<engine::ui::Text> money;
        WidgetRef<engine::Node> titleRow;
        WidgetRef<engine::Node> listModel;
        WidgetRef<engine::ui::Widget> upgrade;
        WidgetRef<engine::ui::ImageView> upgradeLabel;
        WidgetRef<engine::ui::Text> cond;
        WidgetRef<engine::ui::Text> condCaption;
        WidgetRef<engine::ui::Text> nextCaption;
        WidgetRef<engine::ui::Text> nextLevel;
        WidgetRef<engine::ui::Text> brokenCaption;
        WidgetRef<engine::ui::Text> brokenText;
    };

    // A cost slot, bound with the layout.
    struct Slot {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> count;
        std::int64_t item = 0;
    };
    // The attribute rows cloned from the model on each draw.
    struct DrawnRows {
        std::vector<engine::Node::Ptr> nodes;
        // The current-value label of each row, by attribute, where its gain line flies to.
        std::map<std::string, WidgetRef<engine::ui::Text>> valueLabels;
    };

    void build() override;
    void initData();
    void updateData(std::int64_t shown);
    void updateCost();
    void updateGoMess(std::int64_t level);
    void updateUpGrade(const evt::GOD_SPEED_ACK& ack);
    void makeTips(engine::Node& panel);

    Args args_;
    std::optional<Widgets> widgets_;
    static constexpr std::size_t kSlots = 2;
    std::vector<Slot> slots_;
    DrawnRows drawnRows_;
    std::vector<AttrRow> rows_;
    std::int64_t levelBefore_ = 0;
    std::shared_ptr<AttrTipsUIDelegate> tipsDelegate_;
    AttrTipsUI_new::Ptr tips_;
    std::vector<AttrTipsUI_new::TextData> lastTips_;
    std::optional<std::int64_t> goKind_;
    bool effectMade_ = false;
};

HG_WINDOW_ARGS(UI_ShenYouUpgradeUI, ShenYouUpgradeUI::Args);
