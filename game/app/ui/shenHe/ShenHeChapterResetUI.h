#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>

// The chart star view `ShenHeChapterResetUI` (`UI_SHENHE_CHAPTER_RESET_UI`): the bonus of each of the five
// star levels of a chart and, for a chart with stars, the reset to zero stars for 5 coupons.
class ShenHeChapterResetUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_doutu_attr_reset.csb";
    static constexpr std::int64_t kResetPrice = 5;

    struct Args {
        std::int64_t chapter = 1;
        std::int64_t stars = 0;
        std::int64_t chart = 0;  // the douzhentu row
    };

    void init(const UIArgs& args) override;
    void reset();

  private:
    void build() override;

    Args args_;
};

HG_WINDOW_ARGS(UI_SHENHE_CHAPTER_RESET_UI, ShenHeChapterResetUI::Args);
