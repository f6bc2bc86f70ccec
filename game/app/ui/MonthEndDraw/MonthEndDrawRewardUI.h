#pragma once

// A month-end draw box (`MonthEndDrawRewardUI`, `UI_MonthEndDrawRewardUI`): its content, four to a row,
// the draws it needs and its claim button while it is reached and not claimed.

#include "app/public/MonthEndDrawPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <optional>

class MonthEndDrawRewardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "MonthEndRewardInfoUI.csb";
    static constexpr std::int64_t kNeedText = 154016;
    static constexpr int kPerRow = 4;

    struct Args {
        pkt::TimesEnclist box{};
        int number = 1;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> root;
    };
    void build() override;
    void teardown() override;

    Args args_;
    engine::Node::Ptr model_;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_MonthEndDrawRewardUI, MonthEndDrawRewardUI::Args);
