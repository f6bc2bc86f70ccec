#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/sevenDay/SevenDayTypes.h"

#include <optional>
#include <vector>

// The preview of a day not open yet `SevenDayRewardPreviewUI` (`UI_SevenDayRewardPreviewUI`, argument the
// day): the sign-in rewards of its tasks in one grid and every other task reward in the other, four a row.
class SevenDayRewardPreviewUI : public GameUI {
  public:
    static constexpr const char* kLayout = "day7_RewardPreview.csb";
    static constexpr int kPerRow = 4;
    static constexpr float kGap = 5;
    static constexpr const char* kGlow = "effect_arround_icon";

    // Rows a grid scrolls over: ceil(count / 4), never fewer than two.
    static int gridRows(std::size_t count);
    // A hero or a quality above 5 carries the highlight.
    static bool highlighted(const sevenday::Reward& reward);

    struct Args {
        int day = 1;
        // Opened by the event window's own show with no day of its week open: closing leaves that window too.
        bool closeOpener = false;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    const std::vector<sevenday::Reward>& area(int which) const { return which == 1 ? signIn_ : other_; }

  private:
    void build() override;
    void fill(engine::Node& area, engine::Node& iconTemplate, const std::vector<sevenday::Reward>& rewards);

    int day_ = 1;
    bool closeOpener_ = false;
    std::vector<sevenday::Reward> signIn_;
    std::vector<sevenday::Reward> other_;
    struct Widgets {
        WidgetRef<engine::Node> content;
    };
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_SevenDayRewardPreviewUI, SevenDayRewardPreviewUI::Args);
