#pragma once

// The rebirth preview `CSAwardUI` (`UI_CSAward`, opened with its page by `RecycleData::turnUI`): what the
// server says the reborn item returns and the price (20 coupons, 100 on the hidden-weapon and soul-weapon
// pages), tested again before `CS_RecycleConfirm` goes out. The confirm reply closes it.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/recuperation/RecycleData.h"

#include <optional>
#include <string>
#include <vector>

class CSAwardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "recycle_rebornKnightPreviewLayer.csb";

    static std::int64_t priceOfPage(int page);
    static std::string descriptionOf(int kind);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void confirm();

    std::int64_t needUnbind() const { return needUnbind_; }
    const std::vector<WidgetRef<engine::Node>>& slots() const { return widgets_->slots; }

  private:
    void build() override;

    std::vector<RecyclePreviewRecord> data_;
    int recycletype_ = 0;
    std::vector<std::string> chooseList_;
    int pageIndex_ = 0;
    std::int64_t needUnbind_ = RecycleData::kRebirthPrice;
    struct Widgets {
        WidgetRef<engine::Node> panel;
        std::vector<WidgetRef<engine::Node>> slots{};
    };
    std::optional<Widgets> widgets_;
};
