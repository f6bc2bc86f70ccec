#pragma once

#include "app/ui/GameUI/GameUI.h"

#include <cstdint>
#include <optional>

// Decomposes a chosen number of one card `ShenHeDecomposeUI` (`UI_SHENHE_DECOMPOSEUI`, argument the card id).
// The card's count and price are read once, at creation.
class ShenHeDecomposeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_Decompose.csb";

    // The chosen count after a step: at least 1, else at most the owned count.
    static std::int64_t stepped(std::int64_t chosen, std::int64_t step, std::int64_t owned);

    void init(const UIArgs& args) override;
    void step(std::int64_t by);
    void decompose();
    std::int64_t chosen() const { return chosen_; }

  private:
    void build() override;
    void draw();

    std::int64_t card_ = 0;
    std::int64_t owned_ = 0;
    std::int64_t price_ = 0;
    std::int64_t chosen_ = 1;
    std::optional<WidgetBinder> binder_;
    struct Widgets {
        WidgetRef<engine::Node> content;
    };
    std::optional<Widgets> widgets_;
};
