#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>

// The awakening-item decompose dialog `UI_JXAnalysis`: how many of the item to decompose
// and the awakening currency they yield. It sends the request and closes when the reply arrives; the bag
// window shows the reward.
class JXAnalysisUI : public GameUI {
  public:
    static constexpr const char* kLayout = "bag_AnalysisDialog.csb";

    struct Args {
        // The awakening item.
        std::int64_t defineid = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t count() const { return count_; }
    std::int64_t held() const { return held_; }
    std::int64_t yield() const;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> yield;
    };

    void build() override;
    void step(std::int64_t delta);
    void redraw();
    void closeAnimated();

    std::int64_t defineid_ = 0;
    std::int64_t showType_ = 0;
    std::int64_t quality_ = 0;
    std::int64_t held_ = 0;
    std::int64_t count_ = 1;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_JXAnalysis, JXAnalysisUI::Args);
