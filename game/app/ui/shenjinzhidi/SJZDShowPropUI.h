#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"

#include <array>
#include <cstddef>
#include <optional>

// The old tower's held bonuses (`UI_SJZDShowProp`): eight rows, filled by `SJZD_SHOWPROP`; a touch anywhere
// closes it.
class showpropUI : public GameUI {
  public:
    static constexpr const char* kLayout = "wush_curBuff.csb";
    static constexpr std::size_t kRows = 8;

    void init(const UIArgs& args) override;

    void draw();

  private:
    void build() override;

    struct Widgets {
        WidgetRef<engine::Node> content;
        std::array<WidgetRef<engine::ui::Text>, kRows> rows;
    };
    std::optional<Widgets> widgets_;
    bool closing_ = false;
};
