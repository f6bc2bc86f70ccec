#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>

// Buys one extreme-challenge attempt (`UI_SJZDBuyCount`). The purchases left and the price are those of the
// moment the window was made; a second purchase takes a new window.
class SJZDBuyCountUI : public GameUI {
  public:
    static constexpr const char* kLayout = "wush_jxtzBuyCount.csb";
    static constexpr std::int64_t kTextLeft = 110669;
    static constexpr std::int64_t kTextBought = 110136;

    struct Args {
        // Attempts already bought today.
        std::uint32_t buyCount = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t price() const { return price_; }
    std::int64_t left() const { return limit_ - static_cast<std::int64_t>(buyCount_); }
    // Sends the purchase when the coupons cover the price (the not-enough window otherwise).
    void confirm();

  private:
    void build() override;

    std::uint32_t buyCount_ = 0;
    std::int64_t limit_ = 0;
    std::int64_t price_ = 0;
    struct Widgets {
        WidgetRef<engine::Node> content;
    };
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_SJZDBuyCount, SJZDBuyCountUI::Args);
