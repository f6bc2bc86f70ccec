#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>

// The old tower's bonus choice (`UI_SJZDChooseProp`): up to three offered attribute bonuses bought with the
// run's stars, and the bonuses already held. It has no close: it stays until a choice is sent. Filled by
// `SJZD_CHOOSEPROP` from the pending offers (`sjzdprop`).
class choosepropUI : public GameUI {
  public:
    static constexpr const char* kLayout = "wush_buffChoose.csb";
    static constexpr std::int64_t kTextNoChoice = 110080;
    static constexpr std::int64_t kTextTooFewStars = 110369;
    static constexpr std::size_t kHeldRows = 8;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void draw();
    // Offer i (1-3) ticked; 0 when none.
    void select(int offer);
    int selected() const { return selected_; }
    void confirm();

  private:
    struct Offer {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> value;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::Node> tick;
    };
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> stars;
        WidgetRef<engine::Node> noBonus;
        std::array<WidgetRef<engine::ui::Text>, kHeldRows> held;
        std::array<Offer, 3> offers;
    };

    void build() override;

    std::optional<Widgets> widgets_;
    int selected_ = 0;
};
