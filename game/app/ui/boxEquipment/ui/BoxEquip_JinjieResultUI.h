#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// `BoxEquip_JinjieResultUI`: celebrates a successful advance (mode 1) or breakthrough (mode 2) of a hidden
// weapon with the attributes before and after the step; any touch closes it.
class BoxEquip_JinjieResultUI : public GameUI {
  public:
    static constexpr const char* kLayout = "boxEquip_JinjieResult";
    static constexpr const char* kRebornEffect = "uieffect/reborn_role_show/reborn_role_show";

    struct Args {
        std::string uuid;
        int mode = 1;
    };

    void init(const UIArgs& args) override;

    int mode() const { return args_.mode; }
    // The rows shown: atk, maxhp, def, mdef and, for a breakthrough, the damage bonus.
    int rowsShown() const;
    int starsShown() const { return static_cast<int>(stars_.size()); }
    const std::string& gainText() const { return widgets_->gain->getString(); }

  private:
    struct Row {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> before;
        WidgetRef<engine::ui::Text> after;
        WidgetRef<engine::Node> arrow;
    };

    void build() override;
    void teardown() override;
    void showData(WidgetBinder& binder);
    void showAnim();

    Args args_;
    struct Widgets {
        WidgetRef<engine::Node> title;
        WidgetRef<engine::Node> starPanel;
        WidgetRef<engine::Node> attrPanel;
        WidgetRef<engine::Node> hint;
        WidgetRef<engine::ui::Text> gain;
        std::array<Row, 5> rows;
    };
    std::optional<Widgets> widgets_;
    std::vector<engine::ui::ImageView::Ptr> stars_;
};

HG_WINDOW_ARGS(BoxEquip_JinjieResultUI, BoxEquip_JinjieResultUI::Args);
