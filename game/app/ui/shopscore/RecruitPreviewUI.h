#pragma once

// The recruit preview `RecruitPreviewUI` (`UI_RecruitPreviewUI`): the heroes a recruitment pool can yield,
// camp by camp, four to a row; a hero's icon opens its info window.

#include "app/public/config/ConfigRow.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class RecruitPreviewUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shop_ShopDropKnightReview.csb";

    void showCamp(int camp);
    int camp() const { return camp_; }
    // The hero ids of each drawn row, in order.
    const std::vector<std::vector<std::int64_t>>& rows() const { return rows_; }

  private:
    void build() override;
    int poolType_ = 1;
    int camp_ = 1;
    struct Widgets {
        std::array<WidgetRef<engine::ui::CheckBox>, 4> boxes;
        WidgetRef<engine::ui::ListView> list;
    };
    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowTemplate_;
    std::vector<std::vector<std::int64_t>> rows_;
};
