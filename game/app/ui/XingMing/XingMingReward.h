#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/XingMing/XMData.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The pick-one reward window `UI_XingMingReward`: two to four rewards with a check box each; OK hands the
// chosen index (from 1) on by page type: 1 the constellation level-up request, 3 the event
// GOLDDAY_SEL_REWARD, any other the use of one piece of the choose-one item with that index. Opened with
// XingMingRewardArgs.
class XingMingReward : public GameUI {
  public:
    static constexpr const char* kLayout = "sanguozhi_SanguozhiSelectAwardLayer";
    static constexpr std::int64_t kTextCount = 110229;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;

    std::size_t selectedIndex() const { return selected_; }
    int pageType() const { return args_.pageType; }
    std::size_t entryCount() const { return args_.rewards.size(); }
    void choose(std::size_t index);
    void confirm();
    void cancel();

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
    };
    struct Entry {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::CheckBox> check;
    };

    void build() override;
    void teardown() override;
    void refreshDisplayInfo();
    void updateCheckBoxStatus();
    void handOn() const;
    void releaseConstellation();

    XingMingRewardArgs args_;
    std::size_t selected_ = 1;
    std::optional<Widgets> widgets_;
    std::vector<Entry> entries_;
};
