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
        engine::ui::Widget* panel = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* value = nullptr;
        engine::ui::Text* cost = nullptr;
        engine::Node* tick = nullptr;
    };
    struct Widgets {
        WidgetRef<engine::Node> content;
        std::array<Offer, 3> offers{};
        WidgetRef<engine::ui::Text> stars;
        WidgetRef<engine::Node> noBonus;
        std::array<WidgetRef<engine::ui::Text>, kHeldRows> held;
    };

    void build() override;

    std::optional<Widgets> widgets_;
    int selected_ = 0;
};
