#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The cards the altar can give `ShenHeAltarReview` (`UI_SHENHE_ALTARREVIEW_UI`), one list per camp tab, from
// row 1 of `shenhePreview`.
class ShenHeAltarReview : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_review.csb";

    // The card ids of the camp (1 to 4); empty without row 1 or the column.
    static std::vector<std::int64_t> campCards(int camp);

    void onShow(const UIArgs& args) override;
    void selectCamp(int camp);
    int camp() const { return camp_; }
    const std::vector<std::int64_t>& shown() const { return shown_; }

  private:
    void build() override;
    void drawList();

    int camp_ = 1;
    std::vector<std::int64_t> shown_;
    struct Widgets {
        std::array<WidgetRef<engine::ui::CheckBox>, 4> tabs;
        WidgetRef<engine::Node> list;
        WidgetRef<engine::Node> cardTemplate;
    };
    std::optional<Widgets> widgets_;
};
