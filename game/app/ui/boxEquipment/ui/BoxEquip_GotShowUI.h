/*
 * Declares a window that is given a defineid and keeps it, its bound panels and whether a figure
 * was added.
 */
#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <optional>

// `BoxEquip_GotShowUI`: presents a newly composed hidden-weapon type; a touch anywhere closes it.
class BoxEquip_GotShowUI : public GameUI {
  public:
    static constexpr const char* kLayout = "BoxEquip_SimpleShow";

    struct Args {
        // 0 stands for no type: build logs an error and closes instead of drawing.
        std::int64_t defineid = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t defineid() const { return args_.defineid; }
    bool hasFigure() const { return hasFigure_; }

  private:
    void build() override;

    Args args_;
    struct Widgets {
        WidgetRef<engine::Node> top;
        WidgetRef<engine::Node> des;
        WidgetRef<engine::Node> ani;
    };
    // Empty until build has bound the layout.
    std::optional<Widgets> widgets_;
    // Set by build once a figure has been added to the ani panel.
    bool hasFigure_ = false;
};

HG_WINDOW_ARGS(BoxEquip_GotShowUI, BoxEquip_GotShowUI::Args);
