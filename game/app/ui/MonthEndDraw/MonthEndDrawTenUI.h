#pragma once

// The prizes of a month-end draw that won more than one (`MonthEndDrawTenUI`, `UI_MonthEndDrawTenUI`),
// four to a row; the cells have no tap action.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <vector>

class MonthEndDrawTenUI : public GameUI {
  public:
    static constexpr const char* kLayout = "MonthEndDrawTenUI.csb";

    struct Prize {
        std::int64_t type = 0;
        std::int64_t goods = 0;
        std::int64_t count = 0;
    };
    struct Args {
        std::vector<Prize> prizes{};
    };

    // Where the k-th prize (from 0) sits in the item panel.
    static engine::Vec2 placeOf(std::size_t k);

    void init(const UIArgs& args) override;

  private:
    void build() override;

    Args args_;
};

HG_WINDOW_ARGS(UI_MonthEndDrawTenUI, MonthEndDrawTenUI::Args);
